// Registry of window descriptors by full dotted name ("MainWindow.btnHelp"),
// registry of the live XML windows, and the way from a window's command to
// the action runtime. Created and exchanged as a framework single instance.
//
// Windows are kept as window objects (CWnd) under their full names, with the
// window that created them, so that windows of several classes (dialogs,
// normal windows, controls) share one registry.
#pragma once

#include <vector>

#include "action/CZelPtr.h"
#include "action/CZelSingletonEx.h"
#include "platform/CMap.h"
#include "platform/CString.h"
#include "platform/WinGdiTypes.h"
#include "xmlui/XmlCommand.h"
#include "xmlui/XmlDescriptor.h"

class CWnd;
class XmlCommandHandler;
class XmlWnd;

class XmlUISystem : public CZelSingletonEx<XmlUISystem> {
public:
    using DescriptorPtr = CZelPtr<XmlDescriptor>;

    XmlUISystem();
    ~XmlUISystem() override = default;

    // Registers a descriptor under its full name, replacing an earlier one of
    // that name: 1; 0 for no descriptor or one without a name.
    LONG AddDescriptor(const DescriptorPtr& descriptor);
    // The descriptor of a full name (case-sensitive), or none.
    DescriptorPtr GetDescriptor(const char* fullName) const;
    INT_PTR GetDescriptorCount() const { return m_descriptors.GetCount(); }

    // Creates the live window of a descriptor under `parent` (a window
    // object; null at the top): the custom window factory's object when the
    // descriptor names a "customwnd" it knows, else the descriptor's own
    // window class; it must be an XmlWnd. The window registers itself under
    // the full name and belongs to its window handle from then on (see
    // XmlWnd). Null for an unknown name, an object that is not an XmlWnd, or
    // a failed creation (the object is then handed back or deleted).
    //
    // `modalResult` non-null asks for a modal run: a dialog container whose
    // descriptor says "modal" then runs its modal loop before CreateWindow
    // returns; the EndDialog result (-1 when the dialog could not be shown)
    // goes to *modalResult and the result is null, the window being gone.
    // Other windows are created as without it and leave *modalResult alone.
    XmlWnd* CreateWindow(const char* fullName, CWnd* parent, INT_PTR* modalResult = nullptr);
    // Why the last CreateWindow of a name made no window ("" when it made
    // one, or none was asked for): no descriptor of the name, a control type
    // without a window class, an object that is not an XML window, or a
    // creation that failed. Windows the framework leaves out (a child whose
    // type has no window class) are thereby visible to tools.
    CString GetCreateFailure(const char* fullName) const;

    // Adds a live window to the windows of its full name, with the window
    // that created it (null at the top); several windows may share a name.
    // Registering a window again only updates its parent. 0 without a name
    // or window.
    LONG RegisterWindow(const char* fullName, CWnd* window, CWnd* parent);
    // Removes a window from the windows of its name: 1, or 0 when it was not
    // registered there.
    LONG UnregisterWindow(const char* fullName, CWnd* window);
    // The window of that name whose parent is `parent`; when windows of the
    // name exist but none has that parent, the one registered last (buttons
    // group by it); null when no window has the name.
    CWnd* FindWindow(const char* fullName, CWnd* parent) const;
    // The live windows of a name, in order of registration.
    std::vector<CWnd*> GetWindows(const char* fullName) const;

    // The action runtime's receiver of window commands (not owned).
    void SetCommandHandler(XmlCommandHandler* handler) { m_commandHandler = handler; }
    XmlCommandHandler* GetCommandHandler() const { return m_commandHandler; }
    // The handler's result for the command, or 0 without a handler.
    LONG ExecuteCommand(const XmlCommand& command, CWnd* window, WPARAM wParam, LPARAM lParam) const;

    // Where a descriptor's window lies in a parent whose client rectangle is
    // `parentClient`: its "align" when non-zero, else its rectangle with the
    // "#" anchors of "COORD" (XmlAnchoredRect::PlaceIn).
    static RECT PlaceInParent(const RECT& parentClient, const XmlDescriptor& descriptor);

private:
    // Disposes of a window object that did not become a window.
    static void DiscardObject(CWnd* object, bool custom);
    // Why a descriptor made no window object.
    static CString NoObjectReason(const XmlDescriptor& descriptor);
    // Notes why a window of `fullName` was not made, or that it was ("").
    void NoteCreateFailure(const char* fullName, const CString& reason);

    struct WindowEntry {
        CWnd* window;
        CWnd* parent;
    };
    using WindowList = std::vector<WindowEntry>;

    CMap<CString, LPCSTR, DescriptorPtr, const DescriptorPtr&> m_descriptors;
    CMap<CString, LPCSTR, WindowList, const WindowList&> m_windows;
    XmlCommandHandler* m_commandHandler = nullptr;
    CMap<CString, LPCSTR, CString, const CString&> m_createFailures;
};

// Second base of every window built from a window descriptor, beside the
// window's own framework class (XmlDialog: CDialog; XmlNormalWnd: CZelWnd;
// the skinned controls: their drawn control class).
//
// It binds the window to its descriptor, gives it its font, creates its
// child windows through XmlUISystem, shapes it, and subclasses its window
// procedure: the "COMMAND" records of the descriptor turn matching messages
// into calls of the action runtime (XmlUISystem::ExecuteCommand).
//
// Life: XmlUISystem::CreateWindow makes the object, calls Create, which makes
// the window handle, registers the window under its full name and calls
// InitWindow. A window made by CreateWindow belongs to its window handle:
// when the handle goes (WM_NCDESTROY), the window unregisters, and its object
// is handed back to the custom window factory or deleted (OnFinalDestroy).
// An object made by anyone else stays its maker's.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "action/CZelPtr.h"
#include "platform/CString.h"
#include "platform/WinUser.h"
#include "xmlui/XmlCommand.h"
#include "xmlui/XmlDescriptor.h"

class CWnd;

// The window property that holds the XmlWnd of a subclassed window.
inline constexpr LPCSTR PROP_NAME_XMLWND = "PROP_NAME_XMLWND";

class XmlWnd {
public:
    XmlWnd() = default;
    // Lets go of a window that is still subclassed: restores its procedure,
    // removes the property and unregisters it, so that no message reaches
    // this object after it is gone. Children and parent forget it.
    virtual ~XmlWnd();
    XmlWnd(const XmlWnd&) = delete;
    XmlWnd& operator=(const XmlWnd&) = delete;

    // Creates the window from the descriptor under `parent` (a window
    // object, null at the top). `modalResult` non-null asks a dialog whose
    // descriptor says "modal" to run its modal loop inside Create and to
    // store the EndDialog result there; the window is gone when Create
    // returns. Other windows ignore it. The base creates nothing (FALSE).
    virtual BOOL Create(CWnd* parent, INT_PTR* modalResult);
    // Window region and layered transparency from the background ("BG").
    virtual void ApplyShape();
    // Region of a framed background: the corners of the background image
    // at the window's corners, without their magenta pixels.
    virtual void ApplyBackgroundRegion();
    // Runs once the window, its font and its children exist: 1.
    virtual BOOL OnInitWindow();
    // After the window is gone: the object is released (see above).
    virtual void OnFinalDestroy();
    // Owner-drawn menu items: the stand-in has no menus of its own to
    // measure them, so default processing; handled.
    virtual BOOL OnMeasureItem(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Not handled (FALSE).
    virtual BOOL OnDrawItem(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Re-applies the shape and re-places every child in one deferred move;
    // the message then goes on to the window class.
    virtual BOOL OnSize(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Swallows the close while a dialog opened modally over this window runs
    // its loop and marks the close pending; the close is posted again when
    // that loop ends. Otherwise not handled.
    virtual BOOL OnClose(WPARAM wParam, LPARAM lParam, LRESULT* result);

    // Font, children, subclassing, topmost children, OnInitWindow. Every
    // window class calls it once its window handle exists. FALSE when the
    // window cannot be subclassed or OnInitWindow fails.
    BOOL InitWindow();
    // The child created from "<full name>.<name>", or null.
    XmlWnd* FindChild(const char* name) const;

    void SetDescriptor(const CZelPtr<XmlDescriptor>& descriptor) { m_descriptor = descriptor; }
    const CZelPtr<XmlDescriptor>& GetDescriptor() const { return m_descriptor; }
    // The descriptor's full name and control identifier ("" and 0 without
    // one).
    CString GetFullName() const;
    UINT GetControlID() const;

    // The window object of this object (the other base), found once.
    CWnd* GetWnd() const;
    HWND GetXmlHwnd() const;
    XmlWnd* GetXmlParent() const { return m_parent; }
    const std::vector<XmlWnd*>& GetChildren() const { return m_children; }
    HFONT GetXmlFont() const { return m_font; }
    bool IsSubclassed() const { return m_previousProc != nullptr; }

    // Dialogs opened modally over this window (see OnClose).
    void AddOwnedModal(HWND dialog);
    BOOL IsClosePending() const { return m_closePending != 0; }
    // Whether this window is a dialog running its modal loop.
    bool IsInModalLoop() const { return m_inModalLoop; }

    // The XmlWnd of a subclassed window, or null.
    static XmlWnd* FromHandle(HWND window);
    // The file path of a skin image by name (XmlImageSystem: an unknown name
    // is taken as a path; "" for no name). The drawn windows take files.
    static CString SkinImagePath(const char* name);

    // Set by XmlUISystem::CreateWindow. `custom`: the object came from the
    // custom window factory. `owned`: the object belongs to its window.
    void SetOrigin(bool custom, bool owned);
    bool IsCustomWnd() const { return m_custom; }
    // While held (holds nest), the release of OnFinalDestroy waits for the
    // last ReleaseHold.
    void HoldRelease() { ++m_holdRelease; }
    // Ends a hold; at the last one a release that waited happens now: true
    // when it did (the object is gone then).
    bool ReleaseHold();
    // Whether the window went while the release was held.
    bool IsReleasePending() const { return m_releasePending; }
    // Hands the object to the custom window factory, or deletes it when the
    // factory declines (or it is not custom) and the object is owned.
    void ReleaseObject();

protected:
    // Enters the window in the UI system's registry under the full name.
    void RegisterWindow(CWnd* parent);
    void UnregisterWindow();
    // Marks the modal loop of this (dialog) window running or ended.
    void SetInModalLoop(bool running) { m_inModalLoop = running; }
    // After a modal loop over `owner` ended: a close that the owner deferred
    // is posted again once no other dialog runs its loop over it.
    static void ResumeDeferredClose(HWND owner);
    // Whether one of the owned modal dialogs runs its loop.
    bool HasModalLoopOver() const;
    // Where this window lies in `parentClient` by the descriptor.
    RECT PlaceIn(const RECT& parentClient) const;
    // The window's icons from the background's "icon" image: its file
    // loaded as a small and a large icon (the system sizes, shared) and set
    // with WM_SETICON. An icon that does not load is left out.
    void ApplyIcons();
    // The cursor of the background's "cursor" image (a cursor file, shared),
    // or null when there is none or it does not load.
    HCURSOR LoadDescriptorCursor() const;
    // WM_SETCURSOR of a window whose own cursor is `cursor` (null: none).
    // Over the client area a cursor of its own is shown; otherwise the
    // default processing runs (a parent's cursor, the class cursor) and,
    // when that shows none, the arrow. TRUE when a cursor was shown.
    LRESULT HandleSetCursor(HCURSOR cursor, WPARAM wParam, LPARAM lParam);
    // The parent's area for placement: its client rectangle for a child
    // window, its window rectangle (screen) for a pop-up, the screen without
    // a parent.
    static RECT ParentArea(HWND parent, bool child);

private:
    static LRESULT CALLBACK XmlWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Routing of one message; false when the window went meanwhile.
    bool RouteCommands(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool RunCommands(HWND window, UINT message, DWORD code, UINT id, bool matchTarget, WPARAM wParam, LPARAM lParam);
    bool CommandTargets(const XmlCommand& command, UINT id) const;
    LRESULT HandleNcDestroy(HWND window, WPARAM wParam, LPARAM lParam);
    BOOL HandleSpecial(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    bool Subclass();
    void Unsubclass(HWND window);
    void CreateFont();
    void CreateChildren();
    void RaiseTopmostChildren();
    void AddChild(XmlWnd* child);
    void ForgetChild(XmlWnd* child);
    void Detach();

    CZelPtr<XmlDescriptor> m_descriptor;
    mutable CWnd* m_wnd = nullptr;
    WNDPROC m_previousProc = nullptr;
    HFONT m_font = nullptr;
    XmlWnd* m_parent = nullptr;
    std::vector<XmlWnd*> m_children;
    std::unordered_map<std::string, XmlWnd*> m_childMap;
    std::vector<HWND> m_ownedModals;
    LONG m_closePending = 0;
    HWND m_registeredHwnd = nullptr;
    CString m_registeredName;
    bool m_registered = false;
    bool m_inModalLoop = false;
    bool m_custom = false;
    bool m_owned = false;
    int m_holdRelease = 0;
    bool m_releasePending = false;
};

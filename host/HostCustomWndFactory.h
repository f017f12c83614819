// The host's custom window factory, installed into the host's XmlUIFactory:
// a window descriptor whose "customwnd" names an element class gets a new
// instance of that class, made by the module that offers it, as its window
// object (the module's dialogs and its alert are elements that are windows).
//
// Whole life of such an object:
// - CreateCustomWnd asks the offering module's factory for one more instance
//   of the element (GetOrCreateInstances with create-always), so the
//   module's own creator builds it and the module's factory owns it through
//   its counted pointer, next to the other instances of the name: calls by
//   name reach it like any other instance. Every window gets its own
//   instance. The window part is the one the creator attached to the
//   element (ActionElement::GetWindow), so no cast across the binaries is
//   needed to find it.
// - The UI system builds the window on it (XmlUISystem::CreateWindow). An
//   element may bind itself to its window once the handle exists
//   (ActionElement::AttachWindow): every message then holds a counted
//   reference to it while it is handled.
// - At WM_NCDESTROY the framework's XmlWnd::OnFinalDestroy hands the object
//   back here (DestroyCustomWnd), which removes the instance from its
//   factory and answers 1, so the XML window code never deletes a module
//   object itself. The factory's counted pointer deletes it then, through
//   its virtual destructor, which is the module's code: at once when
//   nothing else holds it, or when the last message of a bound window
//   returns. A bound element's own removal at WM_NCDESTROY
//   (ActionElement's window procedure) then finds it gone already.
//   Either way it is deleted exactly once, after its window.
// - The factory holds its own counted reference to each object it made
//   until the object comes back, so an element bound to its window that
//   drops out of its module's factory at WM_NCDESTROY stays alive while the
//   UI system still works on it: a modal dialog's window goes inside its
//   Create, before the UI system lets go of the object.
// - Objects that were discarded before they got a window (not an XML
//   window, or Create failed) come back here the same way.
// - Before modules unload, the host destroys the windows that are still
//   open (DestroyWindows, from ModuleHost::UnloadAll), so each object goes
//   the usual way while its module's code is still loaded.
#pragma once

#include <string>
#include <unordered_map>

#include "action/CZelPtr.h"
#include "platform/WinTypes.h"
#include "xmlui/XmlCustomWndFactory.h"

class ActionElement;
class ActionFactory;

class HostCustomWndFactory : public XmlCustomWndFactory {
public:
    // Modules are found through the module directory of `hostFactory` (the
    // host's own factory), looked up at each request.
    explicit HostCustomWndFactory(ActionFactory& hostFactory) : m_hostFactory(hostFactory) {}
    ~HostCustomWndFactory() override = default;
    HostCustomWndFactory(const HostCustomWndFactory&) = delete;
    HostCustomWndFactory& operator=(const HostCustomWndFactory&) = delete;

    // A new instance of the element class `name` from the module that
    // offers it, as its window; null when no module offers the name, the
    // module cannot be connected, creation fails or the element is not a
    // window (that instance is dropped again).
    CWnd* CreateCustomWnd(const char* name) override;
    // 1 for an object this factory made (its instance leaves its factory);
    // 0 for any other.
    LONG DestroyCustomWnd(CWnd* window) override;

    // Destroys the window of every object made here that still has one;
    // afterwards nothing made before is remembered.
    void DestroyWindows();
    // Objects made here that have not come back yet.
    size_t MadeCount() const { return m_made.size(); }
    // The element made here whose window is `window`, or null.
    ActionElement* FindElement(const CWnd* window) const;

private:
    struct Made {
        ActionFactory* factory = nullptr;
        ActionElement* element = nullptr;
        std::string name;  // the instance list it is in
        CZelPtr<ActionElement> hold;  // keeps the object until it comes back
    };

    // Whether the made object is still an instance of a connected factory,
    // so that it may be touched.
    bool IsAlive(const Made& made) const;

    ActionFactory& m_hostFactory;
    std::unordered_map<const CWnd*, Made> m_made;
};

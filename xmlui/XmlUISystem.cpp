/*
 * Keeps three maps keyed by full name: descriptors as the loader registers them, live windows with
 * their parents, and the last creation failure of each name. CreateWindow ties them together. It
 * fetches a descriptor by name, gets an object from the custom window factory or from the
 * descriptor's window class, checks that it is an XmlWnd, and lets the window create itself while
 * a release hold keeps the object alive. Each attempt's outcome is written to or cleared from the
 * failure map. Window commands pass to the installed command handler.
 */
#include "xmlui/XmlUISystem.h"

#include <algorithm>
#include <cstdint>

#include "platform/CWnd.h"
#include "xmlui/XmlCommandHandler.h"
#include "xmlui/XmlType.h"
#include "xmlui/XmlUIFactory.h"
#include "xmlui/XmlWnd.h"

namespace {

// A table size for the hash maps set up in the constructor, not a cap on the number of entries.
constexpr UINT kBuckets = 100;
// Marks a modal result that no modal run wrote.
constexpr INT_PTR kNoModalRun = INTPTR_MIN;

}  // namespace

// Sizes the descriptor and window tables before anything is inserted; m_createFailures keeps its
// default size.
XmlUISystem::XmlUISystem() {
    m_descriptors.InitHashTable(kBuckets);
    m_windows.InitHashTable(kBuckets);
}

LONG XmlUISystem::AddDescriptor(const DescriptorPtr& descriptor) {
    // An empty name is refused because the name is the only key. A later descriptor with the same
    // full name replaces the earlier one through SetAt, so one name maps to one descriptor.
    if (!descriptor || !descriptor->IsValid() || descriptor->GetFullName().IsEmpty()) return 0;
    m_descriptors.SetAt(descriptor->GetFullName(), descriptor);
    return 1;
}

XmlUISystem::DescriptorPtr XmlUISystem::GetDescriptor(const char* fullName) const {
    DescriptorPtr descriptor;
    // A null name skips the lookup and returns the empty pointer.
    if (fullName != nullptr) m_descriptors.Lookup(fullName, descriptor);
    return descriptor;
}

LONG XmlUISystem::RegisterWindow(const char* fullName, CWnd* window, CWnd* parent) {
    if (fullName == nullptr || *fullName == '\0' || window == nullptr) return 0;
    // operator[] creates an empty list for a new name. The search keeps each window at most once
    // per name, so a repeat registration only changes its parent and keeps its place in the order
    // that FindWindow and GetWindows use.
    WindowList& list = m_windows[fullName];
    auto found = std::find_if(list.begin(), list.end(), [window](const WindowEntry& e) { return e.window == window; });
    if (found != list.end())
        found->parent = parent;
    else
        list.push_back(WindowEntry{window, parent});
    return 1;
}

LONG XmlUISystem::UnregisterWindow(const char* fullName, CWnd* window) {
    if (fullName == nullptr || window == nullptr) return 0;
    WindowList* list = m_windows.PLookup(fullName);
    if (list == nullptr) return 0;
    auto found = std::find_if(list->begin(), list->end(), [window](const WindowEntry& e) { return e.window == window; });
    if (found == list->end()) return 0;
    list->erase(found);
    // A name leaves the map together with its last window, so the map holds only names that have
    // live windows.
    if (list->empty()) m_windows.RemoveKey(fullName);
    return 1;
}

CWnd* XmlUISystem::FindWindow(const char* fullName, CWnd* parent) const {
    WindowList list;
    // Lookup fills a local copy, so the loop reads a snapshot. Example: A then B registered under
    // one name with parents P and Q. Asking with Q gives B, with P gives A, and with any other
    // parent gives B, the last one registered.
    if (fullName == nullptr || !m_windows.Lookup(fullName, list) || list.empty()) return nullptr;
    for (const WindowEntry& entry : list)
        if (entry.parent == parent) return entry.window;
    return list.back().window;
}

std::vector<CWnd*> XmlUISystem::GetWindows(const char* fullName) const {
    std::vector<CWnd*> windows;
    WindowList list;
    if (fullName == nullptr || !m_windows.Lookup(fullName, list)) return windows;
    for (const WindowEntry& entry : list) windows.push_back(entry.window);
    return windows;
}

LONG XmlUISystem::ExecuteCommand(const XmlCommand& command, CWnd* window, WPARAM wParam, LPARAM lParam) const {
    return m_commandHandler ? m_commandHandler->Execute(command, window, wParam, lParam) : 0;
}

RECT XmlUISystem::PlaceInParent(const RECT& parentClient, const XmlDescriptor& descriptor) {
    // An invalid descriptor gets an empty rectangle at the parent's top-left corner, so the child
    // gets zero size and its property is not read.
    if (!descriptor.IsValid()) return RECT{parentClient.left, parentClient.top, parentClient.left, parentClient.top};
    const XmlDescriptorProperty& property = *descriptor.GetProperty();
    return property.m_coord.PlaceIn(parentClient, property.m_align);
}

XmlWnd* XmlUISystem::CreateWindow(const char* fullName, CWnd* parent, INT_PTR* modalResult) {
    DescriptorPtr descriptor = GetDescriptor(fullName);
    if (!descriptor || !descriptor->IsValid()) {
        NoteCreateFailure(fullName, "no window descriptor of that name");
        return nullptr;
    }
    CWnd* object = nullptr;
    bool custom = false;
    const CString& customName = descriptor->GetProperty()->m_customWnd;
    XmlUIFactory* factory = XmlUIFactory::GetInstance();
    // A custom name the factory does not know yields null, and then the descriptor's own window
    // class is tried. custom records which path made the object, so that the same party disposes
    // of it.
    if (!customName.IsEmpty() && factory != nullptr) {
        object = factory->CreateCustomWnd(customName);
        custom = object != nullptr;
    }
    if (object == nullptr) object = descriptor->CreateWindowObject();
    if (object == nullptr) {
        NoteCreateFailure(fullName, NoObjectReason(*descriptor));
        return nullptr;
    }
    // Both sources return a plain CWnd. Only an object that also derives from XmlWnd carries the
    // descriptor, registry and release handling used below.
    auto* window = dynamic_cast<XmlWnd*>(object);
    if (window == nullptr) {
        DiscardObject(object, custom);
        NoteCreateFailure(fullName, "its window object is not an XML window");
        return nullptr;
    }
    window->SetDescriptor(descriptor);
    window->SetOrigin(custom, true);
    // The object must outlive Create even when its window goes meanwhile.
    window->HoldRelease();
    // modal starts at the sentinel, so afterwards the code can tell whether a modal run wrote a
    // result. Only callers that pass modalResult hand its address on and can get a modal run.
    INT_PTR modal = kNoModalRun;
    if (!window->Create(parent, modalResult != nullptr ? &modal : nullptr)) {
        // A handle left by a partial creation is destroyed first, and then ReleaseObject hands the
        // object back to its factory or deletes it.
        if (object->m_hWnd != nullptr) ::DestroyWindow(object->m_hWnd);
        window->ReleaseObject();
        NoteCreateFailure(fullName, "its window could not be created");
        return nullptr;
    }
    // Success clears any reason left by an earlier failed attempt under this name.
    NoteCreateFailure(fullName, CString());
    // The modal run has already ended and the window is gone. If ReleaseHold did not free the
    // object because no release was pending, it is freed here, and the caller gets null.
    if (modal != kNoModalRun) {
        *modalResult = modal;
        if (!window->ReleaseHold()) window->ReleaseObject();
        return nullptr;
    }
    // ReleaseHold returns true when the window ended during Create and this call freed the object.
    // The pointer would then dangle, so null is returned.
    return window->ReleaseHold() ? nullptr : window;
}

CString XmlUISystem::NoObjectReason(const XmlDescriptor& descriptor) {
    const DWORD type = descriptor.GetProperty()->m_controlType;
    CString typeName;
    // Maps the numeric type back to its registered name for the message. With no match, the number
    // itself is printed, as in "control type 42 has no window class".
    for (const XmlType::Name& name : XmlType::GetRegistrations(XmlType::ControlType))
        if (name.value == type) typeName = name.name;
    CString reason;
    // A set window class means the class exists but produced no object. Otherwise the type never
    // got a class.
    if (descriptor.GetWindowClass() != nullptr)
        reason.Format("its window class %s made no object", descriptor.GetWindowClass()->m_lpszClassName);
    else if (!typeName.IsEmpty())
        reason.Format("control type %s has no window class", typeName.GetString());
    else
        reason.Format("control type %lu has no window class", static_cast<unsigned long>(type));
    return reason;
}

void XmlUISystem::NoteCreateFailure(const char* fullName, const CString& reason) {
    if (fullName == nullptr) return;
    // An empty reason means success and erases the entry, so GetCreateFailure gives "" for names
    // whose last creation worked or was never tried.
    if (reason.IsEmpty())
        m_createFailures.RemoveKey(fullName);
    else
        m_createFailures.SetAt(fullName, reason);
}

CString XmlUISystem::GetCreateFailure(const char* fullName) const {
    CString reason;
    if (fullName != nullptr) m_createFailures.Lookup(fullName, reason);
    return reason;
}

void XmlUISystem::DiscardObject(CWnd* object, bool custom) {
    XmlUIFactory* factory = XmlUIFactory::PeekInstance();
    // A custom object goes back to the factory first. delete is used only when the object was not
    // custom, no factory exists, or the factory returns 0.
    if (custom && factory != nullptr && factory->DestroyCustomWnd(object) != 0) return;
    delete object;
}

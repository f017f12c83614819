#include "action/ActionFactory.h"

namespace {

constexpr UINT kFactoryHashSize = 100;
constexpr INT_PTR kFactoryBlockSize = 10;

// Holders of an element during a dispatch step: the live list, the snapshot
// and the step's own pointer. Any further holder keeps the element alive.
constexpr LONG kUnreferencedCount = 3;

CString LowerName(const char* name) {
    CString key(name);
    key.MakeLower();
    return key;
}

}  // namespace

ActionFactory::ActionFactory() : m_instances(kFactoryBlockSize), m_creators(kFactoryBlockSize) {
    InitializeCriticalSection(&m_lock);
    m_instances.InitHashTable(kFactoryHashSize);
    m_creators.InitHashTable(kFactoryHashSize);
}

ActionFactory::~ActionFactory() {
    EnterCriticalSection(&m_lock);
    m_instances.RemoveAll();
    m_creators.RemoveAll();
    ActionApp* app = m_app;
    m_app = nullptr;
    delete app;
    LeaveCriticalSection(&m_lock);
    DeleteCriticalSection(&m_lock);
}

BOOL ActionFactory::RegisterElement(const char* name, Creator creator) {
    CCriticalSectionLock hold(&m_lock);
    CString key = LowerName(name);
    if (key.IsEmpty()) return FALSE;
    m_creators.SetAt(key, creator);
    return TRUE;
}

BOOL ActionFactory::SetAppClass(CRuntimeClass* appClass) {
    CCriticalSectionLock hold(&m_lock);
    m_appClass = appClass;
    return appClass != nullptr;
}

void ActionFactory::RecreateApp() {
    CCriticalSectionLock hold(&m_lock);
    if (m_appClass == nullptr) return;
    DestroyApp();
    m_app = static_cast<ActionApp*>(m_appClass->CreateObject());
}

void ActionFactory::DestroyApp() {
    CCriticalSectionLock hold(&m_lock);
    ActionApp* old = m_app;
    m_app = nullptr;
    delete old;
}

ActionFactory::ElementPtr ActionFactory::CreateElement(const char* name) {
    CCriticalSectionLock hold(&m_lock);
    CString key = LowerName(name);
    Creator creator = nullptr;
    if (!m_creators.Lookup(key, creator) || creator == nullptr) return ElementPtr();
    ElementPtr element(creator());
    if (!element) return element;
    // Instances are kept under the registered name, which is what removal
    // looks up; a class registered under another name must carry that one.
    element->SetName(key);
    element->SetFactory(this);
    return element;
}

ActionFactory::ElementListPtr ActionFactory::GetInstances(const char* name) {
    CCriticalSectionLock hold(&m_lock);
    ElementListPtr list;
    m_instances.Lookup(LowerName(name), list);
    return list;
}

ActionFactory::ElementListPtr ActionFactory::GetOrCreateInstances(const char* name, LONG createAlways) {
    CCriticalSectionLock hold(&m_lock);
    CString key = LowerName(name);
    ElementListPtr list;
    if (m_instances.Lookup(key, list)) {
        if (createAlways != 0) {
            ElementPtr element = CreateElement(key);
            if (element) list->AddTail(element);
        }
        return list;
    }
    ElementPtr element = CreateElement(key);
    if (!element) return ElementListPtr();
    list = ElementListPtr(new (std::nothrow) ElementList);
    if (!list) return list;
    list->AddTail(element);
    m_instances.SetAt(key, list);
    return list;
}

BOOL ActionFactory::RemoveInstance(ActionElement* element) {
    if (element == nullptr) return FALSE;
    ElementListPtr list;
    CString key = element->GetName();
    if (!m_instances.Lookup(key, list)) return FALSE;
    POSITION pos = list->GetHeadPosition();
    while (pos != nullptr) {
        POSITION current = pos;
        if (list->GetNext(pos).Get() != element) continue;
        // Only the given element goes; its list goes with it when it was the
        // last entry, so no name is left with an empty list.
        if (list->GetCount() < 2) {
            m_instances.RemoveKey(key);
        } else {
            list->RemoveAt(current);
        }
        return TRUE;
    }
    return FALSE;
}

// The factory's lock guards its maps and is never held while an element
// runs: element code calls further elements, of this module and of others
// (whose factories lock in turn), and may be called back from them, so
// holding it across calls would take the factory locks of two modules in
// both orders. Calls by name are serialized by the module directory's lock,
// which every call by name takes before any factory's.
LONG ActionFactory::Dispatch(const char* element, const char* method, CZelVariant* in, CZelVariant* out,
                             LONG broadcast, LONG targetId, LONG createAlways) {
    // The snapshot lets the called methods add or remove instances.
    ElementList snapshot;
    if (!TakeSnapshot(element, broadcast, createAlways, snapshot)) return E_NOTIMPL;

    LONG result = 0;
    POSITION pos = snapshot.GetHeadPosition();
    while (pos != nullptr) {
        ElementPtr current = snapshot.GetNext(pos);
        if (targetId != 0 && static_cast<ULONG>(targetId) != current->GetId()) continue;
        result |= current->Invoke(method, in, out);
        CCriticalSectionLock hold(&m_lock);
        if (current.GetRefCount() == kUnreferencedCount) KeepOrDrop(current, broadcast);
    }
    // An instance dropped above is deleted here, with the snapshot, outside
    // the lock: its destructor may end a window and call further elements.
    return result;
}

BOOL ActionFactory::TakeSnapshot(const char* element, LONG broadcast, LONG createAlways, ElementList& snapshot) {
    CCriticalSectionLock hold(&m_lock);
    ElementListPtr list = broadcast == 1 ? GetInstances(element) : GetOrCreateInstances(element, createAlways);
    if (!list) return FALSE;
    snapshot.AddTail(list.Get());
    return TRUE;
}

void ActionFactory::KeepOrDrop(const ElementPtr& element, LONG broadcast) {
    // An element bound to its window goes with the window (WM_NCDESTROY),
    // whatever its flags: dropping it here would delete a window still in
    // use when the element is its own window.
    if (element->IsWindowBound()) return;
    // An element that is (or owns) a window works through it; one that was
    // called while it has none (its window is not open, or gone already)
    // must not stay to answer later calls, whatever its flags: a kept
    // window-less instance would add its failure to every later call by
    // name meant for the instances that do have a window.
    if (element->GetDestroyAfterCall() != 0 || IsWindowless(*element)) {
        RemoveInstance(element.Get());
        return;
    }
    bool keep = broadcast != 0 || element->GetKeepAlive() != 0 || element->GetWindow() != nullptr ||
                element->GetCallbackCount() > 0;
    if (!keep) RemoveInstance(element.Get());
}

bool ActionFactory::IsWindowless(const ActionElement& element) {
    const CWnd* window = element.GetWindow();
    return window != nullptr && !::IsWindow(window->GetSafeHwnd());
}

#include "action/ActionElement.h"

#include <atomic>

namespace {

constexpr UINT kMapHashSize = 17;
constexpr INT_PTR kMapBlockSize = 10;

// Instance numbers are module-wide; the first element gets 1. Elements may be
// made on several threads at once (a factory stays free for other threads
// while one of its elements runs), so the counter is atomic.
std::atomic<ULONG> g_lastElementId{0};

CString LowerName(const char* name) {
    CString key(name);
    key.MakeLower();
    return key;
}

}  // namespace

ActionElement::ActionElement() : m_id(g_lastElementId.fetch_add(1) + 1), m_methods(kMapBlockSize), m_callbacks(kMapBlockSize) {
    m_methods.InitHashTable(kMapHashSize);
    m_callbacks.InitHashTable(kMapHashSize);
    RegisterMethod("AddCallbackAction", &ActionElement::AddCallbackAction);
    RegisterMethod("RemoveCallbackAction", &ActionElement::RemoveCallbackAction);
    RegisterMethod("RemoveCallbackActions", &ActionElement::RemoveCallbackActions);
    RegisterMethod("RemoveAllCallbackActions", &ActionElement::RemoveAllCallbackActions);
}

ActionElement::~ActionElement() {
    if (m_savedWindowProc != 0) UnbindWindow();
}

BOOL ActionElement::RegisterMethod(const char* name, Method method) {
    CString key = LowerName(name);
    if (key.IsEmpty()) return FALSE;
    m_methods.SetAt(key, method);
    return TRUE;
}

void ActionElement::SetName(const char* name) { m_name = LowerName(name); }

LONG ActionElement::Invoke(const char* method, CZelVariant* in, CZelVariant* out) {
    CString name = LowerName(method);
    if (name.IsEmpty()) return E_FAIL;
    if (IsFiring(name)) return kReenteredEventResult;
    Method member = nullptr;
    if (!m_methods.Lookup(name, member)) return E_NOTIMPL;
    LONG result = (this->*member)(in, out);
    if (result != E_FAIL) FireCallbacks(name, in, out, result);
    return result;
}

void ActionElement::FireCallbacks(const char* eventMethod, CZelVariant* in, CZelVariant* out, LONG& result) {
    CString name = LowerName(eventMethod);
    if (name.IsEmpty()) return;
    CZelPtr<CallbackList> list;
    if (!m_callbacks.Lookup(name, list)) return;
    // A delivery may subscribe or unsubscribe (even the entry that comes
    // next), so the callbacks present when the event fired are delivered
    // from a copy of the list.
    CallbackList snapshot;
    snapshot.AddTail(list.Get());
    list.Release();
    // Marked while the deliveries run, so that a chain leading back here is
    // refused (see Invoke). The element outlives its own firing: whoever
    // called the event method holds it.
    m_firing.push_back(name);
    POSITION pos = snapshot.GetHeadPosition();
    while (pos != nullptr) result = snapshot.GetNext(pos).Deliver(in, out);
    m_firing.pop_back();
}

bool ActionElement::IsFiring(const CString& method) const {
    for (const CString& event : m_firing)
        if (event == method) return true;
    return false;
}

BOOL ActionElement::AddCallback(const char* eventMethod, const ActionCallback& callback) {
    CString name = LowerName(eventMethod);
    if (name.IsEmpty()) return FALSE;
    CZelPtr<CallbackList> list;
    if (m_callbacks.Lookup(name, list)) {
        if (list->Find(callback) == nullptr) list->AddTail(callback);
        return TRUE;
    }
    CZelPtr<CallbackList> created(new (std::nothrow) CallbackList);
    if (!created) return FALSE;
    created->AddTail(callback);
    m_callbacks.SetAt(name, created);
    return TRUE;
}

BOOL ActionElement::RemoveCallback(const char* eventMethod, const ActionCallback& callback) {
    CString name = LowerName(eventMethod);
    CZelPtr<CallbackList> list;
    if (name.IsEmpty() || !m_callbacks.Lookup(name, list)) return FALSE;
    POSITION pos = list->Find(callback);
    if (pos == nullptr) return FALSE;
    list->RemoveAt(pos);
    if (list->IsEmpty()) m_callbacks.RemoveKey(name);
    return TRUE;
}

BOOL ActionElement::RemoveCallbacks(const char* eventMethod) {
    CString name = LowerName(eventMethod);
    return m_callbacks.RemoveKey(name);
}

void ActionElement::RemoveAllCallbacks() { m_callbacks.RemoveAll(); }

LONG ActionElement::AddCallbackAction(CZelVariant* in, CZelVariant*) {
    if (in == nullptr) return E_FAIL;
    CString event = in->Child("event_method")->GetString();
    return AddCallback(event, ActionCallback::FromVariant(in)) ? S_OK : E_FAIL;
}

LONG ActionElement::RemoveCallbackAction(CZelVariant* in, CZelVariant*) {
    if (in == nullptr) return E_FAIL;
    CString event = in->Child("event_method")->GetString();
    return RemoveCallback(event, ActionCallback::FromVariant(in)) ? S_OK : E_FAIL;
}

LONG ActionElement::RemoveCallbackActions(CZelVariant* in, CZelVariant*) {
    if (in == nullptr) return E_FAIL;
    return RemoveCallbacks(in->Child("event_method")->GetString()) ? S_OK : E_FAIL;
}

LONG ActionElement::RemoveAllCallbackActions(CZelVariant*, CZelVariant*) {
    RemoveAllCallbacks();
    return S_OK;
}

// Base of every element that can be called by name: a table from method name
// to member function, dispatch by name, callback firing, and the tie between
// an element and the window it also is.
#pragma once

#include "action/ActionCallback.h"
#include "action/CZelPtr.h"
#include "action/CZelVariant.h"
#include "platform/CList.h"
#include "platform/CMap.h"
#include "platform/CWnd.h"

class ActionFactory;

class ActionElement {
public:
    using Method = LONG (ActionElement::*)(CZelVariant* in, CZelVariant* out);
    using CallbackList = CList<ActionCallback, const ActionCallback&>;
    using CallbackMap = CMap<CString, LPCSTR, CZelPtr<CallbackList>, const CZelPtr<CallbackList>&>;

    ActionElement();
    virtual ~ActionElement();
    ActionElement(const ActionElement&) = delete;
    ActionElement& operator=(const ActionElement&) = delete;

    // Calls a method by name: E_FAIL for an empty name, E_NOTIMPL for an
    // unknown one, else the method's result (or the last callback's).
    virtual LONG Invoke(const char* method, CZelVariant* in, CZelVariant* out);

    void SetName(const char* name);
    const CString& GetName() const { return m_name; }
    void SetFactory(ActionFactory* factory) { m_factory = factory; }
    ActionFactory* GetFactory() const { return m_factory; }
    // Stores the window this element also is.
    BOOL AttachWindow(CWnd* window);
    CWnd* GetWindow() const { return m_window; }
    LONG GetDestroyAfterCall() const { return m_destroyAfterCall; }
    LONG GetKeepAlive() const { return m_keepAlive; }
    ULONG GetId() const { return m_id; }
    INT_PTR GetCallbackCount() const { return m_callbacks.GetCount(); }

    // Subscription operations on this element's callbacks.
    BOOL AddCallback(const char* eventMethod, const ActionCallback& callback);
    BOOL RemoveCallback(const char* eventMethod, const ActionCallback& callback);
    BOOL RemoveCallbacks(const char* eventMethod);
    void RemoveAllCallbacks();

protected:
    // Stores (name -> method) in the base table; 0 for an empty name.
    BOOL RegisterMethod(const char* name, Method method);
    // Delivers the callbacks of an event method; each delivery's result
    // replaces `result`.
    void FireCallbacks(const char* eventMethod, CZelVariant* in, CZelVariant* out, LONG& result);

    LONG AddCallbackAction(CZelVariant* in, CZelVariant* out);
    LONG RemoveCallbackAction(CZelVariant* in, CZelVariant* out);
    LONG RemoveCallbackActions(CZelVariant* in, CZelVariant* out);
    LONG RemoveAllCallbackActions(CZelVariant* in, CZelVariant* out);

    // Destroy-after-call and keep-alive flags, read by the factory after each
    // call (derived elements set them in their constructors).
    CWnd* m_window = nullptr;
    LONG m_destroyAfterCall = 0;
    LONG m_keepAlive = 1;

private:
    ULONG m_id;
    CString m_name;
    ActionFactory* m_factory = nullptr;
    ULONG_PTR m_savedWindowProc = 0;
    CMap<CString, LPCSTR, Method, Method> m_methods;
    CallbackMap m_callbacks;
};

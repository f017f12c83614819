// Base of every element that can be called by name: a table from method name
// to member function, dispatch by name, callback firing, and the tie between
// an element and the window it also is.
//
// Window binding and ownership. An element whose window already has a handle
// when it is attached is bound to it: the window's procedure is replaced by
// ActionWndProc, which passes every message on to the saved procedure and,
// at WM_NCDESTROY, unbinds the element and removes this instance from its
// factory. The factory's CZelPtr is the one owner of an element, also of an
// element that is its own window (element and CWnd are one object):
// - While a message of a bound window is handled, ActionWndProc holds a
//   counted reference, so an instance dropped by its factory meanwhile goes
//   only when the message returns, never under a running window procedure.
// - The factory never drops a bound element after a call (whatever its
//   flags); it goes with its window. Only the factory's own end (the module
//   unloads) releases it earlier, and then ~CWnd destroys the window the
//   object still owns.
// - At WM_NCDESTROY the instance is removed after the saved procedure (the
//   window framework's own WM_NCDESTROY handling, which detaches the CWnd)
//   has run; the object is deleted when ActionWndProc returns, as a window
//   that deletes itself in PostNcDestroy would be. So a window class that is
//   an element must not delete itself (PostNcDestroy, a custom window
//   factory): the factory does, and a second delete would be a double free;
//   and a procedure installed over the element's must not use the object
//   after passing WM_NCDESTROY on.
// - An element destroyed before its window unbinds in its destructor, so no
//   message ever reaches a destroyed element.
#pragma once

#include <vector>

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

    // What a call answers that comes back to an event method of this
    // element whose callbacks are being delivered (subscriptions forming a
    // ring): the call is refused without running the method, so the chain
    // ends there and hands this result back, instead of recursing without
    // end.
    static constexpr LONG kReenteredEventResult = E_ABORT;

    // Calls a method by name: E_FAIL for an empty name, E_NOTIMPL for an
    // unknown one, kReenteredEventResult for an event in delivery, else the
    // method's result (or the last callback's).
    virtual LONG Invoke(const char* method, CZelVariant* in, CZelVariant* out);

    void SetName(const char* name);
    const CString& GetName() const { return m_name; }
    void SetFactory(ActionFactory* factory) { m_factory = factory; }
    ActionFactory* GetFactory() const { return m_factory; }
    // Stores the window this element also is; a window that has a handle is
    // bound (never twice). FALSE when binding failed (the handle is not a
    // window that takes a procedure and a property, or it is bound to
    // another element); the window pointer is stored either way.
    BOOL AttachWindow(CWnd* window);
    CWnd* GetWindow() const { return m_window; }
    LONG GetDestroyAfterCall() const { return m_destroyAfterCall; }
    LONG GetKeepAlive() const { return m_keepAlive; }
    ULONG GetId() const { return m_id; }
    INT_PTR GetCallbackCount() const { return m_callbacks.GetCount(); }
    // The bound window's procedure before binding, or 0 when not bound.
    ULONG_PTR GetSavedWindowProc() const { return m_savedWindowProc; }
    BOOL IsWindowBound() const { return m_savedWindowProc != 0; }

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
    // Whether the callbacks of this lower-cased method name are being
    // delivered; Invoke then refuses the method.
    bool IsFiring(const CString& method) const;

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
    // The procedure of a bound window: passes each message to the saved
    // procedure; WM_NCDESTROY also ends the binding and the instance.
    static LRESULT CALLBACK ActionWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    BOOL BindWindow(HWND window);
    void UnbindWindow();
    // What WM_NCDESTROY does once the saved procedure has handled it.
    void OnWindowDestroyed(HWND window);
    // The factory's counted pointer to this instance, or null when the
    // factory does not hold it (or it is being destroyed).
    CZelPtr<ActionElement> HoldInstance() const;

    ULONG m_id;
    CString m_name;
    ActionFactory* m_factory = nullptr;
    ULONG_PTR m_savedWindowProc = 0;
    CMap<CString, LPCSTR, Method, Method> m_methods;
    CallbackMap m_callbacks;
    // The window handle bound, kept beside the saved procedure so that the
    // element can unbind without its window object.
    HWND m_boundWindow = nullptr;
    // The event methods whose callbacks are being delivered, innermost last.
    std::vector<CString> m_firing;
};

// Binding of an element to its window: the runtime's window procedure, which
// ties the element's instance in its factory to the window's life (see the
// ownership notes in ActionElement.h).
#include "action/ActionElement.h"
#include "action/ActionFactory.h"

namespace {

// The element bound to a window.
constexpr LPCSTR kElementProp = "PROP_NAME_ACTIONWND";
// Set only when an element went while another procedure sat over the
// runtime's: a procedure cannot be taken out of the middle of a chain, so
// the runtime's procedure stays and forwards to the one the element saved.
constexpr LPCSTR kForwardProp = "PROP_NAME_ACTIONWNDFORWARD";

ActionElement* BoundElement(HWND window) { return static_cast<ActionElement*>(GetProp(window, kElementProp)); }

LRESULT ForwardUnbound(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto forward = reinterpret_cast<WNDPROC>(GetProp(window, kForwardProp));
    if (forward != nullptr) return CallWindowProc(forward, window, message, wParam, lParam);
    return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace

BOOL ActionElement::AttachWindow(CWnd* window) {
    m_window = window;
    if (window == nullptr || m_savedWindowProc != 0) return TRUE;
    HWND handle = window->GetSafeHwnd();
    // A window that gets its handle later is not bound; the element stays
    // alive through its window pointer.
    if (handle == nullptr) return TRUE;
    return BindWindow(handle);
}

BOOL ActionElement::BindWindow(HWND window) {
    // One element per window: binding over a bound window would save the
    // runtime's own procedure as the previous one, which would call itself.
    if (GetProp(window, kElementProp) != nullptr || GetProp(window, kForwardProp) != nullptr) return FALSE;
    const auto own = reinterpret_cast<LONG_PTR>(&ActionWndProc);
    const LONG_PTR previous = SetWindowLongPtr(window, GWLP_WNDPROC, own);
    // 0: not a window, or one whose procedure cannot be replaced; nothing
    // changed.
    if (previous == 0 || previous == own) return FALSE;
    if (!SetProp(window, kElementProp, this)) {
        SetWindowLongPtr(window, GWLP_WNDPROC, previous);
        return FALSE;
    }
    m_savedWindowProc = static_cast<ULONG_PTR>(previous);
    m_boundWindow = window;
    return TRUE;
}

void ActionElement::UnbindWindow() {
    HWND window = m_boundWindow;
    const auto saved = static_cast<LONG_PTR>(m_savedWindowProc);
    m_boundWindow = nullptr;
    m_savedWindowProc = 0;
    if (BoundElement(window) == this) RemoveProp(window, kElementProp);
    if (GetWindowLongPtr(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&ActionWndProc)) {
        SetWindowLongPtr(window, GWLP_WNDPROC, saved);
    } else if (IsWindow(window)) {
        SetProp(window, kForwardProp, reinterpret_cast<HANDLE>(saved));
    }
}

void ActionElement::OnWindowDestroyed(HWND window) {
    UnbindWindow();
    // A window object whose messages did not pass through the framework's
    // procedure still claims the dying handle; it lets go of it here, so that
    // deleting the object does not try to destroy the window again.
    CWnd* owner = CWnd::FromHandlePermanent(window);
    if (owner != nullptr && owner == m_window) owner->Detach();
    // Only this instance goes; other instances of the name stay.
    if (m_factory != nullptr) m_factory->RemoveInstance(this);
}

CZelPtr<ActionElement> ActionElement::HoldInstance() const {
    if (m_factory == nullptr) return CZelPtr<ActionElement>();
    ActionFactory::ElementListPtr list = m_factory->GetInstances(m_name);
    if (!list) return CZelPtr<ActionElement>();
    POSITION pos = list->GetHeadPosition();
    while (pos != nullptr) {
        const ActionFactory::ElementPtr& entry = list->GetNext(pos);
        // An element being destroyed is held by no pointer any more (its
        // last one cleared itself first), so it is never found here.
        if (entry.Get() == this) return entry;
    }
    return CZelPtr<ActionElement>();
}

LRESULT CALLBACK ActionElement::ActionWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ActionElement* element = BoundElement(window);
    if (element == nullptr) return ForwardUnbound(window, message, wParam, lParam);
    // Keeps the instance alive until this message has been handled, however
    // the handling drops it from the factory. Released last, on return.
    const CZelPtr<ActionElement> hold = element->HoldInstance();
    const auto saved = reinterpret_cast<WNDPROC>(element->m_savedWindowProc);
    const LRESULT result = CallWindowProc(saved, window, message, wParam, lParam);
    if (message != WM_NCDESTROY) return result;
    // An element that went during the saved procedure's handling unbound in
    // its destructor: the property then no longer names it.
    if (BoundElement(window) == element) element->OnWindowDestroyed(window);
    return result;
}

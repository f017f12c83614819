/*
 * Implements the window object. It binds an HWND to one permanent CWnd in the shared handle map,
 * makes per-thread temporary objects for handles no object owns, and routes messages through
 * AfxWndProc to the owner's WindowProc. CreateEx puts a creation hook on the calling thread's
 * queue around ::CreateWindowEx, so that HookCreation can attach the new window and subclass it
 * with AfxWndProc. On WM_NCDESTROY, FinishNcDestroy clears the thread's pointers to the object,
 * puts back the previous procedure, detaches and calls PostNcDestroy. Pre-translation walks from a
 * message's window up through GetParent.
 */
#include "platform/CWnd.h"

#include "platform/CWinThread.h"
#include "platform/WinUserDetail.h"

IMPLEMENT_DYNAMIC(CWnd, CObject)

const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

namespace {

CWndHandleMap& Handles() { return WindowSystem::Get().Handles(); }

// Class of framework windows created without a class name.
constexpr LPCSTR kDefaultClassName = "AfxWnd";

// An existing registration under this instance handle is reused. The class procedure is
// ::DefWindowProc; framework objects get AfxWndProc later by subclassing in HookCreation.
bool RegisterDefaultClass() {
    WNDCLASS existing{};
    if (GetClassInfo(AfxGetInstanceHandle(), kDefaultClassName, &existing)) return true;
    WNDCLASS wndClass{};
    wndClass.style = CS_DBLCLKS;
    wndClass.lpfnWndProc = ::DefWindowProc;
    wndClass.hInstance = AfxGetInstanceHandle();
    wndClass.lpszClassName = kDefaultClassName;
    return RegisterClass(&wndClass) != 0;
}

}  // namespace

CWnd::~CWnd() {
    // The Z-order markers hold pseudo handles, not windows: nothing to let
    // go, and no reason to reach the window system while a binary unloads.
    if (this == &wndTop || this == &wndBottom || this == &wndTopMost || this == &wndNoTopMost) return;
    // Only the permanent owner destroys the window. An object whose handle is owned by another
    // object, or that has no handle, leaves the window alone.
    if (m_hWnd != nullptr && FromHandlePermanent(m_hWnd) == this) ::DestroyWindow(m_hWnd);
    // A window of another thread (or one that refused to go) is let go.
    if (m_hWnd != nullptr && FromHandlePermanent(m_hWnd) == this) Detach();
}

CWnd* CWnd::FromHandlePermanent(HWND window) { return window == nullptr ? nullptr : Handles().LookupPermanent(window); }

CWnd* CWnd::FromHandle(HWND window) {
    if (CWnd* permanent = FromHandlePermanent(window)) return permanent;
    if (!IsWindow(window)) return nullptr;
    // Temporaries are kept per calling thread, so that thread's DeleteTempMap during idle removes
    // them.
    return Handles().FindOrMakeTemporary(window, GetCurrentThreadId());
}

void CWnd::DeleteTempMap() { Handles().DeleteTemporaries(GetCurrentThreadId()); }

BOOL CWnd::Attach(HWND window) {
    if (window == nullptr || m_hWnd != nullptr || !IsWindow(window)) return FALSE;
    if (!Handles().SetPermanent(window, this)) return FALSE;
    // m_hWnd is set only after the map accepts the pair, so a failed Attach leaves the object
    // without a handle.
    m_hWnd = window;
    return TRUE;
}

HWND CWnd::Detach() {
    HWND window = m_hWnd;
    if (window != nullptr) Handles().RemovePermanent(window, this);
    m_hWnd = nullptr;
    return window;
}

void CWnd::HookCreation(HWND window, void* object) {
    auto* wnd = static_cast<CWnd*>(object);
    // If attaching fails, the window is not subclassed and keeps its own procedure.
    if (!wnd->Attach(window)) return;
    auto previous = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    // The previous procedure is saved only when it is not AfxWndProc, so DefWindowProc does not
    // call back into AfxWndProc.
    if (previous != &AfxWndProc) wnd->m_pfnSuper = previous;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& create) {
    if (create.lpszClass != nullptr) return TRUE;
    if (!RegisterDefaultClass()) return FALSE;
    create.lpszClass = kDefaultClassName;
    return TRUE;
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU idOrMenu, LPVOID param) {
    if (m_hWnd != nullptr) return FALSE;
    // The fields follow CREATESTRUCT's order, with height and width before y and x.
    // PreCreateWindow can then change any of them before the window is made.
    CREATESTRUCT create{param,  AfxGetInstanceHandle(), idOrMenu,  parent,    height, width,
                        y,      x,                      static_cast<LONG>(style), windowName, className, exStyle};
    if (!PreCreateWindow(create)) {
        // A refused creation still calls PostNcDestroy, so an object that deletes itself there is
        // also cleaned up on this path.
        PostNcDestroy();
        return FALSE;
    }
    std::shared_ptr<MessageQueue> queue = winuser::CurrentQueue();
    // The hook names this object, and HookCreation receives it back as its void* argument.
    queue->SetCreateHook(&CWnd::HookCreation, this);
    HWND window = ::CreateWindowEx(create.dwExStyle, create.lpszClass, create.lpszName,
                                   static_cast<DWORD>(create.style), create.x, create.y, create.cx, create.cy,
                                   create.hwndParent, create.hMenu, create.hInstance, create.lpCreateParams);
    // When creation failed before the window existed, the object never got
    // WM_NCDESTROY, so it is told here.
    if (queue->ClearCreateHook()) {
        PostNcDestroy();
        return FALSE;
    }
    return window != nullptr ? TRUE : FALSE;
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                    UINT id, LPVOID param) {
    // For example, rect {10, 20, 110, 70} gives x 10, y 20, width 100 and height 50. The control
    // id travels in the HMENU slot.
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent == nullptr ? nullptr : parent->m_hWnd,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), param);
}

BOOL CWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  LPVOID param) {
    // WS_CHILD is always added, so Create makes only child windows.
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id, param);
}

BOOL CWnd::DestroyWindow() {
    if (m_hWnd == nullptr) return FALSE;
    // Ownership is read before the call because, for a permanent owner, WM_NCDESTROY during the
    // call detaches the object and clears m_hWnd.
    bool permanent = FromHandlePermanent(m_hWnd) == this;
    BOOL destroyed = ::DestroyWindow(m_hWnd);
    // A temporary object does not see WM_NCDESTROY; it lets go here.
    if (destroyed && !permanent) m_hWnd = nullptr;
    return destroyed;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (OnCommand(wParam, lParam)) return 0;
            break;
        case WM_NOTIFY: {
            LRESULT result = 0;
            if (OnNotify(wParam, lParam, &result)) return result;
            break;
        }
        case WM_NCDESTROY: {
            // The previous procedure sees WM_NCDESTROY first, while the object is still attached.
            // FinishNcDestroy detaches it only afterwards.
            LRESULT result = DefWindowProc(message, wParam, lParam);
            FinishNcDestroy();
            return result;
        }
        default:
            break;
    }
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A subclassed window's unhandled messages go to the procedure it had before AfxWndProc.
    if (m_pfnSuper != nullptr) return ::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PreTranslateMessage(MSG* /*msg*/) { return FALSE; }

BOOL CWnd::OnCommand(WPARAM /*wParam*/, LPARAM /*lParam*/) { return FALSE; }

BOOL CWnd::OnNotify(WPARAM /*wParam*/, LPARAM /*lParam*/, LRESULT* /*result*/) { return FALSE; }

void CWnd::PostNcDestroy() {}

void CWnd::BeginModalState() { ::EnableWindow(m_hWnd, FALSE); }

void CWnd::EndModalState() { ::EnableWindow(m_hWnd, TRUE); }

void CWnd::FinishNcDestroy() {
    HWND window = m_hWnd;
    if (CWinThread* thread = AfxGetThread()) {
        // The main window's end is the thread's end.
        if (thread->m_pMainWnd == this) {
            ::PostQuitMessage(0);
            thread->m_pMainWnd = nullptr;
        }
        if (thread->m_pActiveWnd == this) thread->m_pActiveWnd = nullptr;
    }
    // The saved procedure is put back only while AfxWndProc is still installed, so a procedure
    // that replaced it later stays in place.
    if (m_pfnSuper != nullptr &&
        ::GetWindowLongPtr(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&AfxWndProc))
        ::SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    // The object leaves the handle map before PostNcDestroy, so an object that deletes itself
    // there is no longer reachable through FromHandlePermanent.
    Detach();
    PostNcDestroy();
}

BOOL CWnd::WalkPreTranslateTree(HWND stop, MSG* msg) {
    if (msg == nullptr) return FALSE;
    // The walk starts at the message's own window. Windows without an owner object are skipped,
    // but their parents are still tried.
    for (HWND window = msg->hwnd; window != nullptr; window = ::GetParent(window)) {
        CWnd* object = FromHandlePermanent(window);
        if (object != nullptr && object->PreTranslateMessage(msg)) return TRUE;
        // stop is checked after its own PreTranslateMessage, so the stop window is itself offered
        // the message.
        if (window == stop) break;
    }
    return FALSE;
}

LRESULT CALLBACK AfxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* object = CWnd::FromHandlePermanent(window);
    // A window with no owner object gets default handling directly.
    if (object == nullptr) return ::DefWindowProc(window, message, wParam, lParam);
    LRESULT result = object->WindowProc(message, wParam, lParam);
    // A WindowProc that kept WM_NCDESTROY from the base class still leaves
    // the object detached: the handle is about to go.
    if (message == WM_NCDESTROY && CWnd::FromHandlePermanent(window) == object) object->FinishNcDestroy();
    return result;
}

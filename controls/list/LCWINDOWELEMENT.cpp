/*
 * Keeps a child window for a list element and shares it among copies through a process-wide use
 * count keyed by the window object. CreateWindow, or a subclass through TakeNewWindow, enters a
 * new child with one use. Assign adds a use when a copy takes another element's child.
 * ReleaseWindow, which the destructor also runs, takes a use away and destroys and deletes the
 * child when the count reaches zero. Show places the child in its parent's client coordinates and
 * hides it whenever its rectangle would stick out of the visible area.
 */
#include "controls/list/LCWINDOWELEMENT.h"

#include "platform/CWinThread.h"

namespace {

// Registration happens only the first time: when GetClassInfo already finds the name under this
// instance, the earlier class is reused. Messages go to DefWindowProc, so the plain child handles
// nothing of its own.
bool RegisterElementClass() {
    WNDCLASS existing{};
    if (GetClassInfo(AfxGetInstanceHandle(), LCWINDOWELEMENT::kClassName, &existing)) return true;
    WNDCLASS wndClass{};
    wndClass.lpfnWndProc = ::DefWindowProc;
    wndClass.hInstance = AfxGetInstanceHandle();
    wndClass.lpszClassName = LCWINDOWELEMENT::kClassName;
    return RegisterClass(&wndClass) != 0;
}

// Edges count as inside: a rectangle equal to outer is contained, so a child that exactly fills
// the visible area still shows.
bool Contains(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

}  // namespace

std::map<const CWnd*, std::uint16_t>& LCWINDOWELEMENT::UseCounts() {
    static std::map<const CWnd*, std::uint16_t> counts;
    return counts;
}

int LCWINDOWELEMENT::GetUseCount(const CWnd* window) {
    auto it = UseCounts().find(window);
    return it != UseCounts().end() ? it->second : 0;
}

LCWINDOWELEMENT::~LCWINDOWELEMENT() { ReleaseWindow(); }

BOOL LCWINDOWELEMENT::HasWindow() const {
    return m_window != nullptr && ::IsWindow(m_window->GetSafeHwnd()) ? TRUE : FALSE;
}

SIZE LCWINDOWELEMENT::GetSize(HDC /*dc*/, const CZelListCtrl* /*list*/) const { return SIZE{m_width, m_height}; }

void LCWINDOWELEMENT::Show(const RECT* cell, const RECT* visible) {
    if (!HasWindow()) return;
    HWND window = m_window->GetSafeHwnd();
    HWND parent = ::GetParent(window);
    if (parent == nullptr) return;
    if (cell == nullptr || visible == nullptr) {
        ::ShowWindow(window, SW_HIDE);
        return;
    }
    const SIZE size = GetSize(nullptr, nullptr);
    POINT at{};
    GetPosition(&at, *cell, size);
    const RECT wanted{at.x, at.y, at.x + size.cx, at.y + size.cy};
    if (!Contains(*visible, wanted)) {
        ::ShowWindow(window, SW_HIDE);
        return;
    }
    // SW_SHOWNA shows the child without activating it.
    if (!::IsWindowVisible(window)) ::ShowWindow(window, SW_SHOWNA);
    RECT now{};
    ::GetWindowRect(window, &now);
    // GetWindowRect gives screen coordinates, while MoveWindow on a child takes the parent's
    // client coordinates, so the corner is converted before the comparison.
    POINT corner{now.left, now.top};
    ::ScreenToClient(parent, &corner);
    const RECT current{corner.x, corner.y, corner.x + (now.right - now.left), corner.y + (now.bottom - now.top)};
    // The child moves only when its position or size differs, which spares a move and repaint on
    // each Show.
    if (!(current == wanted)) ::MoveWindow(window, wanted.left, wanted.top, size.cx, size.cy, TRUE);
}

void LCWINDOWELEMENT::Assign(const LCELEMENT& other) {
    LCELEMENT::Assign(other);
    const auto* same = dynamic_cast<const LCWINDOWELEMENT*>(&other);
    // For another kind of element, or for itself, only the base part is copied.
    if (same == nullptr || same == this) return;
    m_width = same->m_width;
    m_height = same->m_height;
    // Both elements already hold the same child, or neither has one: no count changes, so sharing
    // with itself cannot release and destroy the window.
    if (same->m_window == m_window) return;
    ReleaseWindow();
    // The release happens before the lookup, so when the child cannot be shared (not in the map,
    // or at kMaxUses) this element ends with no child at all.
    auto it = UseCounts().find(same->m_window);
    // A child at the largest count is not shared further: the copy has none.
    if (it == UseCounts().end() || it->second == kMaxUses) return;
    ++it->second;
    m_window = same->m_window;
}

BOOL LCWINDOWELEMENT::CreateWindow(CWnd* parent, UINT id) {
    ReleaseWindow();
    // The old child is released first, so a failure here still leaves the element without a
    // window.
    if (parent == nullptr || !::IsWindow(parent->GetSafeHwnd()) || !RegisterElementClass()) return FALSE;
    auto* window = new CWnd;
    if (!window->CreateEx(0, kClassName, kWindowName, kStyle, InitialRect(), parent, id)) {
        delete window;
        window = nullptr;
    }
    // A failed CreateEx passes null, which TakeNewWindow reports as FALSE.
    return TakeNewWindow(window);
}

BOOL LCWINDOWELEMENT::TakeNewWindow(CWnd* created) {
    if (created == nullptr) return FALSE;
    if (UseCounts().count(created) != 0) {
        // The map counts this child already: never take over its count.
        delete created;
        return FALSE;
    }
    UseCounts()[created] = 1;
    m_window = created;
    return TRUE;
}

void LCWINDOWELEMENT::ReleaseWindow() {
    CWnd* window = m_window;
    // m_window is cleared before the count drops, so the element never points at a destroyed
    // child. A child missing from the map is neither destroyed nor deleted.
    m_window = nullptr;
    if (window == nullptr) return;
    auto it = UseCounts().find(window);
    if (it == UseCounts().end()) return;
    if (--it->second != 0) return;
    UseCounts().erase(it);
    // The window may already be gone along with its parent. Only a live one is destroyed, but the
    // CWnd object is deleted either way.
    if (::IsWindow(window->GetSafeHwnd())) window->DestroyWindow();
    delete window;
}

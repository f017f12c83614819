/*
 * Keeps one mouse-leave target per message queue. TrackMouseEvent sets, clears or reports that
 * target. NoteMouseMessage, given a window's message, posts WM_MOUSELEAVE to the target and clears
 * it once a mouse message lands on another window or outside the target's client area.
 */
#include "platform/WinUserTrackMouse.h"

#include "platform/WinUserControls.h"
#include "platform/WinUserDetail.h"

using winuser::CurrentQueue;

namespace {

bool IsMouseMessage(UINT message) { return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST; }

bool InClient(HWND window, LPARAM lParam) {
    RECT client{};
    if (!GetClientRect(window, &client)) return false;
    const int x = GET_X_LPARAM(lParam);
    const int y = GET_Y_LPARAM(lParam);
    // Bounds are half-open, so a point on the right or bottom edge counts as outside.
    return x >= client.left && x < client.right && y >= client.top && y < client.bottom;
}

}  // namespace

BOOL TrackMouseEvent(LPTRACKMOUSEEVENT track) {
    if (track == nullptr || track->cbSize != sizeof(TRACKMOUSEEVENT)) return FALSE;
    std::shared_ptr<MessageQueue> queue = CurrentQueue();
    if (track->dwFlags & TME_QUERY) {
        HWND tracked = queue->MouseLeaveWindow();
        track->hwndTrack = tracked;
        track->dwFlags = tracked != nullptr ? TME_LEAVE : 0;
        track->dwHoverTime = 0;
        return TRUE;
    }
    if (!winuser::IsOwnWindow(track->hwndTrack)) return FALSE;
    if (track->dwFlags & TME_CANCEL) {
        // Cancelling clears only the tracking of the named window; tracking of any other window
        // stays.
        if ((track->dwFlags & TME_LEAVE) && queue->MouseLeaveWindow() == track->hwndTrack)
            queue->SetMouseLeaveWindow(nullptr);
        return TRUE;
    }
    if (track->dwFlags & TME_LEAVE) queue->SetMouseLeaveWindow(track->hwndTrack);
    return TRUE;
}

namespace winuser {

void NoteMouseMessage(HWND window, UINT message, LPARAM lParam) {
    if (!IsMouseMessage(message)) return;
    std::shared_ptr<MessageQueue> queue = CurrentQueue();
    HWND tracked = queue->MouseLeaveWindow();
    if (tracked == nullptr) return;
    // The target is cleared before PostMessage, so each tracking yields one WM_MOUSELEAVE.
    if (tracked == window && InClient(window, lParam)) return;
    queue->SetMouseLeaveWindow(nullptr);
    PostMessage(tracked, WM_MOUSELEAVE, 0, 0);
}

}  // namespace winuser

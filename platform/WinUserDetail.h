// Helpers shared by the sources of the window system; not for the code above
// the platform.
#pragma once

#include <memory>

#include "platform/MessageQueue.h"
#include "platform/WinUser.h"
#include "platform/WindowManager.h"
#include "platform/WindowSystem.h"

namespace winuser {

inline WindowManager& Windows() { return WindowSystem::Get().Windows(); }
inline std::shared_ptr<MessageQueue> CurrentQueue() { return WindowSystem::Get().Threads().Current(); }
inline ULONGLONG Now() { return WindowSystem::Get().Clock().Now(); }

// Whether the window exists and belongs to the calling thread.
bool IsOwnWindow(HWND window);
// The queue of the thread that owns a window, or null.
std::shared_ptr<MessageQueue> QueueOf(HWND window);
// Handles a message that another thread sent to this one, and answers it.
void HandleSentMessage(const std::shared_ptr<SentMessage>& item);
// Moves the calling thread's focus out of `window` and its descendants (to
// `window`'s parent when that is a live child window's parent, else to none).
void MoveFocusOut(HWND window);
// Forgets a window after its WM_NCDESTROY: record, timers, region, focus.
void ReleaseWindow(HWND window);
// A mouse message reaching `window` on the calling thread: a window that
// tracks the pointer's leaving and is not the one under the point gets its
// WM_MOUSELEAVE (see TrackMouseEvent).
void NoteMouseMessage(HWND window, UINT message, LPARAM lParam);
// Whether EndDialog was called for the window; its result in `result`.
bool IsDialogEnded(HWND dialog, INT_PTR* result);
// Clears a dialog's ended state (a dialog window that starts a new loop).
void ResetDialogEnded(HWND dialog);

}  // namespace winuser

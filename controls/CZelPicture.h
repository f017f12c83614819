// Skinned picture box: shows the skin image file of a path, its current frame
// (a cell of the picture by the control's image style) at the top left
// corner, and repaints when it changes. With SS_NOTIFY a click sends
// STN_CLICKED to the parent.
//
// A multi-frame image animates: whoever loads the image tells the picture its
// frame count, and while there is more than one frame a timer of the
// picture's drawing mode (DRAW_MODE_*) advances the current frame every
// kAnimationInterval ms and repaints. Ticks may arrive on a timer thread;
// they only advance the frame index and invalidate the window.
#pragma once

#include <atomic>
#include <memory>

#include "controls/CZelControlWnd.h"
#include "controls/IZelTimer.h"
#include "controls/IZelTimerCallback.h"
#include "platform/CString.h"

class CZelPicture : public CZelControlWnd, public IZelTimerCallback {
    DECLARE_DYNAMIC(CZelPicture)
public:
    static constexpr UINT kAnimationInterval = 100;

    CZelPicture() = default;
    ~CZelPicture() override;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Shows the image of that name ("" or null: none) and repaints when it
    // changed.
    void SetImage(LPCSTR name);
    const CString& GetImage() const { return m_image; }

    // Chooses the timer that animates the picture: the previous timer is
    // deleted, and a timer of the new mode starts when the image has more
    // than one frame. An unknown mode animates nothing.
    void SetDrawMode(DWORD mode);
    DWORD GetDrawMode() const { return m_drawMode; }
    // Frames of the image shown (0 counts as 1); restarts the animation at
    // the first frame.
    void SetFrameCount(UINT count);
    UINT GetFrameCount() const { return m_frameCount; }
    UINT GetCurrentFrame() const { return m_frame.load(); }
    // The animation timer, or null while the picture does not animate.
    IZelTimer* GetTimer() const { return m_timer.get(); }

    // Next frame and a repaint; keeps the timer running.
    int OnTimer(IZelTimer* timer) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    LPCSTR GetControlClassName() const override { return "ZelPicture"; }
    void OnClicked() override;
    void OnPaintControl(HDC dc, const RECT& client) override;

private:
    // Deletes the timer (waiting for a tick under way), then starts one of
    // the current mode when there is more than one frame.
    void RestartAnimation();

    CString m_image;
    DWORD m_drawMode = DRAW_MODE_WMTIMER;
    UINT m_frameCount = 1;
    std::atomic<UINT> m_frame{0};
    // The window ticks repaint: set once it exists, cleared when it goes, so
    // that timer threads never read the window object's own handle.
    std::atomic<HWND> m_redrawWindow{nullptr};
    std::unique_ptr<IZelTimer> m_timer;
};

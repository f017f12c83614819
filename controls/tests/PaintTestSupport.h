// Helpers of the face tests: a wrapper that lets a test call a control's
// paint step with a pixel canvas (as WM_PAINT does with the window's
// context), then read the pixels back.
#pragma once

#include <string>

#include "platform/WinGdi.h"
#include "platform/WinUser.h"
#include "platform/gdi/WinGdiRaster.h"
#include "platform/tests/PixelCanvas.h"

// A control whose face a test paints into a canvas, with the control's font
// selected as WM_PAINT does.
template <class Control>
class Painted : public Control {
public:
    using Control::Control;

    void PaintInto(const PixelCanvas& canvas) {
        RECT client{};
        this->GetClientRect(&client);
        HGDIOBJ previous = this->GetFont() != nullptr ? SelectObject(canvas.dc(), this->GetFont()) : nullptr;
        this->OnPaintControl(canvas.dc(), client);
        if (previous != nullptr) SelectObject(canvas.dc(), previous);
    }
};

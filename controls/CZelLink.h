// Skinned link: a static text that always reports clicks (STN_CLICKED, the
// same code as BN_CLICKED) and shows whether the pointer is over its text.
// The window system sends nothing when the pointer leaves a window, so the
// hover state ends on a move outside the text or on WM_MOUSELEAVE.
#pragma once

#include "controls/CZelStatic.h"

class CZelLink : public CZelStatic {
    DECLARE_DYNAMIC(CZelLink)
public:
    CZelLink() = default;

    BOOL IsHover() const { return m_hover ? TRUE : FALSE; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    LPCSTR GetControlClassName() const override { return "ZelLink"; }
    void OnClicked() override;

private:
    void SetHover(bool hover);

    bool m_hover = false;
};

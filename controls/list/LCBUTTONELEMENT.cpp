/*
 * Creates the push-button child window: any earlier window is released first, then the new
 * CZelButton is passed to TakeNewWindow.
 */
#include "controls/list/LCBUTTONELEMENT.h"

BOOL LCBUTTONELEMENT::CreateWindow(CWnd* parent, UINT id) {
    ReleaseWindow();
    return TakeNewWindow(CreateButton(parent, id));
}

CZelButton* LCBUTTONELEMENT::CreateButton(CWnd* parent, UINT id) {
    auto* button = new CZelButton;
    if (button->Create("", kStyle, InitialRect(), parent, id)) return button;
    // When Create fails, the object is freed and null is passed on.
    delete button;
    return nullptr;
}

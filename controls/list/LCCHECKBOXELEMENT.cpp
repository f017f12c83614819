/*
 * Creates the check-box child window: any earlier window is released first, then the new
 * CZelCheckBox is passed to TakeNewWindow.
 */
#include "controls/list/LCCHECKBOXELEMENT.h"

BOOL LCCHECKBOXELEMENT::CreateWindow(CWnd* parent, UINT id) {
    ReleaseWindow();
    return TakeNewWindow(CreateCheckBox(parent, id));
}

CZelCheckBox* LCCHECKBOXELEMENT::CreateCheckBox(CWnd* parent, UINT id) {
    auto* box = new CZelCheckBox;
    if (box->Create("", kStyle, InitialRect(), parent, id)) return box;
    // When Create fails, the object is freed and null is passed on.
    delete box;
    return nullptr;
}

/*
 * Creates the drop-down child window: any earlier window is released first, then the new
 * CZelComboBox is passed to TakeNewWindow.
 */
#include "controls/list/LCCOMBOBOXELEMENT.h"

BOOL LCCOMBOBOXELEMENT::CreateWindow(CWnd* parent, UINT id) {
    ReleaseWindow();
    return TakeNewWindow(CreateComboBox(parent, id));
}

CZelComboBox* LCCOMBOBOXELEMENT::CreateComboBox(CWnd* parent, UINT id) {
    auto* box = new CZelComboBox;
    if (box->Create(kStyle, InitialRect(), parent, id)) return box;
    // When Create fails, the object is freed and null is passed on.
    delete box;
    return nullptr;
}

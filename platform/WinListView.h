// The list view part of the common controls that drawn lists share: the
// notification record of list views, their notification codes and the
// comparison procedure of LVM_SORTITEMS. The wheel's rotation step is here
// too, with the macro that reads it from a WM_MOUSEWHEEL wParam.
#pragma once

#include "platform/WinUserTypes.h"

// Notification codes of list views lie below LVN_FIRST.
constexpr UINT LVN_FIRST = 0u - 100u;
constexpr UINT LVN_COLUMNCLICK = LVN_FIRST - 8;

// One wheel notch; the high word of a WM_MOUSEWHEEL wParam holds the signed
// rotation in such units (positive: away from the user).
constexpr int WHEEL_DELTA = 120;
constexpr short GET_WHEEL_DELTA_WPARAM(WPARAM wParam) { return static_cast<short>(HIWORD(wParam)); }

// What WM_NOTIFY carries for list view notifications.
struct NMLISTVIEW {
    NMHDR hdr;
    int iItem;      // row (-1: none)
    int iSubItem;   // column
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;  // where the event happened, client coordinates
    LPARAM lParam;
};
using LPNMLISTVIEW = NMLISTVIEW*;

// LVM_SORTITEMS: the procedure gets the item data of two rows and the
// caller's parameter and answers below zero when the first goes first,
// above zero when the second does, zero when they are equal.
using PFNLVCOMPARE = int (*)(LPARAM, LPARAM, LPARAM);

// A row's state changed (NMLISTVIEW: iItem, uNewState, uOldState,
// uChanged LVIF_STATE).
constexpr UINT LVN_ITEMCHANGED = LVN_FIRST - 1;
constexpr UINT LVIS_SELECTED = 0x0002;
constexpr UINT LVIF_STATE = 0x0008;

// Sorts the rows: wParam the caller's parameter, lParam the PFNLVCOMPARE.
constexpr UINT LVM_FIRST = 0x1000;
constexpr UINT LVM_SORTITEMS = LVM_FIRST + 48;

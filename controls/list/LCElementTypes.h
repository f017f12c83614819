// Values shared by the list control and the elements of its cells: the
// element kinds (LCTYPE_*), the alignment flags (LCA_*), the mouse states
// an element is given, and the WM_NOTIFY record of an element click.
#pragma once

#include <cstddef>

#include "platform/WinListView.h"

class LCELEMENT;

// Element kinds.
constexpr int LCTYPE_WINDOW_PLAIN = 0;  // what a plain window element is constructed with
constexpr int LCTYPE_TEXT = 1;
constexpr int LCTYPE_IMAGE = 2;
constexpr int LCTYPE_LINK = 3;
constexpr int LCTYPE_BTNIMAGE = 4;
constexpr int LCTYPE_CHKIMAGE = 5;
constexpr int LCTYPE_PICTURE = 6;
constexpr int LCTYPE_WINDOW = 7;
constexpr int LCTYPE_COMBOBOX = 8;
constexpr int LCTYPE_CHECKBOX = 9;
constexpr int LCTYPE_BUTTON = 10;

// Alignment flags, applied in this order (a later one overrides the
// coordinate an earlier one set).
constexpr DWORD LCA_LEFT = 0x1;
constexpr DWORD LCA_TOP = 0x2;
constexpr DWORD LCA_RIGHT = 0x4;
constexpr DWORD LCA_BOTTOM = 0x8;
constexpr DWORD LCA_VCENTER = 0x10;
constexpr DWORD LCA_HCENTER = 0x20;
constexpr DWORD LCA_LEFTMARGIN = 0x40;
constexpr DWORD LCA_TOPMARGIN = 0x80;
constexpr DWORD LCA_RIGHTMARGIN = 0x100;
constexpr DWORD LCA_BOTTOMMARGIN = 0x200;

// Mouse states of SetMouseState.
constexpr int LCMS_NORMAL = 0;
constexpr int LCMS_PRESSED = 8;
constexpr int LCMS_HOVER = 16;

// WM_NOTIFY code of a click on an element; the record is an NMLISTVIEW
// whose lParam points to an LCELEMENTEVENT.
constexpr UINT LVN_ELEMENTEVENT = 0u - 98u;

struct LCELEMENTEVENT {
    int type;       // the element's kind, written by the element
    int reserved;   // 0
    int index;      // the element's position in its cell
    LCELEMENT* element;
};

// Both records as the list control's parent reads them: 32-bit words on a
// 32-bit build, pointer-sized handle, identifier and parameter fields here.
static_assert(offsetof(NMLISTVIEW, hdr) == 0);
static_assert(offsetof(NMLISTVIEW, iItem) == sizeof(NMHDR));
static_assert(offsetof(NMLISTVIEW, iSubItem) == sizeof(NMHDR) + 4);
static_assert(offsetof(NMLISTVIEW, uNewState) == sizeof(NMHDR) + 8);
static_assert(offsetof(NMLISTVIEW, uOldState) == sizeof(NMHDR) + 12);
static_assert(offsetof(NMLISTVIEW, uChanged) == sizeof(NMHDR) + 16);
static_assert(offsetof(NMLISTVIEW, ptAction) == sizeof(NMHDR) + 20);
static_assert(offsetof(NMLISTVIEW, lParam) % sizeof(void*) == 0 &&
              offsetof(NMLISTVIEW, lParam) - (sizeof(NMHDR) + 28) < sizeof(void*));
static_assert(offsetof(NMHDR, idFrom) == sizeof(void*) && offsetof(NMHDR, code) == 2 * sizeof(void*));
static_assert(sizeof(void*) != 4 || (sizeof(NMHDR) == 12 && offsetof(NMLISTVIEW, lParam) == 40));
static_assert(offsetof(LCELEMENTEVENT, type) == 0 && offsetof(LCELEMENTEVENT, reserved) == 4 &&
              offsetof(LCELEMENTEVENT, index) == 8 && offsetof(LCELEMENTEVENT, element) % sizeof(void*) == 0 &&
              offsetof(LCELEMENTEVENT, element) >= 12);

// ExtTextOutW until glyphs are drawn: checks its input and draws nothing.
#include "platform/WinGdi.h"

#include "platform/gdi/RasterTarget.h"

BOOL ExtTextOutW(HDC dc, int, int, UINT, const RECT*, LPCWSTR text, UINT count, const INT*) {
    RasterTarget target;
    if (!target.Open(dc) || (text == nullptr && count > 0)) return FALSE;
    return TRUE;
}

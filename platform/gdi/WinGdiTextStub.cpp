/*
 * Weak fallback text calls that store and draw nothing: each returns a fixed colour, mode or TRUE
 * when the context is non-null, and its failure value otherwise.
 */
#include "platform/gdi/WinGdiTextStub.h"

__attribute__((weak)) COLORREF SetTextColor(HDC dc, COLORREF) { return dc != nullptr ? RGB(0, 0, 0) : CLR_INVALID; }
__attribute__((weak)) COLORREF SetBkColor(HDC dc, COLORREF) {
    return dc != nullptr ? RGB(255, 255, 255) : CLR_INVALID;
}
__attribute__((weak)) int SetBkMode(HDC dc, int) { return dc != nullptr ? OPAQUE : 0; }
// Success also needs non-null text and a length of zero or more; a zero length still answers TRUE.
__attribute__((weak)) BOOL TextOut(HDC dc, int, int, LPCSTR text, int length) {
    return dc != nullptr && text != nullptr && length >= 0 ? TRUE : FALSE;
}

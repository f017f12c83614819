// Text state of contexts and the calls that draw one line of text.
#include <algorithm>
#include <climits>
#include <vector>

#include "platform/CodePage.h"
#include "platform/WinGdi.h"
#include "platform/WindowSystem.h"
#include "platform/gdi/TextRenderer.h"

namespace {

// Text calls read and change contexts through the window system's shared object table.
GdiObjectTable& Gdi() { return WindowSystem::Get().Gdi(); }

// Replaces one field of a context's state; false for a handle that is not a
// context.
template <class T>
bool Exchange(HDC dc, T DeviceContextState::*field, T value, T* previous) {
    // `previous` is written only inside the update, so on failure it keeps the caller's first
    // value, and the caller returns its error value instead.
    return Gdi().UpdateDeviceContext(dc, [&](DeviceContextState& state) {
        *previous = state.*field;
        state.*field = value;
    });
}

template <class T>
bool Read(HDC dc, T DeviceContextState::*field, T* value) {
    // The whole state is copied out just to return one field.
    DeviceContextState state;
    if (!Gdi().DeviceContextOf(dc, &state)) return false;
    *value = state.*field;
    return true;
}

// Summed advances are clamped to the int range before being narrowed to LONG.
LONG ClampedAdvance(long long advance) { return static_cast<LONG>(std::clamp<long long>(advance, INT_MIN, INT_MAX)); }

// Advances of each character from a per-byte array (code page 949).
std::vector<LONG> AdvancesOf(const char* text, int length, const INT* dx) {
    std::vector<LONG> advances;
    const char* end = text + length;
    for (const char* at = text; at < end;) {
        // Each character takes the bytes CharLengthCP949 reports, and its advance is the sum of dx
        // over those bytes; a two-byte character with dx 8 and 8 advances 16. `dx` must hold
        // `length` entries.
        const int bytes = CharLengthCP949(at, end);
        long long advance = 0;
        for (int i = 0; i < bytes; ++i) advance += dx[(at - text) + i];
        advances.push_back(ClampedAdvance(advance));
        at += bytes;
    }
    return advances;
}

// Advances of each character from a per-code-unit array (UTF-16).
std::vector<LONG> AdvancesOf(const WCHAR* text, int length, const INT* dx) {
    std::vector<LONG> advances;
    for (int i = 0; i < length; ++i) {
        long long advance = dx[i];
        // A high surrogate followed by a low one makes one character with both dx values summed,
        // so {7,7} gives 14. An unpaired surrogate stands alone.
        const bool pair = text[i] >= 0xD800 && text[i] < 0xDC00 && i + 1 < length && text[i + 1] >= 0xDC00 &&
                          text[i + 1] < 0xE000;
        if (pair) advance += dx[++i];
        advances.push_back(ClampedAdvance(advance));
    }
    return advances;
}

// Where the cell's top-left corner goes for a reference point under the
// context's alignment.
void CellCorner(UINT align, const GlyphRun& run, long long* x, long long* y) {
    const long long width = run.Width();
    // TA_CENTER (6) contains the TA_RIGHT bit (2), so the full centre mask is tested first. A
    // width of 40 centred moves x left by 20.
    if ((align & TA_CENTER) == TA_CENTER)
        *x -= width / 2;
    else if ((align & TA_CENTER) == TA_RIGHT)
        *x -= width;
    // TA_BASELINE (24) contains TA_BOTTOM's bit (8) in the same way, so it is tested first.
    if ((align & TA_BASELINE) == TA_BASELINE)
        *y -= run.ascent;
    else if ((align & TA_BASELINE) == TA_BOTTOM)
        *y -= run.Height();
}

// Draws one line of characters; `advances` (one a character) replace the
// font's when given.
BOOL DrawLine(HDC dc, int x, int y, UINT options, const RECT* rect, const std::vector<unsigned>& points,
              const std::vector<LONG>* advances) {
    TextRenderer renderer;
    GlyphRun run;
    if (!renderer.Open(dc) || !renderer.LayOut(points, &run)) return FALSE;
    // Caller advances replace the font's only when there is exactly one for each laid-out glyph;
    // otherwise the font's advances stay.
    if (advances != nullptr && advances->size() == run.glyphs.size())
        for (std::size_t i = 0; i < run.glyphs.size(); ++i) run.glyphs[i].advance = (*advances)[i];
    const UINT align = renderer.State().textAlign;
    const bool updateCp = (align & TA_UPDATECP) != 0;
    // With TA_UPDATECP the x and y arguments are ignored, and drawing starts at the current
    // position.
    long long left = updateCp ? renderer.State().position.x : x;
    long long top = updateCp ? renderer.State().position.y : y;
    CellCorner(align, run, &left, &top);
    // The clip rectangle applies only with ETO_CLIPPED, and then it bounds the opaque fill too.
    const RECT* clip = (options & ETO_CLIPPED) != 0 ? rect : nullptr;
    // The background is filled before the glyphs, so they blend over it.
    if ((options & ETO_OPAQUE) != 0 && rect != nullptr) renderer.FillBackground(*rect, clip);
    renderer.Draw(run, left, top, clip);
    // Centred text leaves the position where it was. Right-aligned text moves it left by the
    // width: 100 with width 30 becomes 70.
    if (updateCp && (align & TA_CENTER) != TA_CENTER) {
        const long long width = (align & TA_CENTER) == TA_RIGHT ? -run.Width() : run.Width();
        Gdi().UpdateDeviceContext(dc, [&](DeviceContextState& state) {
            state.position.x = ClampedAdvance(state.position.x + width);
        });
    }
    return TRUE;
}

}  // namespace

COLORREF SetTextColor(HDC dc, COLORREF color) {
    COLORREF previous = 0;
    // Only the low 24 bits of the colour are stored.
    return Exchange(dc, &DeviceContextState::textColor, color & 0xFFFFFF, &previous) ? previous : CLR_INVALID;
}

COLORREF GetTextColor(HDC dc) {
    COLORREF color = 0;
    return Read(dc, &DeviceContextState::textColor, &color) ? color : CLR_INVALID;
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
    COLORREF previous = 0;
    return Exchange(dc, &DeviceContextState::bkColor, color & 0xFFFFFF, &previous) ? previous : CLR_INVALID;
}

COLORREF GetBkColor(HDC dc) {
    COLORREF color = 0;
    return Read(dc, &DeviceContextState::bkColor, &color) ? color : CLR_INVALID;
}

int SetBkMode(HDC dc, int mode) {
    int previous = 0;
    // An invalid mode fails before the context is touched.
    if (mode != OPAQUE && mode != TRANSPARENT) return 0;
    return Exchange(dc, &DeviceContextState::bkMode, mode, &previous) ? previous : 0;
}

int GetBkMode(HDC dc) {
    int mode = 0;
    return Read(dc, &DeviceContextState::bkMode, &mode) ? mode : 0;
}

UINT SetTextAlign(HDC dc, UINT align) {
    UINT previous = 0;
    // The alignment is stored as given, with no check on its bits.
    return Exchange(dc, &DeviceContextState::textAlign, align, &previous) ? previous : GDI_ERROR;
}

UINT GetTextAlign(HDC dc) {
    UINT align = 0;
    return Read(dc, &DeviceContextState::textAlign, &align) ? align : GDI_ERROR;
}

BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int length) {
    if (length < 0 || (text == nullptr && length > 0)) return FALSE;
    // TextOut is ExtTextOut with no options, no rectangle and the font's own advances.
    return DrawLine(dc, x, y, 0, nullptr, FontEngine::CodePoints(text, length), nullptr);
}

BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int length) {
    if (length < 0 || (text == nullptr && length > 0)) return FALSE;
    return DrawLine(dc, x, y, 0, nullptr, FontEngine::CodePoints(text, length), nullptr);
}

BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length, const INT* dx) {
    // The length is checked against INT_MAX before it is narrowed to int.
    if (length > INT_MAX || (text == nullptr && length > 0)) return FALSE;
    const int count = static_cast<int>(length);
    if (dx == nullptr) return DrawLine(dc, x, y, options, rect, FontEngine::CodePoints(text, count), nullptr);
    // Advances come from the raw bytes and `dx`, while the glyphs come from code points; DrawLine
    // uses the advances only when the two counts match.
    const std::vector<LONG> advances = AdvancesOf(text, count, dx);
    return DrawLine(dc, x, y, options, rect, FontEngine::CodePoints(text, count), &advances);
}

BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT length, const INT* dx) {
    if (length > INT_MAX || (text == nullptr && length > 0)) return FALSE;
    const int count = static_cast<int>(length);
    if (dx == nullptr) return DrawLine(dc, x, y, options, rect, FontEngine::CodePoints(text, count), nullptr);
    const std::vector<LONG> advances = AdvancesOf(text, count, dx);
    return DrawLine(dc, x, y, options, rect, FontEngine::CodePoints(text, count), &advances);
}

BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int length, LPSIZE size) {
    DeviceContextState state;
    LOGFONT font;
    if (size == nullptr || length < 0 || (text == nullptr && length > 0)) return FALSE;
    // The context's selected font must resolve to a LOGFONT before the run can be measured.
    if (!Gdi().DeviceContextOf(dc, &state) || !Gdi().FontOf(state.font, &font)) return FALSE;
    return WindowSystem::Get().Fonts().MeasureRun(font, FontEngine::CodePoints(text, length), size) ? TRUE : FALSE;
}

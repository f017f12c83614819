/*
 * Keeps each context's text colour, background colour and background mode in a map keyed by handle
 * and guarded by one mutex. A Set call makes an entry with default values the first time a handle
 * is seen, while a Get call on an unknown handle answers the defaults without adding an entry.
 * TextOut here only checks its arguments and draws nothing.
 */
#include "platform/gdi/WinGdiTextState.h"

#include <map>
#include <mutex>

#include "platform/gdi/WinGdiRaster.h"

namespace {

// Defaults: black text on a white background, OPAQUE.
struct TextState {
    COLORREF text = 0x000000;
    COLORREF background = 0xFFFFFF;
    int mode = OPAQUE;
};

std::mutex& StateLock() {
    static std::mutex lock;
    return lock;
}

std::map<HDC, TextState>& States() {
    static std::map<HDC, TextState> states;
    return states;
}

template <class Value, class Member>
Value Exchange(HDC dc, Member member, Value value, Value failed) {
    if (dc == nullptr) return failed;
    std::lock_guard<std::mutex> lock(StateLock());
    // operator[] inserts a default entry, so the first SetTextColor on a handle returns 0x000000.
    Value previous = States()[dc].*member;
    States()[dc].*member = value;
    return previous;
}

template <class Value, class Member>
Value Read(HDC dc, Member member, Value failed) {
    if (dc == nullptr) return failed;
    std::lock_guard<std::mutex> lock(StateLock());
    auto it = States().find(dc);
    // An unknown handle reads from a fresh TextState, so it gets the defaults without an entry
    // being created.
    return it == States().end() ? TextState{}.*member : it->second.*member;
}

}  // namespace

COLORREF SetTextColor(HDC dc, COLORREF color) { return Exchange(dc, &TextState::text, color, CLR_INVALID); }
COLORREF GetTextColor(HDC dc) { return Read(dc, &TextState::text, CLR_INVALID); }
COLORREF SetBkColor(HDC dc, COLORREF color) { return Exchange(dc, &TextState::background, color, CLR_INVALID); }
COLORREF GetBkColor(HDC dc) { return Read(dc, &TextState::background, CLR_INVALID); }

int SetBkMode(HDC dc, int mode) {
    // An invalid mode returns 0 before any entry is created.
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return Exchange(dc, &TextState::mode, mode, 0);
}
int GetBkMode(HDC dc) { return Read(dc, &TextState::mode, 0); }

BOOL TextOut(HDC dc, int /*x*/, int /*y*/, LPCSTR text, int length) {
    // The call only checks that the context and text are non-null and the length is not negative;
    // no pixels are written.
    return dc != nullptr && text != nullptr && length >= 0 ? TRUE : FALSE;
}

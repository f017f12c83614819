// Device contexts, drawing objects and regions.
#include "platform/WinGdi.h"

#include <cstring>

#include "platform/BitmapTable.h"
#include "platform/WinGdiBitmap.h"
#include "platform/WinUser.h"
#include "platform/WindowSystem.h"

namespace {

// Contexts, fonts, brushes, pens and regions are looked up in the window system's object table,
// while bitmaps are looked up in BitmapTable.
GdiObjectTable& Gdi() { return WindowSystem::Get().Gdi(); }

// Reads a region operand; false for a handle that is not a region.
bool ReadRegion(HRGN handle, RectRegion* region) { return handle != nullptr && Gdi().RegionOf(handle, region); }

}  // namespace

HDC GetDC(HWND window) {
    // A null window asks for the screen's context; any other window must still exist, or the call
    // gives null.
    if (window != nullptr && !IsWindow(window)) return nullptr;
    return Gdi().AddDeviceContext(window, false);
}

int ReleaseDC(HWND window, HDC dc) {
    DeviceContextState state;
    // ReleaseDC takes only a window context, and only with the window it was got for; a memory
    // context is refused with 0 and must go through DeleteDC.
    if (!Gdi().DeviceContextOf(dc, &state) || state.memory || state.window != window) return 0;
    return Gdi().DeleteDeviceContext(dc) ? 1 : 0;
}

HDC CreateCompatibleDC(HDC dc) {
    DeviceContextState state;
    // The given context is only checked to exist, so a null one is allowed too; the new memory
    // context is made with BitmapTable's stock bitmap whatever the source holds.
    if (dc != nullptr && !Gdi().DeviceContextOf(dc, &state)) return nullptr;
    return Gdi().AddDeviceContext(nullptr, true, BitmapTable::Get().StockBitmap());
}

BOOL DeleteDC(HDC dc) {
    DeviceContextState state;
    if (!Gdi().DeviceContextOf(dc, &state) || !state.memory) return FALSE;
    // The context is removed before its bitmap is released from it, so a failed delete leaves the
    // bitmap still claimed by a context that still exists.
    if (!Gdi().DeleteDeviceContext(dc)) return FALSE;
    BitmapTable::Get().Deselect(state.bitmap, dc);
    return TRUE;
}

namespace {

// Puts a bitmap into a memory context; the previous one, null on failure.
HGDIOBJ SelectBitmap(HDC dc, HBITMAP bitmap) {
    DeviceContextState state;
    if (!Gdi().DeviceContextOf(dc, &state) || !state.memory) return nullptr;
    // The bitmap is claimed for this context before the context's state changes, and the claim is
    // undone below if the update fails.
    if (!BitmapTable::Get().Select(bitmap, dc)) return nullptr;
    HBITMAP previous = nullptr;
    if (!Gdi().UpdateDeviceContext(dc, [&](DeviceContextState& current) {
            previous = current.bitmap;
            current.bitmap = bitmap;
        })) {
        BitmapTable::Get().Deselect(bitmap, dc);
        return nullptr;
    }
    // Reselecting the bitmap the context already holds must not release it, or the bitmap would
    // stay selected while no longer claimed by this context.
    if (previous != bitmap) BitmapTable::Get().Deselect(previous, dc);
    return previous;
}

// Puts a brush or pen into a context; the previous one, null on failure.
template <class Handle>
HGDIOBJ SelectTool(HDC dc, Handle tool, Handle DeviceContextState::*slot) {
    // The member pointer lets brushes and pens share one swap; the tool itself was already typed
    // by SelectObject, so only the context is checked here.
    Handle previous = nullptr;
    if (!Gdi().UpdateDeviceContext(dc, [&](DeviceContextState& state) {
            previous = state.*slot;
            state.*slot = tool;
        }))
        return nullptr;
    return previous;
}

}  // namespace

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    // Bitmaps are looked up in BitmapTable before the object table is asked for a kind.
    if (BitmapTable::Get().Contains(static_cast<HBITMAP>(object))) return SelectBitmap(dc, static_cast<HBITMAP>(object));
    switch (Gdi().KindOf(object)) {
        case GdiObjectTable::Kind::Font:
            return Gdi().SelectFont(dc, static_cast<HFONT>(object));
        case GdiObjectTable::Kind::Brush:
            return SelectTool(dc, static_cast<HBRUSH>(object), &DeviceContextState::brush);
        case GdiObjectTable::Kind::Pen:
            return SelectTool(dc, static_cast<HPEN>(object), &DeviceContextState::pen);
        case GdiObjectTable::Kind::Region: {
            RectRegion clip;
            // The region's value, not its handle, becomes the clip.
            if (!Gdi().RegionOf(object, &clip) || !Gdi().SetClip(dc, &clip)) return nullptr;
            // The region's kind comes back in the handle's place; RGN_ERROR is 0, so a failure
            // reads as null like every other failed selection.
            return reinterpret_cast<HGDIOBJ>(static_cast<INT_PTR>(clip.Kind()));
        }
        default:
            return nullptr;
    }
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type) {
    DeviceContextState state;
    if (!Gdi().DeviceContextOf(dc, &state)) return nullptr;
    switch (type) {
        case OBJ_FONT:
            return state.font;
        case OBJ_BRUSH:
            return state.brush;
        case OBJ_PEN:
            return state.pen;
        case OBJ_BITMAP:
            // A window context answers null for OBJ_BITMAP, so only a memory context shows its
            // bitmap.
            return state.memory ? state.bitmap : nullptr;
        default:
            return nullptr;
    }
}

HGDIOBJ GetStockObject(int index) { return Gdi().StockObject(index); }

DWORD GetObjectType(HGDIOBJ object) {
    if (BitmapTable::Get().Contains(static_cast<HBITMAP>(object))) return OBJ_BITMAP;
    switch (Gdi().KindOf(object)) {
        case GdiObjectTable::Kind::Brush:
            return OBJ_BRUSH;
        case GdiObjectTable::Kind::Pen:
            return OBJ_PEN;
        case GdiObjectTable::Kind::Font:
            return OBJ_FONT;
        case GdiObjectTable::Kind::Region:
            return OBJ_REGION;
        case GdiObjectTable::Kind::DeviceContext: {
            DeviceContextState state;
            // The context's state is read only to tell a memory context from a window one.
            Gdi().DeviceContextOf(static_cast<HDC>(object), &state);
            return state.memory ? OBJ_MEMDC : OBJ_DC;
        }
        default:
            return 0;
    }
}

BOOL DeleteObject(HGDIOBJ object) {
    // Bitmaps are deleted through DeleteBitmap; every other kind is left to the object table to
    // accept or refuse.
    if (BitmapTable::Get().Contains(static_cast<HBITMAP>(object))) return DeleteBitmap(static_cast<HBITMAP>(object));
    return Gdi().Delete(object) ? TRUE : FALSE;
}

namespace {

// GetObject's answer for one description: its size, copied when the
// buffer takes it whole.
template <class Description>
int CopyDescription(const Description& description, int size, LPVOID buffer) {
    // With a null buffer the size needed comes back; a buffer even one byte short of the
    // description gets 0 and is left untouched.
    if (buffer == nullptr) return static_cast<int>(sizeof(Description));
    if (size < static_cast<int>(sizeof(Description))) return 0;
    std::memcpy(buffer, &description, sizeof(Description));
    return static_cast<int>(sizeof(Description));
}

}  // namespace

int GetObject(HGDIOBJ object, int size, LPVOID buffer) {
    BITMAP bitmap;
    // Bitmaps are tried before fonts; a handle that is neither, brushes and pens included, gives
    // 0.
    if (GetBitmapInfo(reinterpret_cast<HBITMAP>(object), &bitmap)) return CopyDescription(bitmap, size, buffer);
    LOGFONT font;
    if (Gdi().FontOf(object, &font)) return CopyDescription(font, size, buffer);
    return 0;
}

HFONT CreateFontIndirect(const LOGFONT* logFont) { return logFont == nullptr ? nullptr : Gdi().AddFont(*logFont); }

BOOL GetTextExtentPoint32(HDC dc, LPCSTR text, int length, LPSIZE size) {
    DeviceContextState state;
    LOGFONT font;
    // A null text is allowed only with length 0, and unlike DrawText a negative length is refused
    // rather than read as zero-terminated.
    if (size == nullptr || length < 0 || (text == nullptr && length > 0)) return FALSE;
    // The context's selected font is read back as its LOGFONT, so the measurement rests on that
    // description alone.
    if (!Gdi().DeviceContextOf(dc, &state) || !Gdi().FontOf(state.font, &font)) return FALSE;
    return WindowSystem::Get().Fonts().MeasureLine(font, text, length, size) ? TRUE : FALSE;
}

BOOL GetTextMetrics(HDC dc, LPTEXTMETRIC metrics) {
    DeviceContextState state;
    LOGFONT font;
    if (metrics == nullptr || !Gdi().DeviceContextOf(dc, &state) || !Gdi().FontOf(state.font, &font)) return FALSE;
    return WindowSystem::Get().Fonts().GetMetrics(font, metrics) ? TRUE : FALSE;
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    // The corners are passed as given; RectRegion decides what an empty or inverted rectangle
    // becomes.
    return Gdi().AddRegion(RectRegion(RECT{left, top, right, bottom}));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
    return rect == nullptr ? nullptr : CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom) {
    return Gdi().SetRegion(region, RectRegion(RECT{left, top, right, bottom})) ? TRUE : FALSE;
}

int CombineRgn(HRGN destination, HRGN source1, HRGN source2, int mode) {
    RectRegion first;
    RectRegion second;
    RectRegion target;
    // The destination must already be a region even though its value is replaced; it may also be a
    // source, since every operand is read before anything is written.
    if (!ReadRegion(destination, &target) || !ReadRegion(source1, &first)) return RGN_ERROR;
    // RGN_COPY reads only the first source, so source2 may then be null or not a region.
    if (mode != RGN_COPY && !ReadRegion(source2, &second)) return RGN_ERROR;
    RectRegion result;
    switch (mode) {
        case RGN_AND:
            result = RectRegion::Intersect(first, second);
            break;
        case RGN_OR:
            result = RectRegion::Union(first, second);
            break;
        case RGN_XOR:
            result = RectRegion::Xor(first, second);
            break;
        case RGN_DIFF:
            result = RectRegion::Subtract(first, second);
            break;
        case RGN_COPY:
            result = first;
            break;
        default:
            return RGN_ERROR;
    }
    // The result's kind is returned, so the caller learns whether it came out empty, one rectangle
    // or more.
    return Gdi().SetRegion(destination, result) ? result.Kind() : RGN_ERROR;
}

int OffsetRgn(HRGN region, int dx, int dy) {
    RectRegion value;
    if (!ReadRegion(region, &value)) return RGN_ERROR;
    // The region is read, moved and written back whole, so a failed write leaves it where it was.
    value.Offset(dx, dy);
    return Gdi().SetRegion(region, value) ? value.Kind() : RGN_ERROR;
}

int GetRgnBox(HRGN region, LPRECT rect) {
    RectRegion value;
    // The rectangle is left untouched when the call fails.
    if (rect == nullptr || !ReadRegion(region, &value)) return RGN_ERROR;
    *rect = value.Bounds();
    return value.Kind();
}

BOOL PtInRegion(HRGN region, int x, int y) {
    RectRegion value;
    // A handle that is not a region answers FALSE, the same as a point outside.
    return ReadRegion(region, &value) && value.Contains(x, y) ? TRUE : FALSE;
}

BOOL EqualRgn(HRGN region1, HRGN region2) {
    RectRegion first;
    RectRegion second;
    // A bad handle also gives FALSE, so the result cannot tell a mismatch from a handle that is
    // not a region.
    if (!ReadRegion(region1, &first) || !ReadRegion(region2, &second)) return FALSE;
    return first.SameArea(second) ? TRUE : FALSE;
}

// The drawing objects of the process behind their handles: fonts (their
// LOGFONT), regions, brushes, pens and device contexts. Handles are never reused, so a
// handle that was deleted stays invalid.
#pragma once

#include <functional>
#include <mutex>
#include <unordered_map>
#include <variant>

#include "platform/RectRegion.h"
#include "platform/WinTypes.h"
#include "platform/WinGdiTypes.h"

// A device context: the window it draws on (null for the screen or memory)
// and what is selected into it.
struct DeviceContextState {
    HWND window = nullptr;
    bool memory = false;
    HFONT font = nullptr;
    RectRegion clip;
    bool hasClip = false;
    // The bitmap a memory context draws on (the stock bitmap at first).
    HBITMAP bitmap = nullptr;
    HBRUSH brush = nullptr;
    HPEN pen = nullptr;
    // Logical point (x, y) lands on device point (x, y) - windowOrg + viewportOrg.
    POINT viewportOrg{0, 0};
    POINT windowOrg{0, 0};
    // Where LineTo starts, in logical units.
    POINT position{0, 0};
    // Text: its colour, the background colour and mode (OPAQUE 2 fills the
    // text's cell, TRANSPARENT 1 does not) and the alignment flags (TA_*).
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = 2;
    UINT textAlign = 0;
};

// A brush: one colour, or none (the null brush paints nothing).
struct BrushState {
    COLORREF color = 0;
    bool hollow = false;
};

// A pen: style, width and colour (PS_NULL draws nothing).
struct PenState {
    int style = 0;
    int width = 1;
    COLORREF color = 0;
};

class GdiObjectTable {
public:
    enum class Kind { None, Font, Region, DeviceContext, Brush, Pen };

    GdiObjectTable();
    GdiObjectTable(const GdiObjectTable&) = delete;
    GdiObjectTable& operator=(const GdiObjectTable&) = delete;

    HFONT AddFont(const LOGFONT& font);
    HRGN AddRegion(const RectRegion& region);
    HDC AddDeviceContext(HWND window, bool memory, HBITMAP bitmap = nullptr);
    HBRUSH AddBrush(const BrushState& brush);
    HPEN AddPen(const PenState& pen);

    Kind KindOf(HGDIOBJ object) const;
    bool FontOf(HGDIOBJ object, LOGFONT* font) const;
    bool RegionOf(HGDIOBJ object, RectRegion* region) const;
    bool SetRegion(HGDIOBJ object, const RectRegion& region);
    bool DeviceContextOf(HDC dc, DeviceContextState* state) const;
    bool BrushOf(HGDIOBJ object, BrushState* brush) const;
    bool PenOf(HGDIOBJ object, PenState* pen) const;
    // Changes a context's state under the table's lock; false for a handle
    // that is not a context.
    bool UpdateDeviceContext(HDC dc, const std::function<void(DeviceContextState&)>& change);
    // Selects a font; returns the previous one, null when either is unknown.
    HFONT SelectFont(HDC dc, HFONT font);
    bool SetClip(HDC dc, const RectRegion* clip);

    // A region that a window holds cannot be deleted through its handle.
    void SetHeldByWindow(HRGN region, bool held);
    // Deletes a font, brush, pen or region: not a stock object, not one
    // selected into a context, not a region a window holds (unless `force`).
    bool Delete(HGDIOBJ object, bool force = false);
    bool DeleteDeviceContext(HDC dc);
    HFONT StockFont(int index) const;
    // Stock fonts, brushes and pens by their GetStockObject index.
    HGDIOBJ StockObject(int index) const;

private:
    struct RegionEntry {
        RectRegion region;
        bool heldByWindow = false;
    };
    using Entry = std::variant<LOGFONT, RegionEntry, DeviceContextState, BrushState, PenState>;

    void* Enter(Entry entry);
    bool IsSelected(HGDIOBJ object) const;
    bool IsStock(HGDIOBJ object) const;

    mutable std::mutex m_mutex;
    std::unordered_map<void*, Entry> m_objects;
    UINT_PTR m_lastHandle = 0x40000;
    HFONT m_systemFont = nullptr;
    HFONT m_guiFont = nullptr;
    // Stock brushes and pens by index (WHITE_BRUSH .. NULL_PEN).
    HGDIOBJ m_stock[9] = {};
};

// The drawing objects of the process behind their handles: fonts (their
// LOGFONT), regions and device contexts. Handles are never reused, so a
// handle that was deleted stays invalid.
#pragma once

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
};

class GdiObjectTable {
public:
    enum class Kind { None, Font, Region, DeviceContext };

    GdiObjectTable();
    GdiObjectTable(const GdiObjectTable&) = delete;
    GdiObjectTable& operator=(const GdiObjectTable&) = delete;

    HFONT AddFont(const LOGFONT& font);
    HRGN AddRegion(const RectRegion& region);
    HDC AddDeviceContext(HWND window, bool memory);

    Kind KindOf(HGDIOBJ object) const;
    bool FontOf(HGDIOBJ object, LOGFONT* font) const;
    bool RegionOf(HGDIOBJ object, RectRegion* region) const;
    bool SetRegion(HGDIOBJ object, const RectRegion& region);
    bool DeviceContextOf(HDC dc, DeviceContextState* state) const;
    // Selects a font; returns the previous one, null when either is unknown.
    HFONT SelectFont(HDC dc, HFONT font);
    bool SetClip(HDC dc, const RectRegion* clip);

    // A region that a window holds cannot be deleted through its handle.
    void SetHeldByWindow(HRGN region, bool held);
    // Deletes a font or region: not a stock object, not a font selected into
    // a context, not a region a window holds (unless `force`).
    bool Delete(HGDIOBJ object, bool force = false);
    bool DeleteDeviceContext(HDC dc);
    HFONT StockFont(int index) const;

private:
    struct RegionEntry {
        RectRegion region;
        bool heldByWindow = false;
    };
    using Entry = std::variant<LOGFONT, RegionEntry, DeviceContextState>;

    void* Enter(Entry entry);
    bool IsSelectedFont(HGDIOBJ font) const;

    mutable std::mutex m_mutex;
    std::unordered_map<void*, Entry> m_objects;
    UINT_PTR m_lastHandle = 0x40000;
    HFONT m_systemFont = nullptr;
    HFONT m_guiFont = nullptr;
};

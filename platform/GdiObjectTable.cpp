/*
 * Keeps every font, region, brush, pen and device context of the process in one map keyed by
 * handle, each entry a variant tagged with its kind. The Add methods hand out handles through
 * Enter, which steps a counter by four from 0x40000, so the first handle is 0x40004 and no handle
 * is used twice even after deletion. The constructor enters the two stock fonts, the five grey
 * brushes, the null brush and three pens first, and Delete refuses all of these. Every public
 * method that reads or changes the map takes the one mutex, while Enter, IsSelected and IsStock
 * run inside a caller's lock and take none.
 */
#include "platform/GdiObjectTable.h"

#include <cstring>
#include <iterator>

#include "platform/WinGdi.h"
#include "platform/gdi/WinGdiRaster.h"

namespace {

// The zeroed LOGFONT plus a copy of at most LF_FACESIZE - 1 characters leaves the face name
// terminated.
LOGFONT StockLogFont(LONG height, LONG weight) {
    LOGFONT font{};
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfCharSet = DEFAULT_CHARSET;
    std::strncpy(font.lfFaceName, "NanumGothic", LF_FACESIZE - 1);
    return font;
}

// Copies the entry of `object` into `*out` when the object is of kind T.
template <class T, class Objects>
bool CopyEntry(const Objects& objects, HGDIOBJ object, T* out) {
    // An unknown handle and a handle of another kind both give false and leave `*out` untouched.
    auto found = objects.find(object);
    if (found == objects.end() || !std::holds_alternative<T>(found->second)) return false;
    *out = std::get<T>(found->second);
    return true;
}

}  // namespace

// A positive height asks for the cell height and a negative one for the character height, as
// LOGFONT reads it. The greys are indexed by the stock index itself, so their order must follow
// WHITE_BRUSH through BLACK_BRUSH.
GdiObjectTable::GdiObjectTable() {
    m_systemFont = static_cast<HFONT>(Enter(StockLogFont(16, FW_BOLD)));
    m_guiFont = static_cast<HFONT>(Enter(StockLogFont(-12, FW_NORMAL)));
    const COLORREF greys[] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128), RGB(64, 64, 64),
                              RGB(0, 0, 0)};
    for (int index = WHITE_BRUSH; index <= BLACK_BRUSH; ++index) m_stock[index] = Enter(BrushState{greys[index], false});
    m_stock[NULL_BRUSH] = Enter(BrushState{0, true});
    m_stock[WHITE_PEN] = Enter(PenState{PS_SOLID, 1, RGB(255, 255, 255)});
    m_stock[BLACK_PEN] = Enter(PenState{PS_SOLID, 1, RGB(0, 0, 0)});
    m_stock[NULL_PEN] = Enter(PenState{PS_NULL, 1, 0});
}

// Takes no lock: the Add methods call it under the mutex. The counter only grows, so the first
// call gives 0x40004 and the next 0x40008, and a deleted handle never comes back.
void* GdiObjectTable::Enter(Entry entry) {
    m_lastHandle += 4;
    void* handle = reinterpret_cast<void*>(m_lastHandle);
    m_objects.emplace(handle, std::move(entry));
    return handle;
}

HFONT GdiObjectTable::AddFont(const LOGFONT& font) {
    std::lock_guard<std::mutex> lock(m_mutex);
    LOGFONT stored = font;
    // Zeroing the last face-name character keeps a name that fills the whole array terminated
    // within it.
    stored.lfFaceName[LF_FACESIZE - 1] = '\0';
    return static_cast<HFONT>(Enter(stored));
}

HRGN GdiObjectTable::AddRegion(const RectRegion& region) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<HRGN>(Enter(RegionEntry{region, false}));
}

// A new context starts with the system font, the white stock brush and the black stock pen
// selected, and with no clip.
HDC GdiObjectTable::AddDeviceContext(HWND window, bool memory, HBITMAP bitmap) {
    std::lock_guard<std::mutex> lock(m_mutex);
    DeviceContextState state;
    state.window = window;
    state.memory = memory;
    state.font = m_systemFont;
    state.bitmap = bitmap;
    state.brush = static_cast<HBRUSH>(m_stock[WHITE_BRUSH]);
    state.pen = static_cast<HPEN>(m_stock[BLACK_PEN]);
    return static_cast<HDC>(Enter(state));
}

HBRUSH GdiObjectTable::AddBrush(const BrushState& brush) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<HBRUSH>(Enter(brush));
}

HPEN GdiObjectTable::AddPen(const PenState& pen) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<HPEN>(Enter(pen));
}

GdiObjectTable::Kind GdiObjectTable::KindOf(HGDIOBJ object) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_objects.find(object);
    if (found == m_objects.end()) return Kind::None;
    if (std::holds_alternative<LOGFONT>(found->second)) return Kind::Font;
    if (std::holds_alternative<RegionEntry>(found->second)) return Kind::Region;
    if (std::holds_alternative<BrushState>(found->second)) return Kind::Brush;
    if (std::holds_alternative<PenState>(found->second)) return Kind::Pen;
    // DeviceContextState is the only alternative left after the four tests above.
    return Kind::DeviceContext;
}

bool GdiObjectTable::FontOf(HGDIOBJ object, LOGFONT* font) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return CopyEntry(m_objects, object, font);
}

// Only the rectangles are copied; whether a window holds the region is not reported.
bool GdiObjectTable::RegionOf(HGDIOBJ object, RectRegion* region) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_objects.find(object);
    if (found == m_objects.end() || !std::holds_alternative<RegionEntry>(found->second)) return false;
    *region = std::get<RegionEntry>(found->second).region;
    return true;
}

bool GdiObjectTable::SetRegion(HGDIOBJ object, const RectRegion& region) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_objects.find(object);
    if (found == m_objects.end() || !std::holds_alternative<RegionEntry>(found->second)) return false;
    std::get<RegionEntry>(found->second).region = region;
    return true;
}

bool GdiObjectTable::DeviceContextOf(HDC dc, DeviceContextState* state) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return CopyEntry(m_objects, dc, state);
}

bool GdiObjectTable::BrushOf(HGDIOBJ object, BrushState* brush) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return CopyEntry(m_objects, object, brush);
}

bool GdiObjectTable::PenOf(HGDIOBJ object, PenState* pen) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return CopyEntry(m_objects, object, pen);
}

// The callback runs while the mutex is held, so it must not call back into this table, because
// std::mutex is not recursive.
bool GdiObjectTable::UpdateDeviceContext(HDC dc, const std::function<void(DeviceContextState&)>& change) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_objects.find(dc);
    if (found == m_objects.end() || !std::holds_alternative<DeviceContextState>(found->second)) return false;
    change(std::get<DeviceContextState>(found->second));
    return true;
}

HFONT GdiObjectTable::SelectFont(HDC dc, HFONT font) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto context = m_objects.find(dc);
    auto selected = m_objects.find(font);
    // When either handle is unknown or of the wrong kind, nothing is selected and null comes back.
    if (context == m_objects.end() || !std::holds_alternative<DeviceContextState>(context->second)) return nullptr;
    if (selected == m_objects.end() || !std::holds_alternative<LOGFONT>(selected->second)) return nullptr;
    DeviceContextState& state = std::get<DeviceContextState>(context->second);
    HFONT previous = state.font;
    state.font = font;
    return previous;
}

bool GdiObjectTable::SetClip(HDC dc, const RectRegion* clip) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto context = m_objects.find(dc);
    if (context == m_objects.end() || !std::holds_alternative<DeviceContextState>(context->second)) return false;
    DeviceContextState& state = std::get<DeviceContextState>(context->second);
    // A null clip clears the flag and resets the stored region to a default RectRegion.
    state.hasClip = clip != nullptr;
    state.clip = clip != nullptr ? *clip : RectRegion();
    return true;
}

// Handles that are not regions are ignored without any result.
void GdiObjectTable::SetHeldByWindow(HRGN region, bool held) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_objects.find(region);
    if (found != m_objects.end() && std::holds_alternative<RegionEntry>(found->second))
        std::get<RegionEntry>(found->second).heldByWindow = held;
}

// Scans every entry, so its cost grows with the number of objects, and the caller must hold the
// mutex. Only the font, brush and pen fields are compared, since a context keeps its clip as a
// copy rather than a handle.
bool GdiObjectTable::IsSelected(HGDIOBJ object) const {
    for (const auto& entry : m_objects)
        if (const auto* state = std::get_if<DeviceContextState>(&entry.second);
            state && (state->font == object || state->brush == object || state->pen == object))
            return true;
    return false;
}

// Reads only fields set in the constructor, so it takes no lock of its own.
bool GdiObjectTable::IsStock(HGDIOBJ object) const {
    if (object == m_systemFont || object == m_guiFont) return true;
    for (HGDIOBJ stock : m_stock)
        if (stock == object) return true;
    return false;
}

// Checks run in order: unknown or stock handles, then device contexts, which only
// DeleteDeviceContext removes, then fonts, brushes and pens still selected into any context, then
// regions a window holds unless `force` is set. Regions skip the selection scan because no context
// refers to a region by handle.
bool GdiObjectTable::Delete(HGDIOBJ object, bool force) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_objects.find(object);
    if (found == m_objects.end() || IsStock(object)) return false;
    if (std::holds_alternative<DeviceContextState>(found->second)) return false;
    if (!std::holds_alternative<RegionEntry>(found->second) && IsSelected(object)) return false;
    if (const auto* region = std::get_if<RegionEntry>(&found->second); region && region->heldByWindow && !force)
        return false;
    m_objects.erase(found);
    return true;
}

bool GdiObjectTable::DeleteDeviceContext(HDC dc) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_objects.find(dc);
    if (found == m_objects.end() || !std::holds_alternative<DeviceContextState>(found->second)) return false;
    m_objects.erase(found);
    return true;
}

// Like IsStock, reads only handles fixed by the constructor and takes no lock; any other index
// gives null.
HFONT GdiObjectTable::StockFont(int index) const {
    if (index == SYSTEM_FONT) return m_systemFont;
    if (index == DEFAULT_GUI_FONT) return m_guiFont;
    return nullptr;
}

HGDIOBJ GdiObjectTable::StockObject(int index) const {
    // Indices 0 to 8 pick from m_stock; anything else, negatives included, falls through to
    // StockFont, so SYSTEM_FONT and DEFAULT_GUI_FONT resolve there and other values give null.
    if (index >= 0 && index < static_cast<int>(std::size(m_stock))) return m_stock[index];
    return StockFont(index);
}

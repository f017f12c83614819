// Lays a format description out in lines. The description is a keyed
// variant: "baseinfo" with "bkcolor", "linegap" (pixels between lines) and
// "topmargin" (pixels above the first line), and the items "0", "1", ... in
// drawing order up to the first missing index. Item keys: "type" ("TEXT",
// "LINK", "LINKIMAGE", "IMAGE"), "text", "font" (a font description:
// "height", "facename", "weight", "italic", "underline", "strikeout"),
// "textcolor", "hovercolor", "bkmode", "target", "image", "yoffset", and for
// images "width" and "height", and "count" and "index" for an image that is a
// strip of equal cells (the cell drawn).
//
// Items flow from left to right; a text moves on to the next line at a blank
// when it would pass the right edge (a word wider than the line stays whole),
// and a line feed in a text ends the line. Items on a line share their bottom
// edge. An image without "width" and "height" is a square as high as the
// default font; "yoffset" moves it up or down. Unknown item types are left
// out.
#pragma once

#include <vector>

#include "action/CZelVariant.h"
#include "controls/CZelFormatRun.h"
#include "platform/WinGdi.h"

class CZelFormatLayout {
public:
    CZelFormatLayout() = default;
    ~CZelFormatLayout();
    CZelFormatLayout(const CZelFormatLayout&) = delete;
    CZelFormatLayout& operator=(const CZelFormatLayout&) = delete;

    // Lays `description` out in lines at most `width` pixels wide; text
    // items without a font take `defaultFont` (null: the stock GUI font).
    // Reading does not change the description.
    void Layout(CZelVariant& description, int width, HFONT defaultFont);

    const std::vector<CZelFormatRun>& GetRuns() const { return m_runs; }
    // Width and height of everything laid out (the top margin included).
    SIZE GetExtent() const { return m_extent; }
    COLORREF GetBackgroundColor() const { return m_background; }
    // The run at a point, or -1.
    int HitTest(POINT point) const;

private:
    struct Cursor;

    void LayOutItem(CZelVariant& item, int index, Cursor& cursor);
    void LayOutText(const CZelFormatRun& model, const CString& text, Cursor& cursor);
    void LayOutLine(const CZelFormatRun& model, CString line, Cursor& cursor);
    void LayOutImage(CZelFormatRun run, CZelVariant& item, Cursor& cursor);
    void AddRun(CZelFormatRun run, SIZE size, LONG yOffset, Cursor& cursor);
    void NewLine(Cursor& cursor);
    // Aligns the runs of the line being closed to its bottom edge.
    void FinishLine(Cursor& cursor);
    SIZE Measure(HFONT font, const CString& text) const;
    HFONT FontFor(CZelVariant& item);
    void ReleaseFonts();

    std::vector<CZelFormatRun> m_runs;
    std::vector<std::pair<LOGFONT, HFONT>> m_fonts;
    HFONT m_defaultFont = nullptr;
    HDC m_dc = nullptr;  // measuring context while Layout runs
    SIZE m_extent{};
    COLORREF m_background = CZelFormatRun::NoColor;
};

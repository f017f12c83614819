// Skinned format-drawing control: holds a copy of a format description (see
// CZelFormatLayout for its keys and how it is laid out), lays it out at its
// client width whenever the description, the size or the font changes, and
// draws the pieces: the description's background colour over the client
// area, text pieces in their fonts and colours (the control's text colour
// when they name none; an OPAQUE piece on the background colour, white when
// there is none), image pieces from their files stretched over their
// rectangles (pictures with alpha blended, others with magenta left out). A
// link under the pointer takes its
// "hovercolor"; a click on a link ("LINK" or "LINKIMAGE") sends WM_NOTIFY
// NM_CLICK to the parent with an NMFORMATDRAWCLICK naming the item and its
// "target".
#pragma once

#include "action/CZelVariant.h"
#include "controls/CZelControlWnd.h"
#include "controls/CZelFormatLayout.h"

// What a click on a link of a format-drawing control reports (WM_NOTIFY).
struct NMFORMATDRAWCLICK {
    NMHDR hdr;       // code NM_CLICK
    int item;        // index of the item in the description
    LPCSTR target;   // its "target" ("" when it has none)
};

class CZelFormatDraw : public CZelControlWnd {
    DECLARE_DYNAMIC(CZelFormatDraw)
public:
    CZelFormatDraw() = default;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Keeps a copy of the description, lays it out and repaints.
    void SetFormat(const CZelVariant& description);
    // A picture drawn under the description (after its background colour):
    // cell `cell` of the image at `path` drawn by `style` at the top left.
    void SetBackImage(const char* path, const CZelImageStyle& style, UINT cell = 0);
    void SetBackCell(UINT cell);
    const CString& GetBackImage() const { return m_backImage; }
    UINT GetBackCell() const { return m_backCell; }
    const CZelVariant& GetFormat() const { return m_format; }
    const CZelFormatLayout& GetLayout() const { return m_layout; }

    // The link item under the pointer, or -1.
    int GetHotItem() const { return m_hotItem; }
    // The colour a run is drawn in now (its hover colour while its link is
    // under the pointer); CZelFormatRun::NoColor for the control's colour.
    COLORREF GetRunColor(int run) const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    LPCSTR GetControlClassName() const override { return "ZelFormatDraw"; }
    void OnClicked() override;
    void OnPaintControl(HDC dc, const RECT& client) override;

private:
    CString m_backImage;
    CZelImageStyle m_backStyle;
    UINT m_backCell = 0;

    void Relayout();
    // The link item at a point in client coordinates, or -1.
    int LinkItemAt(POINT point) const;
    void SetHotItem(int item);

    CZelVariant m_format;
    CZelFormatLayout m_layout;
    int m_hotItem = -1;
    POINT m_lastRelease{};
};

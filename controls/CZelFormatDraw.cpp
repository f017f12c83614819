/*
 * Wires the window messages of the format-drawing control to its layout. Size and font changes
 * re-run the layout after the base class has handled them. Mouse moves track the link under the
 * pointer as the hot item. A click becomes a WM_NOTIFY to the parent, using the point of the last
 * button release. Painting walks the layout's runs in order over the background colour and the
 * optional back image, then puts the context's original font back. m_layout is rebuilt only by
 * Relayout, so hot-item and run lookups always refer to the latest layout.
 */
#include "controls/CZelFormatDraw.h"

#include "controls/CZelFacePainter.h"
#include "controls/CZelImagePainter.h"
#include "platform/WinUserControls.h"

IMPLEMENT_DYNAMIC(CZelFormatDraw, CZelControlWnd)

BOOL CZelFormatDraw::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(0, style, rect, parent, id);
}

void CZelFormatDraw::SetFormat(const CZelVariant& description) {
    m_format = description;
    // The hot item is reset because item indices of the old description may name different items
    // in the new one.
    m_hotItem = -1;
    Relayout();
}

COLORREF CZelFormatDraw::GetRunColor(int run) const {
    const auto& runs = m_layout.GetRuns();
    // Out-of-range indices, including -1, give NoColor.
    if (run < 0 || static_cast<size_t>(run) >= runs.size()) return CZelFormatRun::NoColor;
    const CZelFormatRun& piece = runs[static_cast<size_t>(run)];
    // Every run of the hot item takes its hover colour, so a link wrapped over two lines lights up
    // as a whole. Without a hover colour, runs keep their text colour.
    if (piece.item == m_hotItem && piece.hoverColor != CZelFormatRun::NoColor) return piece.hoverColor;
    return piece.textColor;
}

LRESULT CZelFormatDraw::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE: {
            // The base class handles the message first, so the new size or font is in place when
            // Relayout reads GetClientRect and GetFont.
            LRESULT result = CZelControlWnd::WindowProc(message, wParam, lParam);
            Relayout();
            return result;
        }
        case WM_SETFONT: {
            LRESULT result = CZelControlWnd::WindowProc(message, wParam, lParam);
            Relayout();
            return result;
        }
        case WM_MOUSEMOVE:
            // Only link runs count. Moving between pieces of the same link does not repaint,
            // because SetHotItem ignores an unchanged item.
            SetHotItem(LinkItemAt(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}));
            return 0;
        case WM_MOUSELEAVE:
            SetHotItem(-1);
            return 0;
        case WM_LBUTTONUP:
            // OnClicked receives no coordinates, so the release point is kept for it; the message
            // still goes on to the base class.
            m_lastRelease = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            break;
        default:
            break;
    }
    return CZelControlWnd::WindowProc(message, wParam, lParam);
}

void CZelFormatDraw::OnClicked() {
    // A release outside every link reports nothing.
    int item = LinkItemAt(m_lastRelease);
    if (item < 0) return;
    CString target;
    // Each run of an item is copied from the same model run and so carries the same target; the
    // last match is enough.
    for (const CZelFormatRun& run : m_layout.GetRuns())
        if (run.item == item) target = run.target;
    HWND parent = ::GetParent(m_hWnd);
    if (parent == nullptr) return;
    NMFORMATDRAWCLICK click{};
    click.hdr.hwndFrom = m_hWnd;
    click.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    click.hdr.code = NM_CLICK;
    click.item = item;
    // The target points into a local CString. SendMessage returns only after the parent has
    // handled the message, so the parent must copy the target before returning.
    click.target = target.GetString();
    ::SendMessage(parent, WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
}

namespace {

void DrawImageRun(HDC dc, const CZelFormatRun& run) {
    // A missing or unreadable image draws nothing.
    std::shared_ptr<const CZelSkinPicture> picture = CZelSkinPicture::Load(run.image);
    if (!picture) return;
    CZelImageStyle style;
    style.drawType = picture->HasAlpha() ? CZelImageStyle::kAlphaBlend : CZelImageStyle::kTransparent;
    style.count = static_cast<UINT>(run.cells);
    // The source rectangle is the run's cell of a strip of run.cells cells, and it is stretched
    // over the run's rectangle.
    const RECT cell = CZelImagePainter::CellRect(SIZE{picture->Width(), picture->Height()}, style,
                                                 static_cast<UINT>(run.cell));
    CZelImagePainter::DrawPart(dc, run.rect, *picture, cell, style);
}

}  // namespace

void CZelFormatDraw::SetBackImage(const char* path, const CZelImageStyle& style, UINT cell) {
    // A null path is stored as empty, which turns the back image off.
    m_backImage = path != nullptr ? path : "";
    m_backStyle = style;
    m_backCell = cell;
    // Before the window exists, only the settings are kept.
    if (m_hWnd != nullptr) Invalidate();
}

void CZelFormatDraw::SetBackCell(UINT cell) {
    m_backCell = cell;
    if (m_hWnd != nullptr) Invalidate();
}

void CZelFormatDraw::OnPaintControl(HDC dc, const RECT& client) {
    const COLORREF background = m_layout.GetBackgroundColor();
    // NoColor leaves the client area unpainted beneath the runs.
    if (background != CZelFormatRun::NoColor) CZelFacePainter::Fill(dc, client, background);
    if (!m_backImage.IsEmpty()) CZelImagePainter::DrawCell(dc, 0, 0, m_backImage, m_backStyle, m_backCell);
    // Runs select their own fonts into dc, so the font selected on entry is saved and put back
    // after the loop.
    HGDIOBJ original = ::GetCurrentObject(dc, OBJ_FONT);
    const auto& runs = m_layout.GetRuns();
    for (size_t index = 0; index < runs.size(); ++index) {
        const CZelFormatRun& run = runs[index];
        if (run.IsImage()) {
            DrawImageRun(dc, run);
            continue;
        }
        if (run.text.IsEmpty()) continue;
        if (run.bkMode == OPAQUE)
            CZelFacePainter::Fill(dc, run.rect, background != CZelFormatRun::NoColor ? background : 0xFFFFFF);
        // A run without a font keeps whatever font an earlier run selected.
        if (run.font != nullptr) ::SelectObject(dc, run.font);
        // The colour is looked up by run index so that the hover colour applies.
        const COLORREF color = GetRunColor(static_cast<int>(index));
        CZelFacePainter::Text(dc, run.text, run.rect, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX,
                              color != CZelFormatRun::NoColor ? color : GetTextColor());
    }
    if (original != nullptr) ::SelectObject(dc, original);
}

void CZelFormatDraw::Relayout() {
    RECT client{};
    // Before the window exists the width stays 0, so text breaks at every blank, one word per
    // line.
    if (m_hWnd != nullptr) GetClientRect(&client);
    m_layout.Layout(m_format, static_cast<int>(client.right - client.left), GetFont());
    if (m_hWnd != nullptr) Invalidate();
}

int CZelFormatDraw::LinkItemAt(POINT point) const {
    // The link is identified by the run's item index, not its run index, so all pieces of a
    // wrapped link count as one.
    int run = m_layout.HitTest(point);
    if (run < 0) return -1;
    const CZelFormatRun& piece = m_layout.GetRuns()[static_cast<size_t>(run)];
    return piece.IsLink() ? piece.item : -1;
}

void CZelFormatDraw::SetHotItem(int item) {
    if (item == m_hotItem) return;
    m_hotItem = item;
    // The whole control is repainted, so both the old and the new hot item are redrawn.
    Invalidate();
}

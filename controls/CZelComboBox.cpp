/*
 * Combo box kept entirely in this object: a vector of items, a selection index, an optional child
 * edit field and a drop-down list window. WindowProc translates the standard CB_ messages and text
 * messages into the public methods, which change the items, repaint the open list and refresh the
 * shown text. Heights depend on order: WM_CREATE records the requested height as the dropped
 * height, measures the font, shrinks the window to its closed height and only then creates the
 * edit field. Later resizes are caught in WM_WINDOWPOSCHANGING, which keeps the closed height and
 * remembers the requested one.
 */
#include "controls/CZelComboBox.h"

#include <algorithm>
#include <cstring>

#include "controls/CZelFacePainter.h"

IMPLEMENT_DYNAMIC(CZelComboBox, CZelControlWnd)

CZelComboBox::~CZelComboBox() {
    // Runs before the members are destroyed, so the edit field and list are still alive when
    // WM_DESTROY closes the list; a handle this object no longer owns permanently is left alone.
    if (m_hWnd != nullptr && CWnd::FromHandlePermanent(m_hWnd) == this) DestroyWindow();
}

BOOL CZelComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(0, style, rect, parent, id);
}

int CZelComboBox::AddString(LPCSTR text, COLORREF color) {
    // With CBS_SORT the item goes before the first one that compares greater ignoring case, so
    // equal texts land after existing ones: "B" into "a", "c" goes to index 1.
    int index = (GetStyle() & CBS_SORT) ? SortedPosition(text) : GetCount();
    return InsertString(index, text, color);
}

int CZelComboBox::InsertString(int index, LPCSTR text, COLORREF color) {
    // Index may equal the count (append). A selection at or after the insert point shifts:
    // selection 2, insert at 1, selection 3.
    if (index == -1) index = GetCount();
    if (index < 0 || index > GetCount()) return static_cast<int>(CB_ERR);
    m_items.insert(m_items.begin() + index, Item{CString(text), color, 0});
    if (m_selection >= index) ++m_selection;
    if (m_list.GetSafeHwnd() != nullptr) m_list.Invalidate();
    return index;
}

int CZelComboBox::DeleteString(int index) {
    if (!IsValidIndex(index)) return static_cast<int>(CB_ERR);
    m_items.erase(m_items.begin() + index);
    // Deleting the selected item clears the selection; only a drop-down list refreshes its shown
    // text, while an edit field keeps what it shows.
    if (m_selection == index) {
        m_selection = -1;
        if (!HasEditStyle()) ShowSelectionText();
    } else if (m_selection > index) {
        --m_selection;
    }
    if (m_list.GetSafeHwnd() != nullptr) m_list.Invalidate();
    return GetCount();
}

void CZelComboBox::ResetContent() {
    m_items.clear();
    m_selection = -1;
    ShowSelectionText();
    if (m_list.GetSafeHwnd() != nullptr) m_list.Invalidate();
}

int CZelComboBox::FindStringExact(int start, LPCSTR text) const {
    if (text == nullptr || m_items.empty()) return static_cast<int>(CB_ERR);
    int count = GetCount();
    // An invalid start, -1 included, searches from item 0; otherwise from the item after start,
    // wrapping: 4 items, start 2, checks 3, 0, 1, 2.
    int first = IsValidIndex(start) ? start + 1 : 0;
    for (int step = 0; step < count; ++step) {
        int index = (first + step) % count;
        if (m_items[static_cast<size_t>(index)].text == text) return index;
    }
    return static_cast<int>(CB_ERR);
}

int CZelComboBox::SetCurSel(int index) {
    // Any invalid index still clears the selection and the shown text before returning CB_ERR.
    m_selection = IsValidIndex(index) ? index : -1;
    ShowSelectionText();
    if (m_list.GetSafeHwnd() != nullptr) m_list.EnsureVisible(m_selection);
    return m_selection >= 0 ? m_selection : static_cast<int>(CB_ERR);
}

CString CZelComboBox::GetLBText(int index) const {
    return IsValidIndex(index) ? m_items[static_cast<size_t>(index)].text : CString();
}

int CZelComboBox::GetLBTextLen(int index) const {
    return IsValidIndex(index) ? m_items[static_cast<size_t>(index)].text.GetLength() : static_cast<int>(CB_ERR);
}

DWORD_PTR CZelComboBox::GetItemData(int index) const {
    return IsValidIndex(index) ? m_items[static_cast<size_t>(index)].data : static_cast<DWORD_PTR>(CB_ERR);
}

int CZelComboBox::SetItemData(int index, DWORD_PTR data) {
    if (!IsValidIndex(index)) return static_cast<int>(CB_ERR);
    m_items[static_cast<size_t>(index)].data = data;
    return static_cast<int>(CB_OKAY);
}

COLORREF CZelComboBox::GetItemColor(int index) const {
    return IsValidIndex(index) ? m_items[static_cast<size_t>(index)].color : kDefaultColor;
}

int CZelComboBox::SetItemColor(int index, COLORREF color) {
    if (!IsValidIndex(index)) return static_cast<int>(CB_ERR);
    m_items[static_cast<size_t>(index)].color = color;
    if (m_list.GetSafeHwnd() != nullptr) m_list.Invalidate();
    return static_cast<int>(CB_OKAY);
}

CZelEdit* CZelComboBox::GetEditCtrl() { return m_edit.GetSafeHwnd() != nullptr ? &m_edit : nullptr; }

int CZelComboBox::GetItemHeight(int index) const {
    if (index < -1) return static_cast<int>(CB_ERR);
    // Index -1 is the field; every index from 0 shares the one list item height. Zero means unset
    // and falls back to the font's height.
    int set = index == -1 ? m_fieldHeight : m_listItemHeight;
    return set > 0 ? set : m_fontItemHeight;
}

int CZelComboBox::SetItemHeight(int index, int height) {
    constexpr int kMaxItemHeight = 255;
    // A new field height resizes the closed combo box at once; a new list item height is only
    // stored.
    if (index < -1 || height <= 0 || height > kMaxItemHeight) return static_cast<int>(CB_ERR);
    if (index == -1) {
        m_fieldHeight = height;
        FitClosedHeight();
    } else {
        m_listItemHeight = height;
    }
    return static_cast<int>(CB_OKAY);
}

void CZelComboBox::GetDroppedControlRect(LPRECT rect) const {
    if (rect == nullptr) return;
    GetWindowRect(rect);
    // A CBS_SIMPLE combo box reports its plain window rect.
    if (HasDropDownStyle()) rect->bottom = rect->top + m_droppedHeight;
}

BOOL CZelComboBox::LimitText(int limit) {
    if (m_edit.GetSafeHwnd() == nullptr) return FALSE;
    // A negative limit is passed on as 0.
    m_edit.SetLimitText(static_cast<UINT>(std::max(limit, 0)));
    return TRUE;
}

void CZelComboBox::ShowDropDown(BOOL show) {
    // The low two style bits are the combo box kind; CBS_SIMPLE has no drop-down to open or close.
    if (m_hWnd == nullptr || (GetStyle() & 0x3) == CBS_SIMPLE) return;
    if (show && !GetDroppedState()) {
        // The parent may still fill the list when it learns it opens.
        NotifyParent(CBN_DROPDOWN);
        // The window is checked again because the parent's CBN_DROPDOWN handler can destroy the
        // combo box.
        if (m_hWnd != nullptr) m_list.Open(this);
    } else if (!show && GetDroppedState()) {
        // The list closes before CBN_CLOSEUP, so the parent sees the closed state.
        m_list.Close();
        NotifyParent(CBN_CLOSEUP);
    }
}

// The dropped state is just whether the list window exists.
BOOL CZelComboBox::GetDroppedState() const { return m_list.GetSafeHwnd() != nullptr ? TRUE : FALSE; }

CZelComboList* CZelComboBox::GetDropDownList() { return GetDroppedState() ? &m_list : nullptr; }

void CZelComboBox::PickItem(int index) {
    if (!IsValidIndex(index)) {
        ShowDropDown(FALSE);
        return;
    }
    // Compared before SetCurSel changes the selection. The order is CBN_SELENDOK, then CBN_CLOSEUP
    // from closing, then CBN_SELCHANGE.
    bool changed = index != m_selection;
    SetCurSel(index);
    NotifyParent(CBN_SELENDOK);
    ShowDropDown(FALSE);
    if (changed) NotifyParent(CBN_SELCHANGE);
}

void CZelComboBox::OnClicked() { ShowDropDown(!GetDroppedState()); }

COLORREF CZelComboBox::DrawColorOf(int index) const {
    const COLORREF color = GetItemColor(index);
    return color == kDefaultColor ? GetTextColor() : color;
}

RECT CZelComboBox::ArrowButtonRect() const {
    const RECT field = EditFieldRect();
    // CBS_SIMPLE gets a zero-width rect, which painting skips.
    if (!HasDropDownStyle()) return RECT{field.right, field.top, field.right, field.bottom};
    RECT client{};
    GetClientRect(&client);
    // A square as wide as the field is high, at the client's right, inset a pixel: a 21-pixel
    // field in a 100-wide client gives left 80, right 99.
    const LONG width = field.bottom - field.top;
    return RECT{std::max(client.left, client.right - width) + 1, field.top + 1, client.right - 1, field.bottom - 1};
}

void CZelComboBox::OnPaintControl(HDC dc, const RECT& client) {
    const RECT field{client.left, client.top, client.right, EditFieldRect().bottom};
    const bool enabled = IsWindowEnabled() != FALSE;
    CZelFacePainter::Fill(dc, field, enabled ? CZelFacePainter::kWindow : CZelFacePainter::kFace);
    CZelFacePainter::Frame(dc, field, CZelFacePainter::kFrame);
    const RECT button = ArrowButtonRect();
    if (button.right > button.left) {
        CZelFacePainter::Edge3D(dc, button, GetDroppedState() != FALSE);
        CZelFacePainter::DownArrow(dc, button, enabled ? CZelFacePainter::kText : CZelFacePainter::kGrayText);
    }
    // Editable styles show their text through the edit field, so only a drop-down list with a
    // selection draws text, clipped at the arrow button.
    if (HasEditStyle() || m_selection < 0) return;
    RECT text{field.left + kFieldEdge, field.top, button.left, field.bottom};
    CZelFacePainter::Text(dc, GetLBText(m_selection), text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX,
                          enabled ? DrawColorOf(m_selection) : CZelFacePainter::kGrayText);
}

bool CZelComboBox::HasEditStyle() const {
    DWORD kind = GetStyle() & 0x3;
    return kind == CBS_SIMPLE || kind == CBS_DROPDOWN;
}

bool CZelComboBox::HasDropDownStyle() const {
    DWORD kind = GetStyle() & 0x3;
    return kind == CBS_DROPDOWN || kind == CBS_DROPDOWNLIST;
}

int CZelComboBox::MeasureItemHeight(HFONT font) {
    constexpr int kPadding = 2;
    constexpr int kFallback = 16;
    // A memory DC measures the font; without a font the DC's default font is measured, and 16 is
    // used when the DC or the metrics fail. A tmHeight of 13 gives 15.
    HDC dc = ::CreateCompatibleDC(nullptr);
    if (dc == nullptr) return kFallback;
    HGDIOBJ previous = font != nullptr ? ::SelectObject(dc, font) : nullptr;
    TEXTMETRIC metrics{};
    int height = ::GetTextMetrics(dc, &metrics) ? static_cast<int>(metrics.tmHeight) + kPadding : kFallback;
    if (previous != nullptr) ::SelectObject(dc, previous);
    ::DeleteDC(dc);
    return height;
}

// An item height of 15 gives 21.
int CZelComboBox::ClosedHeight() const { return GetItemHeight(-1) + 2 * kFieldEdge; }

void CZelComboBox::FitClosedHeight() {
    if (m_hWnd == nullptr) return;
    if (HasDropDownStyle()) {
        RECT rect{};
        GetWindowRect(&rect);
        // Sized from within: the dropped height stays.
        SetWindowPos(nullptr, 0, 0, rect.right - rect.left, ClosedHeight(),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING);
    }
    LayoutEditField();
}

RECT CZelComboBox::EditFieldRect() const {
    RECT client{};
    GetClientRect(&client);
    // The field is clipped to the client. Only CBS_DROPDOWN reserves the square button width,
    // never past the left edge; a drop-down list's button is drawn over the field instead.
    const LONG bottom = std::min<LONG>(client.bottom, client.top + ClosedHeight());
    const LONG buttonWidth = (GetStyle() & 0x3) == CBS_DROPDOWN ? bottom - client.top : 0;
    return RECT{client.left, client.top, std::max(client.left, client.right - buttonWidth), bottom};
}

void CZelComboBox::LayoutEditField() {
    if (m_edit.GetSafeHwnd() == nullptr) return;
    const RECT rect = EditFieldRect();
    m_edit.MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

void CZelComboBox::OnWindowPosChanging(WINDOWPOS* pos) {
    // Moves without SWP_NOSIZE and CBS_SIMPLE combo boxes keep their size. Otherwise the requested
    // height, negative taken as 0, becomes the dropped height and the window stays closed height.
    if (pos == nullptr || (pos->flags & SWP_NOSIZE) || !HasDropDownStyle()) return;
    m_droppedHeight = std::max(pos->cy, 0);
    pos->cy = ClosedHeight();
}

int CZelComboBox::SortedPosition(LPCSTR text) const {
    auto after = std::find_if(m_items.begin(), m_items.end(),
                              [text](const Item& item) { return item.text.CompareNoCase(text) > 0; });
    return static_cast<int>(after - m_items.begin());
}

void CZelComboBox::ShowSelectionText() {
    if (m_hWnd == nullptr) return;
    // No selection gives empty text.
    CString text = GetLBText(m_selection);
    if (m_edit.GetSafeHwnd() != nullptr) {
        // The flag keeps the edit field's EN_CHANGE from becoming CBN_EDITCHANGE. A drop-down list
        // stores the text through the base directly, so TextMessage does not search the items for
        // it again.
        m_showingText = true;
        m_edit.SetWindowText(text);
        m_showingText = false;
    } else {
        CZelControlWnd::WindowProc(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.GetString()));
    }
    Invalidate();
}

void CZelComboBox::MoveSelection(int step) {
    if (m_items.empty()) return;
    // With no selection either arrow selects item 0; otherwise the move stops at the ends, and no
    // CBN_SELCHANGE is sent when it did not move.
    int target = m_selection < 0 ? 0 : std::clamp(m_selection + step, 0, GetCount() - 1);
    if (target == m_selection) return;
    SetCurSel(target);
    NotifyParent(CBN_SELCHANGE);
}

LRESULT CZelComboBox::OnChildCommand(WPARAM wParam, LPARAM lParam) {
    // Commands from any other child are answered 0 and not passed on.
    if (reinterpret_cast<HWND>(lParam) != m_edit.GetSafeHwnd() || m_edit.GetSafeHwnd() == nullptr) return 0;
    switch (HIWORD(wParam)) {
        case EN_CHANGE:
            if (!m_showingText) NotifyParent(CBN_EDITCHANGE);
            break;
        case EN_SETFOCUS:
            NotifyParent(CBN_SETFOCUS);
            break;
        case EN_KILLFOCUS:
            NotifyParent(CBN_KILLFOCUS);
            break;
        default:
            break;
    }
    return 0;
}

BOOL CZelComboBox::CreateEditField() {
    // A drop-down list has no edit field, and that counts as success; failure makes WM_CREATE
    // return -1 and creation fails.
    if (!HasEditStyle()) return TRUE;
    DWORD style = WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL;
    if (!m_edit.Create(style, EditFieldRect(), this, kEditId)) return FALSE;
    // The arrow keys choose items while the user types.
    m_edit.SetArrowKeyTarget(m_hWnd);
    return TRUE;
}

LRESULT CZelComboBox::TextMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_edit.GetSafeHwnd() != nullptr) {
        // Text the program sets is no edit by the user.
        m_showingText = message == WM_SETTEXT;
        LRESULT result = m_edit.SendMessage(message, wParam, lParam);
        m_showingText = false;
        return result;
    }
    // A drop-down list answers WM_GETTEXT and WM_GETTEXTLENGTH from the base window text that
    // ShowSelectionText keeps.
    if (message != WM_SETTEXT) return CZelControlWnd::WindowProc(message, wParam, lParam);
    // A drop-down list shows only its items: the text selects the item.
    int index = FindStringExact(-1, reinterpret_cast<LPCSTR>(lParam));
    SetCurSel(index);
    // Text matching no item clears the selection and gives CB_ERR.
    return index >= 0 ? TRUE : CB_ERR;
}

LRESULT CZelComboBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Converted through INT_PTR, so a wParam of -1 stays -1 as an index.
    const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    const auto text = reinterpret_cast<LPCSTR>(lParam);
    switch (message) {
        case WM_CREATE: {
            // The height given is the height dropped down.
            const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
            // The dropped height and the font height are set before FitClosedHeight uses them.
            m_droppedHeight = create != nullptr ? std::max(create->cy, 0) : 0;
            m_fontItemHeight = MeasureItemHeight(GetFont());
            FitClosedHeight();
            if (!CreateEditField()) return -1;
            break;
        }
        case WM_WINDOWPOSCHANGING:
            OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(lParam));
            break;
        case WM_SIZE:
            LayoutEditField();
            break;
        case WM_DESTROY:
            m_list.Close();
            break;
        case WM_SETFONT: {
            // The edit field gets the font too; the height is measured after the base stores it,
            // so GetFont returns the new font.
            if (m_edit.GetSafeHwnd() != nullptr) m_edit.SendMessage(WM_SETFONT, wParam, lParam);
            LRESULT result = CZelControlWnd::WindowProc(message, wParam, lParam);
            m_fontItemHeight = MeasureItemHeight(GetFont());
            FitClosedHeight();
            return result;
        }
        case WM_SETTEXT:
        case WM_GETTEXT:
        case WM_GETTEXTLENGTH:
            return TextMessage(message, wParam, lParam);
        case WM_COMMAND:
            return OnChildCommand(wParam, lParam);
        case WM_KEYDOWN:
            // Every key is consumed here, not only the four handled.
            if (wParam == static_cast<WPARAM>(VK_DOWN)) MoveSelection(1);
            else if (wParam == static_cast<WPARAM>(VK_UP)) MoveSelection(-1);
            else if (wParam == static_cast<WPARAM>(VK_RETURN) || wParam == static_cast<WPARAM>(VK_ESCAPE))
                ShowDropDown(FALSE);
            return 0;
        case CB_ADDSTRING:
            return text == nullptr ? CB_ERR : AddString(text);
        case CB_INSERTSTRING:
            return text == nullptr ? CB_ERR : InsertString(index, text);
        case CB_DELETESTRING:
            return DeleteString(index);
        case CB_RESETCONTENT:
            ResetContent();
            return CB_OKAY;
        case CB_GETCOUNT:
            return GetCount();
        case CB_GETCURSEL:
            return GetCurSel();
        case CB_SETCURSEL:
            return SetCurSel(index);
        case CB_GETLBTEXTLEN:
            return GetLBTextLen(index);
        case CB_GETLBTEXT: {
            // The buffer must hold CB_GETLBTEXTLEN bytes and the zero.
            if (!IsValidIndex(index) || lParam == 0) return CB_ERR;
            const CString& item = m_items[static_cast<size_t>(index)].text;
            std::memcpy(reinterpret_cast<char*>(lParam), item.GetString(), static_cast<size_t>(item.GetLength()) + 1);
            return item.GetLength();
        }
        case CB_FINDSTRINGEXACT:
            return FindStringExact(index, text);
        case CB_GETITEMDATA:
            return static_cast<LRESULT>(GetItemData(index));
        case CB_SETITEMDATA:
            return SetItemData(index, static_cast<DWORD_PTR>(lParam));
        case CB_LIMITTEXT:
            // The limit comes from wParam; the result is TRUE or FALSE.
            return LimitText(index);
        case CB_SHOWDROPDOWN:
            ShowDropDown(static_cast<BOOL>(wParam));
            return TRUE;
        case CB_GETDROPPEDSTATE:
            return GetDroppedState();
        case CB_GETITEMHEIGHT:
            return GetItemHeight(index);
        case CB_SETITEMHEIGHT:
            return SetItemHeight(index, static_cast<int>(lParam));
        case CB_GETDROPPEDCONTROLRECT:
            if (lParam == 0) return FALSE;
            GetDroppedControlRect(reinterpret_cast<LPRECT>(lParam));
            return TRUE;
        case WM_SETFOCUS:
            // An editable combo box types into its edit field.
            if (m_edit.GetSafeHwnd() != nullptr) m_edit.SetFocus();
            break;
        case WM_KILLFOCUS:
            // wParam is the window that gets the focus; focus moving into the combo box's own edit
            // field keeps the list open.
            if (reinterpret_cast<HWND>(wParam) != m_edit.GetSafeHwnd()) ShowDropDown(FALSE);
            break;
        default:
            break;
    }
    return CZelControlWnd::WindowProc(message, wParam, lParam);
}

/*
 * Single-line edit control that keeps its text as the window text and its selection as byte
 * offsets m_anchor and m_caret. WM_CHAR goes to OnChar, which holds a lead byte until its partner
 * arrives and filters the character by style. Type then checks the text limit, and ReplaceText
 * stores the text through the base class's WM_SETTEXT. A WM_SETTEXT from outside resets the
 * modified flag, the pending lead byte and the selection. CharStart and CharLengthCP949 keep
 * offsets on character boundaries. For ES_PASSWORD, painting maps byte offsets into the masked
 * text.
 */
#include "controls/CZelEdit.h"

#include <algorithm>

#include "controls/CZelFacePainter.h"
#include "platform/CodePage.h"

IMPLEMENT_DYNAMIC(CZelEdit, CZelControlWnd)

namespace {

// One '*' per character (a double-byte character is one).
CString Masked(const CString& text) {
    std::string masked;
    const char* end = text.GetString() + text.GetLength();
    for (const char* p = text.GetString(); p < end; p += CharLengthCP949(p, end)) masked += '*';
    return CString(masked);
}

}  // namespace

BOOL CZelEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(0, style, rect, parent, id);
}

// A limit of 0 stands for kMaximumLimit, so GetLimitText never returns 0.
void CZelEdit::SetLimitText(UINT limit) { m_limit = limit == 0 ? kMaximumLimit : limit; }

LRESULT CZelEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETTEXT: {
            // The base class stores the text first, so GetWindowTextLength already sees the new
            // length.
            LRESULT result = CZelControlWnd::WindowProc(message, wParam, lParam);
            // A half-typed lead byte must not pair with the next byte after the text has been
            // replaced.
            m_leadByte = 0;
            m_modified = false;
            m_caret = m_anchor = GetWindowTextLength();
            Invalidate();
            NotifyParent(EN_CHANGE);
            return result;
        }
        case WM_CHAR:
            // Only the low byte of the character code is used.
            OnChar(static_cast<BYTE>(wParam));
            return 0;
        case WM_KEYDOWN:
            // Up and down go to the target, and its result is returned. Every other key falls
            // through to the base class.
            if (m_arrowKeyTarget != nullptr &&
                (wParam == static_cast<WPARAM>(VK_UP) || wParam == static_cast<WPARAM>(VK_DOWN)))
                return ::SendMessage(m_arrowKeyTarget, message, wParam, lParam);
            break;
        case EM_LIMITTEXT:
            SetLimitText(static_cast<UINT>(wParam));
            return 0;
        case EM_GETLIMITTEXT:
            return static_cast<LRESULT>(m_limit);
        case EM_GETMODIFY:
            return GetModify();
        case EM_SETMODIFY:
            SetModify(static_cast<BOOL>(wParam));
            return 0;
        case EM_SETSEL:
            // The cast through INT_PTR keeps a start of -1 negative.
            SetSel(static_cast<int>(static_cast<INT_PTR>(wParam)), static_cast<int>(lParam));
            return 0;
        case EM_GETSEL: {
            int start = 0;
            int end = 0;
            GetSel(start, end);
            if (wParam != 0) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(start);
            if (lParam != 0) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(end);
            // The return value packs both offsets into 16-bit halves, while the out pointers
            // receive them in full.
            return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end)));
        }
        case EM_REPLACESEL:
            ReplaceSel(reinterpret_cast<LPCSTR>(lParam));
            return 0;
        case EM_SETREADONLY:
            // A nonzero wParam adds ES_READONLY, and zero removes it.
            ModifyStyle(wParam ? 0 : ES_READONLY, wParam ? ES_READONLY : 0);
            return TRUE;
        case WM_LBUTTONDOWN:
            SetFocus();
            break;
        case WM_SETFOCUS:
            Invalidate();  // the caret shows
            NotifyParent(EN_SETFOCUS);
            break;
        case WM_KILLFOCUS:
            // The repaint removes the caret, which is drawn only while the control has the focus.
            Invalidate();
            NotifyParent(EN_KILLFOCUS);
            break;
        default:
            break;
    }
    return CZelControlWnd::WindowProc(message, wParam, lParam);
}

void CZelEdit::OnPaintControl(HDC dc, const RECT& client) {
    CZelFacePainter::Fill(dc, client, CZelFacePainter::kWindow);
    CString text;
    GetWindowText(text);
    const CString shown = DisplayText(text);
    TEXTMETRIC metrics{};
    // Without font metrics only the white field is painted.
    if (!::GetTextMetrics(dc, &metrics)) return;
    // This measures the first `bytes` bytes of the shown text. A count of 0 gives 0 without
    // calling GDI.
    auto widthOf = [&](int bytes) {
        SIZE size{};
        if (bytes > 0) ::GetTextExtentPoint32(dc, shown, bytes, &size);
        return static_cast<LONG>(size.cx);
    };
    const LONG textWidth = widthOf(shown.GetLength());
    LONG x = client.left + kMargin;
    // Example: a client from 0 to 100 and text 40 wide give x 58 with ES_RIGHT and x 30 with
    // ES_CENTER.
    if (GetStyle() & ES_RIGHT) x = client.right - kMargin - textWidth;
    else if (GetStyle() & ES_CENTER) x = client.left + (client.right - client.left - textWidth) / 2;
    const LONG top = client.top + (client.bottom - client.top - metrics.tmHeight) / 2;
    // The line reaches at least to the client's right edge.
    const RECT line{x, top, std::max(x + textWidth, client.right), top + metrics.tmHeight};
    const UINT format = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX;
    CZelFacePainter::Text(dc, shown, line, format, GetTextColor());

    int start = 0;
    int end = 0;
    GetSel(start, end);
    // The selected part is drawn again over the plain text, on the highlight colour.
    if (end > start) {
        // The byte offsets become offsets into the shown text, which differ only for ES_PASSWORD.
        const int first = DisplayOffset(text, start);
        const int last = DisplayOffset(text, end);
        const RECT selected{x + widthOf(first), top, x + widthOf(last), top + metrics.tmHeight};
        CZelFacePainter::Fill(dc, selected, CZelFacePainter::kHighlight);
        CZelFacePainter::Text(dc, shown.Mid(first, last - first), selected, format, CZelFacePainter::kHighlightText);
    }
    if (::GetFocus() == m_hWnd) {
        // The caret sits at m_caret, which can be either end of the selection.
        const LONG caretX = x + widthOf(DisplayOffset(text, m_caret));
        CZelFacePainter::Fill(dc, RECT{caretX, top, caretX + 1, top + metrics.tmHeight}, GetTextColor());
    }
}

CString CZelEdit::DisplayText(const CString& text) const {
    return (GetStyle() & ES_PASSWORD) ? Masked(text) : text;
}

int CZelEdit::DisplayOffset(const CString& text, int offset) const {
    if (!(GetStyle() & ES_PASSWORD)) return offset;
    // Example: with one double-byte character followed by "ab", offset 3 covers the character and
    // "a", giving 2.
    return Masked(text.Left(offset)).GetLength();
}

int CZelEdit::CharStart(const CString& text, int offset) {
    const char* begin = text.GetString();
    const char* end = begin + text.GetLength();
    const char* p = begin;
    while (p < end) {
        const char* next = p + CharLengthCP949(p, end);
        // The walk stops before the character that would pass `offset`. Example: with a
        // double-byte character at bytes 0 and 1 and then "a", offset 1 gives 0 and offset 2 gives
        // 2. An offset past the end gives the length.
        if (next - begin > offset) break;
        p = next;
    }
    return static_cast<int>(p - begin);
}

void CZelEdit::SetSel(int start, int end) {
    CString text;
    GetWindowText(text);
    const int length = text.GetLength();
    if (start < 0) {
        // The clamp and the alignment keep the caret inside the text and on a character start.
        m_anchor = m_caret = CharStart(text, std::min(m_caret, length));  // no selection; the caret stays
    } else {
        start = std::min(start, length);
        if (end < 0 || end > length) end = length;
        // A double-byte character is selected whole or not at all.
        const int low = CharStart(text, std::min(start, end));
        int high = CharStart(text, std::max(start, end));
        // An end that falls inside a character is rounded up past it. Example: with a double-byte
        // character at 0 and 1, SetSel(0,1) gives high 2.
        if (high < std::max(start, end)) high += CharLengthCP949(text.GetString() + high, text.GetString() + length);
        // When start > end the caret goes to the low side, so the selection runs backwards.
        m_anchor = start <= end ? low : high;
        m_caret = start <= end ? high : low;
    }
    if (m_hWnd != nullptr) Invalidate();
}

void CZelEdit::GetSel(int& start, int& end) const {
    start = std::min(m_anchor, m_caret);
    end = std::max(m_anchor, m_caret);
}

void CZelEdit::ReplaceSel(LPCSTR replacement) {
    if (replacement == nullptr) return;
    CString text;
    GetWindowText(text);
    int start = 0;
    int end = 0;
    GetSel(start, end);
    const CString inserted(replacement);
    // The limit is not checked here. The caret ends up just after the inserted text.
    ReplaceText(text.Left(start) + inserted + text.Mid(end), start + inserted.GetLength());
}

bool CZelEdit::AcceptsTyping(BYTE ch) const {
    DWORD style = GetStyle();
    if (style & ES_READONLY) return false;
    if ((style & ES_NUMBER) && (ch < '0' || ch > '9')) return false;
    return true;
}

void CZelEdit::OnChar(BYTE ch) {
    // Backspace drops a pending lead byte instead of pairing it.
    if (ch == VK_BACK) {
        m_leadByte = 0;
        if (!(GetStyle() & ES_READONLY)) Backspace();
        return;
    }
    if (m_leadByte != 0) {
        const char pair[2] = {static_cast<char>(m_leadByte), static_cast<char>(ch)};
        m_leadByte = 0;
        // A zero second byte discards the pair.
        if (ch != 0) Type(pair, 2);
        return;
    }
    // Control codes below 0x20 are dropped. Under ES_NUMBER a lead byte is refused as well,
    // because it is not a digit.
    if (ch < 0x20 || !AcceptsTyping(ch)) return;
    if (IsDBCSLeadByte(ch)) {
        m_leadByte = ch;
        return;
    }
    const char single = static_cast<char>(ch);
    Type(&single, 1);
}

void CZelEdit::Backspace() {
    CString text;
    GetWindowText(text);
    int start = 0;
    int end = 0;
    GetSel(start, end);
    if (start == end) {
        if (start == 0) return;
        // This moves back over the whole previous character. Example: a double-byte character at 0
        // and 1 with the caret at 2 gives start 0, and both bytes go.
        start = CharStart(text, start - 1);
    }
    ReplaceText(text.Left(start) + text.Mid(end), start);
}

void CZelEdit::Type(const char* bytes, int length) {
    CString text;
    GetWindowText(text);
    int start = 0;
    int end = 0;
    GetSel(start, end);
    // The count is in 64 bits, so adding `length` cannot wrap around. Example: limit 5, 5 bytes of
    // text and 2 bytes selected leave 3 kept, so a two-byte character still fits.
    const ULONGLONG kept = static_cast<ULONGLONG>(text.GetLength()) - static_cast<ULONGLONG>(end - start);
    if (kept + static_cast<ULONGLONG>(length) > m_limit) {
        NotifyParent(EN_MAXTEXT);
        return;
    }
    ReplaceText(text.Left(start) + CString(bytes, length) + text.Mid(end), start + length);
}

void CZelEdit::ReplaceText(const CString& text, int caret) {
    // Stored directly: a typed change marks the text modified, which a
    // WM_SETTEXT from outside clears.
    m_modified = true;
    // This calls the base class directly and skips this class's WM_SETTEXT case, which would clear
    // m_modified and move the caret to the end.
    CZelControlWnd::WindowProc(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.GetString()));
    m_anchor = m_caret = caret;
    Invalidate();
    NotifyParent(EN_CHANGE);
}

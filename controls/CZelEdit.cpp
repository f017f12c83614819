#include "controls/CZelEdit.h"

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

void CZelEdit::SetLimitText(UINT limit) { m_limit = limit == 0 ? kMaximumLimit : limit; }

LRESULT CZelEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETTEXT: {
            LRESULT result = CZelControlWnd::WindowProc(message, wParam, lParam);
            m_leadByte = 0;
            m_modified = false;
            Invalidate();
            NotifyParent(EN_CHANGE);
            return result;
        }
        case WM_CHAR:
            OnChar(static_cast<BYTE>(wParam));
            return 0;
        case WM_KEYDOWN:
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
        case EM_SETREADONLY:
            ModifyStyle(wParam ? 0 : ES_READONLY, wParam ? ES_READONLY : 0);
            return TRUE;
        case WM_LBUTTONDOWN:
            SetFocus();
            break;
        case WM_SETFOCUS:
            NotifyParent(EN_SETFOCUS);
            break;
        case WM_KILLFOCUS:
            NotifyParent(EN_KILLFOCUS);
            break;
        default:
            break;
    }
    return CZelControlWnd::WindowProc(message, wParam, lParam);
}

void CZelEdit::OnPaintControl(HDC dc, const RECT& client) {
    CString text;
    GetWindowText(text);
    if (GetStyle() & ES_PASSWORD) text = Masked(text);
    RECT area = client;
    UINT align = (GetStyle() & ES_RIGHT) ? DT_RIGHT : (GetStyle() & ES_CENTER) ? DT_CENTER : DT_LEFT;
    ::DrawText(dc, text, -1, &area, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

bool CZelEdit::AcceptsTyping(BYTE ch) const {
    DWORD style = GetStyle();
    if (style & ES_READONLY) return false;
    if ((style & ES_NUMBER) && (ch < '0' || ch > '9')) return false;
    return true;
}

void CZelEdit::OnChar(BYTE ch) {
    if (ch == VK_BACK) {
        m_leadByte = 0;
        if (!(GetStyle() & ES_READONLY)) Backspace();
        return;
    }
    if (m_leadByte != 0) {
        const char pair[2] = {static_cast<char>(m_leadByte), static_cast<char>(ch)};
        m_leadByte = 0;
        if (ch != 0) Append(pair, 2);
        return;
    }
    if (ch < 0x20 || !AcceptsTyping(ch)) return;
    if (IsDBCSLeadByte(ch)) {
        m_leadByte = ch;
        return;
    }
    const char single = static_cast<char>(ch);
    Append(&single, 1);
}

void CZelEdit::Backspace() {
    CString text;
    GetWindowText(text);
    if (text.IsEmpty()) return;
    // Step through the characters to find where the last one starts.
    const char* begin = text.GetString();
    const char* end = begin + text.GetLength();
    const char* last = begin;
    for (const char* p = begin; p < end; p += CharLengthCP949(p, end)) last = p;
    ReplaceText(text.Left(static_cast<int>(last - begin)));
}

void CZelEdit::Append(const char* bytes, int length) {
    CString text;
    GetWindowText(text);
    if (static_cast<ULONGLONG>(text.GetLength()) + static_cast<ULONGLONG>(length) > m_limit) {
        NotifyParent(EN_MAXTEXT);
        return;
    }
    ReplaceText(text + CString(bytes, length));
}

void CZelEdit::ReplaceText(const CString& text) {
    // Stored directly: a typed change marks the text modified, which a
    // WM_SETTEXT from outside clears.
    m_modified = true;
    CZelControlWnd::WindowProc(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.GetString()));
    Invalidate();
    NotifyParent(EN_CHANGE);
}

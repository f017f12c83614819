/*
 * Turns the window text into the string that is drawn, putting commas between groups of three
 * digits when grouping is on.
 */
#include "controls/CZelNumberDraw.h"

#include <string>

IMPLEMENT_DYNAMIC(CZelNumberDraw, CZelTextDraw)

void CZelNumberDraw::SetNumber(long long number) {
    if (m_hWnd != nullptr) SetWindowText(std::to_string(number).c_str());
}

void CZelNumberDraw::SetGrouping(bool grouping) {
    m_grouping = grouping;
    if (m_hWnd != nullptr) Invalidate();
}

CString CZelNumberDraw::Format(const char* text, bool grouping) {
    const std::string source = text == nullptr ? "" : text;
    // One leading sign is kept apart; "-" alone or "12a" is returned unchanged.
    const size_t digitsAt = !source.empty() && (source[0] == '-' || source[0] == '+') ? 1 : 0;
    const std::string digits = source.substr(digitsAt);
    if (!grouping || digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        return CString(source.c_str());
    std::string grouped = source.substr(0, digitsAt);
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits from it to the end,
        // so "+1234" becomes "+1,234".
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return CString(grouped.c_str());
}

CString CZelNumberDraw::GetDrawnText() const {
    CString text;
    GetWindowText(text);
    return Format(text, m_grouping);
}

/*
 * Parse clears the output variant, then splits the option text at '|' into KEY=value pieces and
 * stores each as a child: a whole number as a number, anything else as text, with ReadWholeNumber
 * deciding which.
 */
#include "host/lobby/RoomOptionText.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

bool ReadWholeNumber(const CString& text, LONG& value) {
    const char* start = text.GetString();
    bool digitFirst = (*start >= '0' && *start <= '9') || (*start == '-' && start[1] >= '0' && start[1] <= '9');
    if (!digitFirst) return false;
    char* end = nullptr;
    errno = 0;
    long long number = std::strtoll(start, &end, 10);
    // Only text that is a decimal number in full and within the 32-bit range counts. "-2" gives
    // -2, while "x", "12a", "" and "2147483648" stay text.
    if (errno == ERANGE || *end != '\0' || number < INT_MIN || number > INT_MAX) return false;
    value = static_cast<LONG>(number);
    return true;
}

}  // namespace

void RoomOptionText::Parse(const char* text, CZelVariant& out) {
    CString options(text);  // a copy: `text` may belong to `out`
    out.RemoveAllChildren();
    int start = 0;
    while (start < options.GetLength()) {
        int bar = options.Find('|', start);
        if (bar < 0) bar = options.GetLength();
        CString piece = options.Mid(start, bar - start);
        start = bar + 1;
        int equals = piece.Find('=');
        // Skips pieces with no '=' (Find gives -1) and pieces with an empty keyword ('=' at
        // position 0).
        if (equals <= 0) continue;
        CString value = piece.Mid(equals + 1);
        CZelVariant* option = out.Child(piece.Left(equals));
        LONG number = 0;
        if (ReadWholeNumber(value, number)) option->SetNumber(number);
        else option->SetString(value);
    }
}

/*
 * Handles make-room titles as 8-bit text in code page 949. The blank test skips spaces, tabs and
 * the two-byte full-width blank. The cut advances whole characters with CharLengthCP949, so it
 * never splits a double-byte character. The two index helpers derive a list position from a tick
 * count.
 */
#include "lobby/RoomTitleText.h"

#include <string>

#include "platform/CodePage.h"

// "오로지 매너겜~" in code page 949.
const char* const kDefaultRoomTitleSuggestion = "\xBF\xC0\xB7\xCE\xC1\xF6 \xB8\xC5\xB3\xCA\xB0\xD7~";

bool IsBlankRoomTitle(const char* title) {
    if (title == nullptr) return true;
    for (const char* p = title; *p != '\0';) {
        if (*p == ' ' || *p == '\t') {
            ++p;
        } else if (static_cast<BYTE>(p[0]) == 0xA1 && static_cast<BYTE>(p[1]) == 0xA1) {
            p += 2;
        } else {
            return false;
        }
    }
    return true;
}

CString CutRoomTitle(const char* title, int maxBytes) {
    if (title == nullptr || maxBytes <= 0) return CString();
    const std::string text(title);
    const char* const begin = text.c_str();
    const char* const end = begin + text.size();
    const char* p = begin;
    while (p < end) {
        int length = CharLengthCP949(p, end);
        // With maxBytes 15, if 14 bytes have been taken and the next character is two bytes long,
        // 16 > 15 and the cut stops at 14.
        if (p - begin + length > maxBytes) break;
        p += length;
    }
    return CString(begin, static_cast<int>(p - begin));
}

int InitialTitleIndex(DWORD tick, int itemCount) {
    if (itemCount <= 0) return -1;
    if (itemCount == 1) return 0;
    // A tick of 10 with 4 items gives 10 % 3 = 1.
    return static_cast<int>(tick % static_cast<DWORD>(itemCount - 1));
}

int SuggestionIndex(DWORD tick, int itemCount) {
    if (itemCount <= 0) return -1;
    int index = static_cast<int>(tick % static_cast<DWORD>(itemCount));
    // A tick of 8 with 4 items gives 0, which becomes 1.
    if (index == 0) index = 1;
    // With one item that is past the end: no item then.
    return index < itemCount ? index : -1;
}

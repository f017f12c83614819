/*
 * Steps through code page 949 text one whole character at a time. Next asks CharLengthCP949 for
 * the length of the character at an offset, bounded by the view's end, so a lead byte at the last
 * position counts alone. CharCount and CharAt each walk from offset 0.
 */
#include "net/MbcsText.h"

#include <cstring>

#include "platform/CodePage.h"

namespace {

// A null or empty text points here, so Data never answers null.
const char kEmpty[] = "";

}  // namespace

MbcsText::MbcsText(const char* text)
    : m_text(text != nullptr ? text : kEmpty), m_length(static_cast<int>(std::strlen(m_text))) {}

MbcsText::MbcsText(const char* text, int length)
    : m_text(text != nullptr && length > 0 ? text : kEmpty), m_length(text != nullptr && length > 0 ? length : 0) {}

int MbcsText::CharLengthAt(int offset) const {
    if (offset < 0 || offset >= m_length) return 0;
    return CharLengthCP949(m_text + offset, m_text + m_length);
}

int MbcsText::Next(int offset) const {
    if (offset < 0) return 0;
    if (offset >= m_length) return m_length;
    return offset + CharLengthAt(offset);
}

int MbcsText::CharCount() const {
    int count = 0;
    for (int offset = 0; offset < m_length; offset = Next(offset)) ++count;
    return count;
}

CString MbcsText::CharAt(int n) const {
    if (n < 0) return CString();
    int offset = 0;
    // Each call walks n characters from the start. For the bytes 'a', lead, trail, 'b', the
    // offsets go 0, 1, 3, so CharAt(2) is "b".
    for (int index = 0; index < n && offset < m_length; ++index) offset = Next(offset);
    if (offset >= m_length) return CString();
    return CString(m_text + offset, CharLengthAt(offset));
}

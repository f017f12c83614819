// A read-only view of 8-bit text in the system code page (code page 949)
// that steps whole characters: a lead byte 0x81..0xFE and the non-zero byte
// after it inside the view are one character; every other byte is one alone.
#pragma once

#include "platform/CString.h"

class MbcsText {
public:
    // The text up to its terminating zero; null is the empty text.
    explicit MbcsText(const char* text);
    // Exactly `length` bytes, zero bytes included; a negative length or a
    // null text is the empty text.
    MbcsText(const char* text, int length);

    const char* Data() const { return m_text; }
    int ByteLength() const { return m_length; }

    // Length in bytes of the character that starts at byte `offset`
    // (0 at or past the end).
    int CharLengthAt(int offset) const;
    // Byte offset of the character after the one at `offset`; never past
    // the end (the stepping of the platform's CharNext).
    int Next(int offset) const;

    // Number of whole characters.
    int CharCount() const;
    // The n-th character (0-based); empty when n is out of range.
    CString CharAt(int n) const;

private:
    const char* m_text;
    int m_length;
};

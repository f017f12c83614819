// 8-bit string in the system code page (code page 949), with the operations
// of the platform's string class that the code above uses.
#pragma once

#include <cstdarg>
#include <string>

#include "platform/OleAuto.h"

class CString {
public:
    CString() = default;
    CString(const char* text) : m_text(text ? text : "") {}
    CString(const char* text, int length) : m_text(text ? std::string(text, length > 0 ? length : 0) : "") {}
    CString(const std::string& text) : m_text(text) {}
    // Converts UTF-16 to the system code page (null gives an empty string).
    explicit CString(const OLECHAR* wide);
    CString(const OLECHAR* wide, int length);

    operator const char*() const { return m_text.c_str(); }
    const char* GetString() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    // Byte at index; an index outside the text reads as 0 and is not written.
    char GetAt(int index) const { return InRange(index) ? m_text[static_cast<size_t>(index)] : '\0'; }
    void SetAt(int index, char ch) {
        if (InRange(index)) m_text[static_cast<size_t>(index)] = ch;
    }

    // Lower-cases ASCII letters only; both bytes of a double-byte character
    // are stepped over unchanged.
    CString& MakeLower();
    CString& MakeUpper();

    int Compare(const char* other) const;
    int CompareNoCase(const char* other) const;
    // Byte index of the first match at or after start, or -1. Matches begin
    // on character boundaries only (counted from start), so a trail byte of
    // a double-byte character never matches an ASCII letter.
    int Find(const char* sub, int start = 0) const;
    int Find(char ch, int start = 0) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString& Trim();

    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* format, va_list args);

    // Allocates a BSTR holding this text converted to UTF-16 (null on failure).
    BSTR AllocSysString() const;

    CString& operator=(const char* text) {
        m_text = text ? text : "";
        return *this;
    }
    CString& operator+=(const CString& other) {
        m_text += other.m_text;
        return *this;
    }
    CString& operator+=(const char* text) {
        if (text) m_text += text;
        return *this;
    }
    CString& operator+=(char ch) {
        m_text += ch;
        return *this;
    }

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_text + b.m_text); }
    friend CString operator+(const CString& a, const char* b) { return CString(a.m_text + (b ? b : "")); }
    friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.m_text); }
    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const char* b) { return a.m_text == (b ? b : ""); }
    friend bool operator!=(const CString& a, const CString& b) { return a.m_text != b.m_text; }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    friend bool operator<(const CString& a, const CString& b) { return a.m_text < b.m_text; }

private:
    bool InRange(int index) const { return index >= 0 && static_cast<size_t>(index) < m_text.size(); }

    std::string m_text;
};

using CStringA = CString;

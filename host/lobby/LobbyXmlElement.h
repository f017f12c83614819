// Strict reading of one element of a lobby file: attributes are checked
// against the names the element may carry, and numbers must be whole
// decimal numbers within range. Every failure throws a LobbyFileError
// naming the element's line.
#pragma once

#include <initializer_list>
#include <tinyxml.h>

#include "host/lobby/LobbyFileError.h"
#include "platform/CString.h"

class LobbyXmlElement {
public:
    explicit LobbyXmlElement(const TiXmlElement* element) : m_element(element) {}

    const TiXmlElement* Get() const { return m_element; }
    int Line() const { return m_element->Row(); }
    bool Is(const char* name) const;
    [[noreturn]] void Fail(const std::string& message) const;

    // Fails on an attribute not in the list.
    void AllowOnly(std::initializer_list<const char*> names) const;
    bool Has(const char* name) const { return m_element->Attribute(name) != nullptr; }
    CString Text(const char* name, const char* fallback = "") const;
    CString RequiredText(const char* name) const;
    LONG Number(const char* name, LONG fallback) const;
    LONG RequiredNumber(const char* name) const;
    LONGLONG Number64(const char* name, LONGLONG fallback) const;
    LONG Level(const char* name, LONG highest) const;  // 0..highest, 0 when absent
    bool Flag(const char* name) const { return Level(name, 1) != 0; }

private:
    LONGLONG ParseNumber(const char* name, const char* text, LONGLONG low, LONGLONG high) const;

    const TiXmlElement* m_element;
};

/*
 * Reads the attributes of one TinyXML element and turns every problem into a LobbyFileError
 * carrying the element's line and tag, so callers need not check values one by one. Every number
 * passes through ParseNumber, which takes only plain decimal text and checks the range the caller
 * gives.
 */
#include "host/lobby/LobbyXmlElement.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <strings.h>

// Element names compare without regard to letter case; attribute names in AllowOnly compare
// exactly.
bool LobbyXmlElement::Is(const char* name) const { return strcasecmp(m_element->Value(), name) == 0; }

void LobbyXmlElement::Fail(const std::string& message) const {
    throw LobbyFileError{Line(), std::string("<") + m_element->Value() + ">: " + message};
}

// Fails on the first attribute that is not listed; a name listed twice does no harm.
void LobbyXmlElement::AllowOnly(std::initializer_list<const char*> names) const {
    for (const TiXmlAttribute* attribute = m_element->FirstAttribute(); attribute != nullptr;
         attribute = attribute->Next()) {
        bool known = false;
        for (const char* name : names) known = known || std::strcmp(name, attribute->Name()) == 0;
        if (!known) Fail(std::string("unknown attribute \"") + attribute->Name() + "\"");
    }
}

CString LobbyXmlElement::Text(const char* name, const char* fallback) const {
    const char* text = m_element->Attribute(name);
    return CString(text != nullptr ? text : fallback);
}

CString LobbyXmlElement::RequiredText(const char* name) const {
    const char* text = m_element->Attribute(name);
    // An empty value counts as missing.
    if (text == nullptr || *text == '\0') Fail(std::string("attribute \"") + name + "\" is missing");
    return CString(text);
}

LONGLONG LobbyXmlElement::ParseNumber(const char* name, const char* text, LONGLONG low, LONGLONG high) const {
    char* end = nullptr;
    // errno is cleared first so that only an overflow in this call is seen.
    errno = 0;
    long long value = std::strtoll(text, &end, 10);
    // Rejects a leading '+' or space, an empty text and trailing characters, which strtoll alone
    // would accept or skip: " -5" and "5x" fail, "-5" passes.
    bool startsWell = (*text >= '0' && *text <= '9') || (*text == '-' && text[1] >= '0' && text[1] <= '9');
    bool whole = startsWell && end != nullptr && *end == '\0';
    if (!whole || errno == ERANGE || value < low || value > high)
        Fail(std::string("attribute \"") + name + "\" is not a number from " + std::to_string(low) + " to " +
             std::to_string(high) + ": \"" + text + "\"");
    return value;
}

LONG LobbyXmlElement::Number(const char* name, LONG fallback) const {
    const char* text = m_element->Attribute(name);
    // An attribute that is present but empty fails instead of falling back.
    if (text == nullptr) return fallback;
    return static_cast<LONG>(ParseNumber(name, text, INT_MIN, INT_MAX));
}

LONG LobbyXmlElement::RequiredNumber(const char* name) const {
    // The check is needed because Number returns the fallback 0 for an absent attribute.
    if (m_element->Attribute(name) == nullptr) Fail(std::string("attribute \"") + name + "\" is missing");
    return Number(name, 0);
}

LONGLONG LobbyXmlElement::Number64(const char* name, LONGLONG fallback) const {
    const char* text = m_element->Attribute(name);
    if (text == nullptr) return fallback;
    return ParseNumber(name, text, LLONG_MIN, LLONG_MAX);
}

LONG LobbyXmlElement::Level(const char* name, LONG highest) const {
    const char* text = m_element->Attribute(name);
    if (text == nullptr) return 0;
    // Flag passes highest 1, so only "0" and "1" are accepted there.
    return static_cast<LONG>(ParseNumber(name, text, 0, highest));
}

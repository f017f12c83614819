// The targets that look into a resource file themselves (to learn which
// names the framework should have loaded) parse it as the framework does:
// only text the guard accepts, and from a zero-padded copy, since the parser
// may read a few bytes past a character the input cuts off.
#pragma once

#include <tinyxml.h>

#include <cstddef>
#include <string>
#include <vector>

#include "xmlui/XmlTextGuard.h"

// False (and an empty document) when the guard refuses the text.
inline bool ParseGuarded(TiXmlDocument& document, const char* text, std::size_t size) {
    std::string reason;
    if (!XmlTextGuard::Check(text, size, reason)) return false;
    std::vector<char> padded = XmlTextGuard::PaddedCopy(text, size);
    document.Parse(padded.data(), nullptr, TIXML_DEFAULT_ENCODING);
    return true;
}

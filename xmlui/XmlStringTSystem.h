// String tables: identifier -> display text. A text attribute may hold an
// identifier or literal text; unknown identifiers come back unchanged.
#pragma once

#include <string>
#include <unordered_map>

#include "action/CZelSingletonEx.h"
#include "platform/CString.h"

class XmlStringTSystem : public CZelSingletonEx<XmlStringTSystem> {
public:
    // Stores (case-sensitive identifier -> text); 0 when either is null.
    LONG SetString(const char* id, const char* text);
    // The text of an identifier, or the identifier itself when unknown; the
    // escapes \r and \n become carriage return and line feed.
    CString GetString(const char* id) const;
    INT_PTR GetCount() const { return static_cast<INT_PTR>(m_entries.size()); }

private:
    // Hashed, growing with the table: skins hold tens of thousands of texts.
    std::unordered_map<std::string, CString> m_entries;
};

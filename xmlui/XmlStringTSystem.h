// String tables: identifier -> display text. A text attribute may hold an
// identifier or literal text; unknown identifiers come back unchanged.
#pragma once

#include "action/CZelSingletonEx.h"
#include "platform/CMap.h"
#include "platform/CString.h"

class XmlStringTSystem : public CZelSingletonEx<XmlStringTSystem> {
public:
    XmlStringTSystem();

    // Stores (case-sensitive identifier -> text); 0 when either is null.
    LONG SetString(const char* id, const char* text);
    // The text of an identifier, or the identifier itself when unknown; the
    // escapes \r and \n become carriage return and line feed.
    CString GetString(const char* id) const;
    INT_PTR GetCount() const { return m_entries.GetCount(); }

private:
    CMap<CString, LPCSTR, CString, const CString&> m_entries;
};

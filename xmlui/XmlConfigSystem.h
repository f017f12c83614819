// Configuration: "NAME.attribute" keys (stored lower-cased) -> values.
#pragma once

#include "action/CZelSingletonEx.h"
#include "platform/CMap.h"
#include "platform/CString.h"

class XmlConfigSystem : public CZelSingletonEx<XmlConfigSystem> {
public:
    XmlConfigSystem();

    // Stores under the lower-cased key; 0 when either is null.
    LONG SetConfigInfo(const char* key, const char* value);
    // The value of a key in any letter case; "" when unknown.
    CString GetConfigInfo(const char* key) const;
    INT_PTR GetCount() const { return m_entries.GetCount(); }

private:
    CMap<CString, LPCSTR, CString, const CString&> m_entries;
};

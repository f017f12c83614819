// Configuration: "NAME.attribute" keys (stored lower-cased) -> values.
#pragma once

#include <string>
#include <unordered_map>

#include "action/CZelSingletonEx.h"
#include "platform/CString.h"

class XmlConfigSystem : public CZelSingletonEx<XmlConfigSystem> {
public:
    // Stores under the lower-cased key; 0 when either is null.
    LONG SetConfigInfo(const char* key, const char* value);
    // The value of a key in any letter case; "" when unknown.
    CString GetConfigInfo(const char* key) const;
    INT_PTR GetCount() const { return static_cast<INT_PTR>(m_entries.size()); }

private:
    std::unordered_map<std::string, CString> m_entries;
};

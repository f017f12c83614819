/*
 * Stores values in a map keyed by the lower-cased key, so setting and lookup ignore letter case; a
 * repeated key replaces the earlier value.
 */
#include "xmlui/XmlConfigSystem.h"

LONG XmlConfigSystem::SetConfigInfo(const char* key, const char* value) {
    if (key == nullptr || value == nullptr) return 0;
    CString lower(key);
    lower.MakeLower();
    m_entries.insert_or_assign(lower.str(), CString(value));
    return 1;
}

CString XmlConfigSystem::GetConfigInfo(const char* key) const {
    if (key == nullptr) return CString();
    CString lower(key);
    lower.MakeLower();
    auto found = m_entries.find(lower.str());
    return found != m_entries.end() ? found->second : CString();
}

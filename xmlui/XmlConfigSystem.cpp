#include "xmlui/XmlConfigSystem.h"

XmlConfigSystem::XmlConfigSystem() : m_entries(10) { m_entries.InitHashTable(100); }

LONG XmlConfigSystem::SetConfigInfo(const char* key, const char* value) {
    if (key == nullptr || value == nullptr) return 0;
    CString lower(key);
    lower.MakeLower();
    m_entries.SetAt(lower, CString(value));
    return 1;
}

CString XmlConfigSystem::GetConfigInfo(const char* key) const {
    if (key == nullptr) return CString();
    CString lower(key);
    lower.MakeLower();
    CString value;
    m_entries.Lookup(lower, value);
    return value;
}

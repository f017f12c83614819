#include "xmlui/XmlStringTSystem.h"

namespace {

void ReplaceAll(std::string& text, const char* from, char to) {
    size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, 2, 1, to);
        pos += 1;
    }
}

}  // namespace

XmlStringTSystem::XmlStringTSystem() : m_entries(10) { m_entries.InitHashTable(100); }

LONG XmlStringTSystem::SetString(const char* id, const char* text) {
    if (id == nullptr || text == nullptr) return 0;
    m_entries.SetAt(id, CString(text));
    return 1;
}

CString XmlStringTSystem::GetString(const char* id) const {
    if (id == nullptr) return CString();
    CString found;
    std::string text = m_entries.Lookup(id, found) ? found.str() : std::string(id);
    ReplaceAll(text, "\\r", '\r');
    ReplaceAll(text, "\\n", '\n');
    return CString(text);
}

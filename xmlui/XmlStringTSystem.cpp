/*
 * Stores display texts by identifier and, on lookup, turns the two-character escapes \r and \n
 * into the control characters.
 */
#include "xmlui/XmlStringTSystem.h"

namespace {

void ReplaceAll(std::string& text, const char* from, char to) {
    size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        // Replaces the two characters of the escape with one; advancing by 1 keeps the inserted
        // character from being scanned again.
        text.replace(pos, 2, 1, to);
        pos += 1;
    }
}

}  // namespace

LONG XmlStringTSystem::SetString(const char* id, const char* text) {
    if (id == nullptr || text == nullptr) return 0;
    m_entries.insert_or_assign(std::string(id), CString(text));
    return 1;
}

CString XmlStringTSystem::GetString(const char* id) const {
    if (id == nullptr) return CString();
    auto found = m_entries.find(id);
    // Unknown identifiers are unescaped too: "a\nb" with no entry returns a, line feed, b.
    std::string text = found != m_entries.end() ? found->second.str() : std::string(id);
    ReplaceAll(text, "\\r", '\r');
    ReplaceAll(text, "\\n", '\n');
    return CString(text);
}

#include "lobby/RoomOptions.h"

#include "action/CallElement.h"

namespace {

// Lower-cases a short ASCII name into `buffer`; false for a name that is
// longer or holds double-byte characters (those go through CString).
bool LowerAscii(const char* name, char (&buffer)[64]) {
    size_t i = 0;
    for (; name[i] != '\0'; ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (c >= 0x80 || i + 1 >= sizeof buffer) return false;
        buffer[i] = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    }
    buffer[i] = '\0';
    return true;
}

}  // namespace

CZelVariant* RoomOptions::FindChild(CZelVariant* parent, const char* name) {
    if (parent == nullptr || name == nullptr) return nullptr;
    // Called for every comparison of a sort: the common short ASCII name
    // is looked up without building a string.
    CZelVariant* child = nullptr;
    char buffer[64];
    if (LowerAscii(name, buffer)) return parent->GetChildren().Lookup(buffer, child) ? child : nullptr;
    CString key(name);
    key.MakeLower();
    return parent->GetChildren().Lookup(key, child) ? child : nullptr;
}

LONG RoomOptions::NumberOf(CZelVariant* parent, const char* name) {
    CZelVariant* child = FindChild(parent, name);
    if (child == nullptr) return 0;
    // A 32-bit number reads as itself, without the round trip through text.
    if (child->GetType() == VT_I4) return child->Value().lVal;
    return child->GetLong();
}

void RoomOptions::Parse(const char* optionText) {
    Clear();
    CZelVariant text;
    text.SetString(optionText);
    CallElement("ContainerGameOptionConfig", "ParseGameOption", &text, &m_options);
}

void RoomOptions::Clear() { m_options = CZelVariant(); }

CZelVariant RoomOptions::Copy(const char* keyword) {
    CZelVariant* option = Find(keyword);
    return option != nullptr ? *option : CZelVariant();
}

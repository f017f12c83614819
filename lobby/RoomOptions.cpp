#include "lobby/RoomOptions.h"

#include "action/CallElement.h"

CZelVariant* RoomOptions::FindChild(CZelVariant* parent, const char* name) {
    if (parent == nullptr) return nullptr;
    CString key(name);
    key.MakeLower();
    CZelVariant* child = nullptr;
    if (!parent->GetChildren().Lookup(key, child)) return nullptr;
    return child;
}

LONG RoomOptions::NumberOf(CZelVariant* parent, const char* name) {
    CZelVariant* child = FindChild(parent, name);
    return child != nullptr ? child->GetLong() : 0;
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

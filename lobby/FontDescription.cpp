#include "lobby/FontDescription.h"

#include "action/CallElement.h"
#include "lobby/ContainerRoomListFormat.h"
#include "lobby/RoomOptions.h"

void FontDescription::FetchDefaultConfig(CZelVariant& config) {
    CZelVariant wanted;
    wanted.Child(kNameKey);
    wanted.Child(kSizeKey);
    wanted.Child(kColorKey);
    CallElement("ContainerXmlConfigSystem", "GetConfigInfo", &wanted, &config);
}

CString FontDescription::Setting(CZelVariant& config, const char* key) {
    CZelVariant* value = RoomOptions::FindChild(&config, key);
    return value != nullptr ? CString(value->GetString()) : CString();
}

CZelVariant FontDescription::Build(CZelVariant& config, LONG weight) {
    CZelVariant font;
    // The room list computes the same height for its rows.
    font.Child("height")->SetNumber(ContainerRoomListFormat::FontHeight(Setting(config, kSizeKey)));
    CZelVariant* face = RoomOptions::FindChild(&config, kNameKey);
    *font.Child("facename") = face != nullptr ? *face : CZelVariant();
    font.Child("weight")->SetNumber(weight);
    font.Child("italic")->SetNumber(0);
    font.Child("underline")->SetNumber(0);
    font.Child("strikeout")->SetNumber(0);
    return font;
}

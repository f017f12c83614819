/*
 * Fetches the three default font settings from the host's configuration and turns them into a font
 * description. FetchDefaultConfig fills a configuration variant, which Build and Setting only
 * read.
 */
#include "lobby/FontDescription.h"

#include "action/CallElement.h"
#include "lobby/RoomOptions.h"
#include "xmlui/XmlFontHeight.h"
#include "xmlui/XmlType.h"

void FontDescription::FetchDefaultConfig(CZelVariant& config) {
    CZelVariant wanted;
    wanted.Child(kNameKey);
    wanted.Child(kSizeKey);
    wanted.Child(kColorKey);
    CallElement("ContainerXmlConfigSystem", "GetConfigInfo", &wanted, &config);
}

CString FontDescription::Setting(CZelVariant& config, const char* key) {
    // Uses FindChild rather than Child, so a lookup never adds an empty setting to the
    // configuration.
    CZelVariant* value = RoomOptions::FindChild(&config, key);
    return value != nullptr ? CString(value->GetString()) : CString();
}

CZelVariant FontDescription::Build(CZelVariant& config, LONG weight) {
    CZelVariant font;
    // The size text is converted to a number, then to a character height, by XmlFontHeight.
    font.Child("height")->SetNumber(XmlFontHeight(XmlType::ToNumber(Setting(config, kSizeKey))));
    CZelVariant* face = RoomOptions::FindChild(&config, kNameKey);
    *font.Child("facename") = face != nullptr ? *face : CZelVariant();
    font.Child("weight")->SetNumber(weight);
    font.Child("italic")->SetNumber(0);
    font.Child("underline")->SetNumber(0);
    font.Child("strikeout")->SetNumber(0);
    return font;
}

// The default font description of the lobby's formatted texts, built from
// the host's configuration: "height" (negative character height in pixels,
// -MulDiv(size, 96, 72) of "DEFFONTSIZE.value", rounded to nearest),
// "facename" (a copy of "DEFFONTNAME.value"), "weight", and "italic",
// "underline", "strikeout" all 0; numbers are VT_I4.
#pragma once

#include "action/CZelVariant.h"

class FontDescription {
public:
    static constexpr const char* kNameKey = "DEFFONTNAME.value";
    static constexpr const char* kSizeKey = "DEFFONTSIZE.value";
    static constexpr const char* kColorKey = "DEFFONTCOLOR.value";
    static constexpr LONG kRegularWeight = 400;
    static constexpr LONG kBoldWeight = 700;

    // Asks ContainerXmlConfigSystem / "GetConfigInfo" for the three default
    // font settings (empty children of the request) and answers them in
    // `config`; a failed call leaves them absent.
    static void FetchDefaultConfig(CZelVariant& config);
    // The font described by `config` (absent settings read as empty text).
    // `config` is only read: no child is added to it.
    static CZelVariant Build(CZelVariant& config, LONG weight = kRegularWeight);
    // The configured text of a setting, "" when absent.
    static CString Setting(CZelVariant& config, const char* key);
};

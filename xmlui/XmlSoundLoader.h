// Loader of "SOUND_INFO" files.
#pragma once

#include "xmlui/XmlLoader.h"

class XmlSoundLoader : public XmlLoader {
public:
    LONG LoadElement(const XmlElement& element) override;
};

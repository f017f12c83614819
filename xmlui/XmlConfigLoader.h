// Loader of "CONFIG_INFO" files: "CONFIG" entries and "FILE" includes.
#pragma once

#include "xmlui/XmlLoader.h"

class XmlConfigLoader : public XmlLoader {
public:
    LONG LoadElement(const XmlElement& element) override;

private:
    LONG LoadConfig(const XmlElement& element);
    LONG LoadFile(const XmlElement& element);
};

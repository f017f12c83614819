// Loader of "STRINGTABLE_INFO" files.
#pragma once

#include "xmlui/XmlLoader.h"

class XmlStringTLoader : public XmlLoader {
public:
    // "STRINGTABLE" with "id" and "value" is stored; one lacking either is
    // skipped (still consumed).
    LONG LoadElement(const XmlElement& element) override;
};

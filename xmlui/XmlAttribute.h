// Reading element names and attributes of resource files.
#pragma once

#include <strings.h>
#include <tinyxml.h>

// The attribute's text, or null when the element does not carry it.
inline const char* XmlAttribute(const TiXmlElement* element, const char* name) {
    return element->Attribute(name);
}

// Element names are compared without regard to case.
inline bool XmlIsElement(const TiXmlElement* element, const char* name) {
    return strcasecmp(element->Value(), name) == 0;
}

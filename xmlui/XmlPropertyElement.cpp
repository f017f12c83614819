/*
 * Copies a TinyXML element's name and attributes in file order. Attribute lookup is a linear,
 * case-sensitive comparison that returns the first match.
 */
#include "xmlui/XmlPropertyElement.h"

#include <cstring>
#include <tinyxml.h>

XmlPropertyElement XmlPropertyElement::Read(const TiXmlElement* element) {
    XmlPropertyElement result;
    // The element must not be null; it is dereferenced without a check.
    result.m_name = element->Value();
    for (const TiXmlAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next())
        result.m_attributes.emplace_back(a->Name(), a->Value());
    return result;
}

const char* XmlPropertyElement::GetAttribute(const char* name) const {
    if (name == nullptr) return nullptr;
    for (const auto& [key, value] : m_attributes)
        if (std::strcmp(key.GetString(), name) == 0) return value.GetString();
    return nullptr;
}

/*
 * Finds a descriptor's property element by name, ignoring case, and returns the first match or
 * null.
 */
#include "xmlui/XmlDescriptorProperty.h"

#include <strings.h>

const XmlPropertyElement* XmlDescriptorProperty::FindElement(const char* name) const {
    if (name == nullptr) return nullptr;
    for (const XmlPropertyElement& element : m_elements)
        if (strcasecmp(element.GetName().GetString(), name) == 0) return &element;
    return nullptr;
}

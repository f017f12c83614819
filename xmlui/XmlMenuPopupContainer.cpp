/*
 * Reads a "POPUP" element. A missing or empty "name" fails with a reason and returns 0; otherwise
 * the item attributes are read and the name is assigned.
 */
#include "xmlui/XmlMenuPopupContainer.h"

#include "xmlui/XmlAttribute.h"

LONG XmlMenuPopupContainer::LoadOwnElement(const TiXmlElement* element, const char** reason) {
    const char* name = XmlAttribute(element, "name");
    if (name == nullptr || *name == '\0') {
        SetReason(reason, "POPUP without the required attribute \"name\"");
        return 0;
    }
    ReadItemAttributes(element);
    AssignName(name);
    return 1;
}

/*
 * Reads an ITEM's caption, MF_* flags and icon index, then names it.
 */
#include "xmlui/XmlMenuItemContainer.h"

#include "xmlui/XmlAttribute.h"
#include "xmlui/XmlType.h"

LONG XmlMenuItemContainer::LoadOwnElement(const TiXmlElement* element, const char**) {
    // This always succeeds: an item without a name is kept, with no full name or identifier.
    ReadItemAttributes(element);
    AssignName(XmlAttribute(element, "name"));
    return 1;
}

void XmlMenuItemContainer::ReadItemAttributes(const TiXmlElement* element) {
    m_caption = XmlAttribute(element, "caption");
    m_flags = XmlType::GetInstance()->GetMenuFlags(XmlAttribute(element, "flag"));
    // The icon index stays -1 unless "iconindex" is present.
    if (const char* index = XmlAttribute(element, "iconindex")) m_iconIndex = XmlType::ToNumber(index);
}

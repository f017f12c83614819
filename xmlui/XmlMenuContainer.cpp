/*
 * Reads a MENU's own attributes and its "COLORS" and "IMAGELIST" property elements into the menu's
 * fields.
 */
#include "xmlui/XmlMenuContainer.h"

#include "xmlui/XmlAttribute.h"
#include "xmlui/XmlType.h"

LONG XmlMenuContainer::LoadOwnElement(const TiXmlElement* element, const char** reason) {
    const char* name = XmlAttribute(element, "name");
    // An empty name is refused like a missing one, since AssignName would leave the menu without a
    // full name or identifier.
    if (name == nullptr || *name == '\0') {
        SetReason(reason, "MENU without the required attribute \"name\"");
        return 0;
    }
    // The loader sets no parent on a menu, so its full name is its own name.
    AssignName(name);
    m_xpStyle = XmlType::ToBool(XmlAttribute(element, "xpstyle"));
    return 1;
}

LONG XmlMenuContainer::LoadPropertyElement(const TiXmlElement* element, const char** reason) {
    if (XmlIsElement(element, "COLORS")) {
        m_colors.Load(element);
        return 1;
    }
    if (XmlIsElement(element, "IMAGELIST")) {
        // A later IMAGELIST overwrites every field an earlier one set.
        m_imageList = XmlAttribute(element, "image");
        m_imageMaskColor = XmlType::ToColor(XmlAttribute(element, "maskcolor"));
        m_imageCx = XmlType::ToNumber(XmlAttribute(element, "cx"));
        m_imageCy = XmlType::ToNumber(XmlAttribute(element, "cy"));
        return 1;
    }
    // After this refusal, the loader offers the element to the current popup or item.
    SetReason(reason, "not a property element of a MENU (COLORS, IMAGELIST)");
    return 0;
}

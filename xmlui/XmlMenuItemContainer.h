// A menu item ("ITEM"): a command of a menu or popup. An item without a
// "name" (a separator, typically) has no identifier.
#pragma once

#include "platform/CString.h"
#include "xmlui/XmlMenuDescriptor.h"

class XmlMenuItemContainer : public XmlMenuDescriptor {
public:
    Kind GetKind() const override { return Item; }
    // "name", "caption", "flag" (MF_* combined), "iconindex" (index into the
    // menu's image list; -1, no icon, unless given).
    LONG LoadOwnElement(const TiXmlElement* element, const char** reason) override;

    CString m_caption;
    DWORD m_flags = 0;
    LONG m_iconIndex = -1;

protected:
    void ReadItemAttributes(const TiXmlElement* element);
};

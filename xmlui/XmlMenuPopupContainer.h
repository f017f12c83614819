// A popup ("POPUP"): a submenu of a menu or of another popup, with the
// caption, flags and icon of an item. It needs a "name": its items are named
// after it.
#pragma once

#include "xmlui/XmlMenuItemContainer.h"

class XmlMenuPopupContainer : public XmlMenuItemContainer {
public:
    Kind GetKind() const override { return Popup; }
    LONG LoadOwnElement(const TiXmlElement* element, const char** reason) override;
};

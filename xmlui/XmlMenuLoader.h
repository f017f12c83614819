// Loader of "MENU_INFO" files: builds the menu trees and registers each menu
// with XmlMenuSystem by its name.
//
// "MENU" elements stand at the top of the file; "POPUP" and "ITEM" elements
// lie directly inside a "MENU" or a "POPUP" and become its children. As for
// window descriptors, each element is offered to the current menu and then
// to the current popup or item; a menu takes its "COLORS" and "IMAGELIST"
// only before its first popup or item.
#pragma once

#include "action/CZelPtr.h"
#include "xmlui/XmlLoader.h"
#include "xmlui/XmlMenuDescriptor.h"

class XmlMenuLoader : public XmlLoader {
public:
    LONG LoadElement(const XmlElement& element) override;

private:
    struct Current {
        CZelPtr<XmlMenuDescriptor> node;
        const TiXmlElement* element = nullptr;
    };

    LONG LoadMenu(const XmlElement& element);
    LONG LoadEntry(const XmlElement& element, CZelPtr<XmlMenuDescriptor> node);
    LONG LoadProperty(const XmlElement& element);
    bool Offer(Current& current, const XmlElement& element, const char** reason);
    XmlMenuDescriptor* FindParent(int depth) const;

    CZelPtr<XmlMenuDescriptor> m_last;  // most recently created
    Current m_menu;
    Current m_entry;  // the current popup or item
    int m_topDepth = -1;
};

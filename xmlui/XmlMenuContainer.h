// A menu ("MENU"): the root of a menu tree, registered with XmlMenuSystem by
// its "name". Its property elements are "COLORS" (the colour roles of window
// descriptors) and "IMAGELIST" (the icons its items index).
#pragma once

#include "platform/CString.h"
#include "platform/WinGdiTypes.h"
#include "xmlui/XmlColorRoles.h"
#include "xmlui/XmlMenuDescriptor.h"

class XmlMenuContainer : public XmlMenuDescriptor {
public:
    Kind GetKind() const override { return Menu; }
    // "name" (required), "xpstyle".
    LONG LoadOwnElement(const TiXmlElement* element, const char** reason) override;
    LONG LoadPropertyElement(const TiXmlElement* element, const char** reason) override;

    BOOL m_xpStyle = FALSE;  // drawn in the flat style
    XmlColorRoles m_colors;
    // "IMAGELIST": the image that holds the icons, cut into cells of cx by cy.
    CString m_imageList;
    COLORREF m_imageMaskColor = 0xFFFFFFFF;
    LONG m_imageCx = 0;
    LONG m_imageCy = 0;
};

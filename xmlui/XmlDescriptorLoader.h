// Reads the elements of a window file into a descriptor's property: the
// descriptor's own "CONTAINER" or "CONTROL" element and its property
// elements.
//
// Every descriptor takes "COORD", "BG", "FONT", "COLORS" and "COMMAND";
// those read from a "CONTAINER" element also "TITLE", "COORDCAPTION" and
// "RESIZE". Beyond these, each control type names the property elements of
// its own (a list control's "ELEMENT", a combo box's "ITEM" ...); they are
// kept as written (XmlPropertyElement) for the control to read. Any other
// element is not taken.
#pragma once

#include <span>

#include "platform/WinGdiTypes.h"
#include "xmlui/XmlLoader.h"

class TiXmlElement;
class XmlDescriptorProperty;

class XmlDescriptorLoader {
public:
    // `typeElements`: names (compared without regard to case) of the
    // control type's own property elements; the names must outlive the
    // loader (static tables).
    explicit XmlDescriptorLoader(std::span<const char* const> typeElements = {});
    virtual ~XmlDescriptorLoader() = default;

    // Reads `element` into `property`. `own`: the element is the
    // descriptor's own "CONTAINER"/"CONTROL" element (the property's parent
    // must then already be set, for the full name). 1 when taken; 0 when
    // not, with `*reason` (if given) telling why.
    LONG LoadElement(XmlDescriptorProperty& property, const XmlElement& element, BOOL own,
                     const char** reason) const;

    // True when the control type has a property element of that name.
    bool IsTypeElement(const char* name) const;

    // The font of a "FONT" element (null: the defaults alone): face "name"
    // (default: configuration "DEFFONTNAME.value"), "size" in points
    // (default: "DEFFONTSIZE.value") as height -MulDiv(size, 96, 72),
    // "bold" (weight 700, else 400), "italic", "underline", "strikeout",
    // "quality"; character set 1, pitch and family 2.
    static LOGFONT ReadFont(const TiXmlElement* element);

private:
    LONG LoadOwnElement(XmlDescriptorProperty& property, const TiXmlElement* element, const char** reason) const;
    LONG LoadPropertyElement(XmlDescriptorProperty& property, const TiXmlElement* element,
                             const char** reason) const;
    LONG LoadContainerElement(XmlDescriptorProperty& property, const TiXmlElement* element,
                              const char** reason) const;
    static void LoadBackground(XmlDescriptorProperty& property, const TiXmlElement* element);
    static void LoadCommand(XmlDescriptorProperty& property, const TiXmlElement* element);
    static void LoadTitle(XmlDescriptorProperty& property, const TiXmlElement* element);
    static void LoadResize(XmlDescriptorProperty& property, const TiXmlElement* element);

    std::span<const char* const> m_typeElements;
};

// A property element that belongs to one control type ("ELEMENT" of a list
// control, "ITEM" of a combo box, "ALIGN" of a text-drawing control ...),
// kept as written: its name and its attributes in file order. The control
// that the descriptor becomes reads the values with the grammar and the
// constant family its element calls for (XmlType).
#pragma once

#include <utility>
#include <vector>

#include "platform/CString.h"

class TiXmlElement;

class XmlPropertyElement {
public:
    static XmlPropertyElement Read(const TiXmlElement* element);

    const CString& GetName() const { return m_name; }
    // The text of an attribute (exact name), or null when absent.
    const char* GetAttribute(const char* name) const;
    const std::vector<std::pair<CString, CString>>& GetAttributes() const { return m_attributes; }

private:
    CString m_name;
    std::vector<std::pair<CString, CString>> m_attributes;
};

// Loader of "GUI_INFO" files: builds a window descriptor for every
// "CONTAINER" and "CONTROL" element and registers it with XmlUISystem under
// its full dotted name.
//
// Elements come in document order. A "CONTAINER" or "CONTROL" gets a
// descriptor from XmlUIFactory (by its "type"), whose parent is the nearest
// descriptor one level up; it becomes the current container, respectively
// the current control. Every element is offered first to the current
// container, then to the current control. A descriptor takes its own element
// and the property elements that lie directly inside it, as long as its
// property section is open: the first element after them that it does not
// take (a child "CONTAINER" or "CONTROL", for instance) closes the section.
// So property elements come before the children they share a parent with;
// one that follows a child fails the file.
#pragma once

#include "action/CZelPtr.h"
#include "xmlui/XmlDescriptor.h"
#include "xmlui/XmlLoader.h"

class XmlUILoader : public XmlLoader {
public:
    LONG LoadElement(const XmlElement& element) override;

private:
    // The descriptor being read, with its own element (valid while the file
    // loads).
    struct Current {
        CZelPtr<XmlDescriptor> descriptor;
        const TiXmlElement* element = nullptr;
    };

    LONG LoadDescriptor(const XmlElement& element, bool container);
    LONG LoadProperty(const XmlElement& element);
    bool Offer(Current& current, const XmlElement& element, const char** reason);
    XmlDescriptor* FindParent(int depth) const;

    CZelPtr<XmlDescriptor> m_last;  // most recently created
    Current m_container;
    Current m_control;
    int m_topDepth = -1;  // depth of the file's top-level elements
};

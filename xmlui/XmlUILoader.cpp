#include "xmlui/XmlUILoader.h"

#include <tinyxml.h>

#include "xmlui/XmlAttribute.h"
#include "xmlui/XmlUIFactory.h"
#include "xmlui/XmlUISystem.h"

LONG XmlUILoader::LoadElement(const XmlElement& element) {
    if (m_topDepth < 0) m_topDepth = element.depth;  // the walk starts with a top-level element
    const TiXmlElement* e = element.element;
    if (XmlIsElement(e, "CONTAINER")) return LoadDescriptor(element, true);
    if (XmlIsElement(e, "CONTROL")) return LoadDescriptor(element, false);
    return LoadProperty(element);
}

LONG XmlUILoader::LoadDescriptor(const XmlElement& element, bool container) {
    CZelPtr<XmlDescriptor> descriptor = XmlUIFactory::GetInstance()->CreateDescriptor(element.element);
    if (!descriptor) return Reject("\"type\" names no control type (CTRL_TYPE_...)");
    XmlDescriptor* parent = FindParent(element.depth);
    if (parent == nullptr && element.depth != m_topDepth)
        return Reject("a CONTAINER or CONTROL lies inside a property element");
    XmlDescriptorProperty& property = *descriptor->GetProperty();
    property.m_parent = parent;
    property.m_depth = element.depth;

    // A control ends the property section of the current container.
    if (!container && m_container.descriptor) m_container.descriptor->CloseProperties();
    Current& current = container ? m_container : m_control;
    current = Current{descriptor, element.element};

    const char* reason = nullptr;
    if (!descriptor->GetLoader()->LoadElement(property, element, TRUE, &reason)) return Reject(reason);
    if (parent != nullptr) parent->AddChild(descriptor);
    XmlUISystem::GetInstance()->AddDescriptor(descriptor);
    m_last = descriptor;
    return 1;
}

LONG XmlUILoader::LoadProperty(const XmlElement& element) {
    const char* reason = nullptr;
    if (Offer(m_container, element, &reason)) return 1;
    if (Offer(m_control, element, &reason)) return 1;
    if (reason != nullptr) return Reject(reason);
    return Reject(
        "a property element must lie directly inside its CONTAINER or CONTROL, before the children "
        "that CONTAINER has");
}

// The descriptor takes the element when its section is open, the element
// lies directly inside the descriptor's own element and its loader reads it;
// otherwise the section closes.
bool XmlUILoader::Offer(Current& current, const XmlElement& element, const char** reason) {
    XmlDescriptor* descriptor = current.descriptor.Get();
    if (descriptor == nullptr || descriptor->IsPropertiesClosed()) return false;
    bool inside = element.depth == descriptor->GetDepth() + 1 && element.element->Parent() == current.element;
    if (inside && descriptor->GetLoader()->LoadElement(*descriptor->GetProperty(), element, FALSE, reason)) return true;
    descriptor->CloseProperties();
    return false;
}

// The nearest descriptor one level up: through the parents of the most
// recently created descriptor, then of the current container and control.
XmlDescriptor* XmlUILoader::FindParent(int depth) const {
    for (XmlDescriptor* start : {m_last.Get(), m_container.descriptor.Get(), m_control.descriptor.Get()}) {
        for (XmlDescriptor* d = start; d != nullptr && d->GetDepth() >= depth - 1; d = d->GetParent())
            if (d->GetDepth() == depth - 1) return d;
    }
    return nullptr;
}

/*
 * Handles the descriptor's lifetime and copying. Its parts are allocated without throwing, and
 * IsValid reports a failure. A clone either shares the prototype's loader and property or keeps
 * its own fresh ones. Children reach their parent only through their property.
 */
#include "xmlui/XmlDescriptor.h"

#include "platform/CWnd.h"

XmlDescriptor::XmlDescriptor() : XmlDescriptor(std::span<const char* const>{}) {}

XmlDescriptor::XmlDescriptor(std::span<const char* const> typeElements)
    : m_loader(new (std::nothrow) XmlDescriptorLoader(typeElements)),
      m_property(new (std::nothrow) XmlDescriptorProperty) {}

// Children may outlive this descriptor (the registry holds them too); they
// must not keep a pointer to it.
XmlDescriptor::~XmlDescriptor() {
    for (const CZelPtr<XmlDescriptor>& child : m_children)
        if (child && child->m_property && child->m_property->m_parent == this) child->m_property->m_parent = nullptr;
}

CWnd* XmlDescriptor::CreateWindowObject() const {
    if (m_windowClass == nullptr) return nullptr;
    // CreateObject may give any CObject; one that is not a CWnd is deleted here, so callers never
    // get a wrong type.
    CObject* object = m_windowClass->CreateObject();
    if (object == nullptr) return nullptr;
    if (!object->IsKindOf(RUNTIME_CLASS(CWnd))) {
        delete object;
        return nullptr;
    }
    return static_cast<CWnd*>(object);
}

XmlDescriptor* XmlDescriptor::Clone(LONG shareParts) const { return CloneAs(*this, shareParts); }

void XmlDescriptor::CopyFrom(const XmlDescriptor& prototype, LONG shareParts) {
    m_windowClass = prototype.m_windowClass;
    // Without sharing, the copy keeps the fresh parts its own constructor made.
    if (shareParts == 0) return;
    m_loader = prototype.m_loader;
    m_property = prototype.m_property;
}

void XmlDescriptor::AddChild(const CZelPtr<XmlDescriptor>& child) {
    // A null child, or the descriptor itself, is ignored, so no descriptor becomes its own parent.
    if (!child || child.Get() == this) return;
    child->m_property->m_parent = this;
    m_children.push_back(child);
}

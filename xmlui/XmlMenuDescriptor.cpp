/*
 * Keeps a menu node's tree links and names. Children are held by CZelPtr in file order, and the
 * parent is a plain pointer. A full name is built from the parent's full name, so a parent must be
 * named before its children.
 */
#include "xmlui/XmlMenuDescriptor.h"

#include <cstring>

#include "xmlui/XmlIDGenerator.h"

XmlMenuDescriptor::~XmlMenuDescriptor() {
    // Children may outlive this node through other CZelPtrs. Clearing their parent pointer keeps
    // them from pointing at a destroyed node, and the check skips a child that was since given
    // another parent.
    for (const CZelPtr<XmlMenuDescriptor>& child : m_children)
        if (child && child->m_parent == this) child->m_parent = nullptr;
}

LONG XmlMenuDescriptor::LoadPropertyElement(const TiXmlElement*, const char** reason) {
    SetReason(reason, "a POPUP or ITEM has no property elements");
    return 0;
}

void XmlMenuDescriptor::AssignName(const char* name) {
    m_name = name;
    m_fullName.Empty();
    m_id = 0;
    if (m_name.IsEmpty()) return;
    if (m_parent != nullptr)
        m_fullName.Format("%s.%s", m_parent->m_fullName.GetString(), m_name.GetString());
    else
        m_fullName = m_name;
    m_id = XmlIDGenerator::GetInstance()->GetID(m_fullName);
}

void XmlMenuDescriptor::AddChild(const CZelPtr<XmlMenuDescriptor>& child) {
    // Null is refused, and so is the node itself, which would make the tree a cycle.
    if (!child || child.Get() == this) return;
    child->m_parent = this;
    m_children.push_back(child);
}

CZelPtr<XmlMenuDescriptor> XmlMenuDescriptor::FindChild(const char* name) const {
    if (name == nullptr) return {};
    for (const CZelPtr<XmlMenuDescriptor>& child : m_children)
        if (std::strcmp(child->m_name.GetString(), name) == 0) return child;
    return {};
}

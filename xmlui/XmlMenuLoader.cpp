/*
 * Builds menu trees as the base walk offers each element in document order. It tracks the current
 * menu, the current popup or item, and the last created node. The walk's depth places each POPUP
 * or ITEM under the nearest node one level up. Any other element is tried as a property of the
 * current menu, then of the current entry. A menu is registered with XmlMenuSystem as soon as its
 * own element loads, before its entries arrive.
 */
#include "xmlui/XmlMenuLoader.h"

#include <new>
#include <tinyxml.h>

#include "xmlui/XmlAttribute.h"
#include "xmlui/XmlMenuContainer.h"
#include "xmlui/XmlMenuItemContainer.h"
#include "xmlui/XmlMenuPopupContainer.h"
#include "xmlui/XmlMenuSystem.h"

LONG XmlMenuLoader::LoadElement(const XmlElement& element) {
    // The first element offered fixes the top depth. For example, loading from the root at depth 0
    // makes its children depth 1, so only MENUs at depth 1 are accepted.
    if (m_topDepth < 0) m_topDepth = element.depth;  // the walk starts with a top-level element
    const TiXmlElement* e = element.element;
    if (XmlIsElement(e, "MENU")) return LoadMenu(element);
    if (XmlIsElement(e, "POPUP"))
        return LoadEntry(element, CZelPtr<XmlMenuDescriptor>(new (std::nothrow) XmlMenuPopupContainer));
    if (XmlIsElement(e, "ITEM"))
        return LoadEntry(element, CZelPtr<XmlMenuDescriptor>(new (std::nothrow) XmlMenuItemContainer));
    return LoadProperty(element);
}

LONG XmlMenuLoader::LoadMenu(const XmlElement& element) {
    if (element.depth != m_topDepth) return Reject("a MENU stands at the top of a menu file");
    CZelPtr<XmlMenuDescriptor> menu(new (std::nothrow) XmlMenuContainer);
    if (!menu) return Reject("out of memory");
    menu->SetDepth(element.depth);
    // This is set before the attributes are read. A rejected MENU ends the whole walk, since no
    // loader is made for that name.
    m_menu = Current{menu, element.element};
    const char* reason = nullptr;
    if (!menu->LoadOwnElement(element.element, &reason)) return Reject(reason);
    XmlMenuSystem::GetInstance()->AddMenu(menu);
    m_last = menu;
    return 1;
}

LONG XmlMenuLoader::LoadEntry(const XmlElement& element, CZelPtr<XmlMenuDescriptor> node) {
    if (!node) return Reject("out of memory");
    XmlMenuDescriptor* parent = FindParent(element.depth);
    if (parent == nullptr) return Reject("a POPUP or ITEM must lie directly inside a MENU or POPUP");
    if (parent->GetKind() == XmlMenuDescriptor::Item) return Reject("an ITEM holds no entries; use a POPUP");
    node->SetDepth(element.depth);
    // The parent is set before LoadOwnElement because AssignName builds the full name from it. The
    // node joins the parent's children only after it loads.
    node->SetParent(parent);
    // From the first entry on, the menu takes no more COLORS or IMAGELIST.
    if (m_menu.node) m_menu.node->CloseProperties();  // an entry ends the menu's property section
    m_entry = Current{node, element.element};
    const char* reason = nullptr;
    if (!node->LoadOwnElement(element.element, &reason)) return Reject(reason);
    parent->AddChild(node);
    m_last = node;
    return 1;
}

LONG XmlMenuLoader::LoadProperty(const XmlElement& element) {
    const char* reason = nullptr;
    if (Offer(m_menu, element, &reason)) return 1;
    if (Offer(m_entry, element, &reason)) return 1;
    // A reason from a node that refused the element takes the place of the general message.
    if (reason != nullptr) return Reject(reason);
    return Reject("a property element must lie directly inside its MENU, before the menu's first POPUP or ITEM");
}

bool XmlMenuLoader::Offer(Current& current, const XmlElement& element, const char** reason) {
    XmlMenuDescriptor* node = current.node.Get();
    if (node == nullptr || node->IsPropertiesClosed()) return false;
    // Both tests are needed. Depth alone would accept an element at the right depth that lies
    // under a sibling node's element.
    bool inside = element.depth == node->GetDepth() + 1 && element.element->Parent() == current.element;
    if (inside && node->LoadPropertyElement(element.element, reason)) return true;
    // Any element the node does not take closes its properties. A property element after an entry
    // or an unknown element is therefore refused.
    node->CloseProperties();
    return false;
}

// The nearest node one level up: through the parents of the most recently
// created node, then of the current menu and entry.
XmlMenuDescriptor* XmlMenuLoader::FindParent(int depth) const {
    // Example: MENU at depth 1, POPUP at 2, ITEM at 3, then an ITEM at depth 2. The search climbs
    // from the last ITEM through the POPUP to the MENU at depth 1 and returns it.
    for (XmlMenuDescriptor* start : {m_last.Get(), m_menu.node.Get(), m_entry.node.Get()}) {
        // The climb stops once depths fall below depth - 1, since ancestors only get shallower.
        for (XmlMenuDescriptor* d = start; d != nullptr && d->GetDepth() >= depth - 1; d = d->GetParent())
            if (d->GetDepth() == depth - 1) return d;
    }
    return nullptr;
}

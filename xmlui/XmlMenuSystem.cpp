/*
 * Keeps menus in a hash map keyed by their full names, so a later menu of the same name replaces
 * the earlier one.
 */
#include "xmlui/XmlMenuSystem.h"

namespace {

constexpr UINT kBuckets = 100;

}  // namespace

XmlMenuSystem::XmlMenuSystem() { m_menus.InitHashTable(kBuckets); }

LONG XmlMenuSystem::AddMenu(const MenuPtr& menu) {
    if (!menu || menu->GetFullName().IsEmpty()) return 0;
    m_menus.SetAt(menu->GetFullName(), menu);
    return 1;
}

XmlMenuSystem::MenuPtr XmlMenuSystem::GetMenu(const char* name) const {
    MenuPtr menu;
    // A null name, or a name with no entry, returns the default-constructed, empty pointer.
    if (name != nullptr) m_menus.Lookup(name, menu);
    return menu;
}

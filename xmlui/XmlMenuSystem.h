// Registry of menu descriptor trees by name.
// Created and exchanged as a framework single instance.
#pragma once

#include "action/CZelPtr.h"
#include "action/CZelSingletonEx.h"
#include "platform/CMap.h"
#include "platform/CString.h"
#include "xmlui/XmlMenuDescriptor.h"

class XmlMenuSystem : public CZelSingletonEx<XmlMenuSystem> {
public:
    using MenuPtr = CZelPtr<XmlMenuDescriptor>;

    XmlMenuSystem();
    ~XmlMenuSystem() override = default;

    // Registers a menu under its name, replacing an earlier menu of that
    // name: 1; 0 for no menu or one without a name.
    LONG AddMenu(const MenuPtr& menu);
    // The menu of a name (case-sensitive), or none.
    MenuPtr GetMenu(const char* name) const;
    INT_PTR GetCount() const { return m_menus.GetCount(); }

private:
    CMap<CString, LPCSTR, MenuPtr, const MenuPtr&> m_menus;
};

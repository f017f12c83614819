// Chooses the loader for a resource file (or nested section) by the name of
// its root element, compared without regard to case.
#pragma once

#include "action/CZelSingletonEx.h"

class TiXmlElement;
class XmlLoader;

class XmlLoaderFactory : public CZelSingletonEx<XmlLoaderFactory> {
public:
    // A new loader owned by the caller, or null for an unknown root kind.
    XmlLoader* CreateLoader(TiXmlElement* root) const;
    // The same choice by name ("CONFIG_INFO", "gui_info" ...).
    XmlLoader* CreateLoader(const char* rootName) const;
};

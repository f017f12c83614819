// Registry of menu descriptor trees by name.
// Created and exchanged as a framework single instance; it holds no content
// until window and menu files are loaded.
#pragma once

#include "action/CZelSingletonEx.h"

class XmlMenuSystem : public CZelSingletonEx<XmlMenuSystem> {
public:
    XmlMenuSystem() = default;
    ~XmlMenuSystem() override = default;
};

// Prototype descriptors per control type, cloned for each element of a window file.
// Created and exchanged as a framework single instance; it holds no content
// until window and menu files are loaded.
#pragma once

#include "action/CZelSingletonEx.h"

class XmlUIFactory : public CZelSingletonEx<XmlUIFactory> {
public:
    XmlUIFactory() = default;
    ~XmlUIFactory() override = default;
};

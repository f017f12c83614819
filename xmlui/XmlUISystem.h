// Registry of window descriptors and live XML windows; creates windows by dotted name.
// Created and exchanged as a framework single instance; it holds no content
// until window and menu files are loaded.
#pragma once

#include "action/CZelSingletonEx.h"

class XmlUISystem : public CZelSingletonEx<XmlUISystem> {
public:
    XmlUISystem() = default;
    ~XmlUISystem() override = default;
};

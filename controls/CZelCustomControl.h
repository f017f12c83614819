// Registration of the framework's custom control classes, kept per binary
// (never exchanged with the host).
#pragma once

#include "action/CZelSingletonEx.h"

class CZelCustomControl : public CZelSingletonEx<CZelCustomControl> {
public:
    CZelCustomControl() = default;
};

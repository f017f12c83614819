// Base class of a module's application object, created by the factory from
// the registered run-time class when the host asks for the module's factory.
#pragma once

#include "platform/CObject.h"

class ActionApp : public CObject {
    DECLARE_DYNCREATE(ActionApp)
public:
    ActionApp() = default;
    ~ActionApp() override = default;
};

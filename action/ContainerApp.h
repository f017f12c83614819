// The module's application object, created when the host asks for the
// module's factory and destroyed with the factory.
#pragma once

#include "action/ActionApp.h"

class ContainerApp : public ActionApp {
    DECLARE_DYNCREATE(ContainerApp)
public:
    ContainerApp() = default;
    ~ContainerApp() override = default;
};

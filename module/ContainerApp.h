// The module's application object: created when the host asks for the
// module's factory, it creates the module's own framework and service
// instances; destroyed with the factory, it releases those the module still
// owns (instances adopted from the host are only forgotten).
#pragma once

#include "action/ActionApp.h"

class ContainerApp : public ActionApp {
    DECLARE_DYNCREATE(ContainerApp)
public:
    ContainerApp();
    ~ContainerApp() override;
};

// Owner of the framework's single instances in one binary: creating it
// starts the framework (taking the instances the binary does not have yet),
// destroying it releases, in a fixed order, those the binary created itself.
#pragma once

#include "action/CZelSingletonEx.h"

class XmlScript : public CZelSingletonEx<XmlScript> {
public:
    XmlScript();
    ~XmlScript() override;
    XmlScript(const XmlScript&) = delete;
    XmlScript& operator=(const XmlScript&) = delete;
};

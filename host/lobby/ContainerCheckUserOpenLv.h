// Host element that reads a user's open-level code (OpenLevelCode):
// "SetOpenLevel" (input "OpenLv": the code) writes "lOpenName", "lOpenAge",
// "lOpenSex", "lOpenJob" and "lOpenVeldtLocation" (VT_I4) into the output;
// result 0, E_FAIL without an output.
#pragma once

#include "action/ActionElementImpl.h"

class ContainerCheckUserOpenLv : public ActionElementImpl<ContainerCheckUserOpenLv> {
public:
    static constexpr const char* kElementName = "ContainerCheckUserOpenLv";

    ContainerCheckUserOpenLv();

    LONG SetOpenLevel(CZelVariant* in, CZelVariant* out);
};

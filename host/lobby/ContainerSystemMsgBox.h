// Host element of the system message box: whether the user is barred from
// entering rooms (yes or no in the result).
#pragma once

#include "action/ActionElementImpl.h"

class ContainerSystemMsgBox : public ActionElementImpl<ContainerSystemMsgBox> {
public:
    static constexpr const char* kElementName = "ContainerSystemMsgBox";

    ContainerSystemMsgBox();

    // 1 while the user may not enter rooms, else 0.
    LONG GetForbiddenState(CZelVariant* in, CZelVariant* out);
};

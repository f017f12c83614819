// Host element of the message box. "Create" (input "type", "message" and
// "caption" string identifiers, "parent" window address) records the box in
// the active lobby and answers as the user would (ShowRecordedMessageBox).
#pragma once

#include "action/ActionElementImpl.h"

class ContainerMessageBox : public ActionElementImpl<ContainerMessageBox> {
public:
    static constexpr const char* kElementName = "ContainerMessageBox";

    ContainerMessageBox();

    LONG Create(CZelVariant* in, CZelVariant* out);
};

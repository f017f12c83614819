// Host element of the box that offers an item for sale. "Create" takes the
// keys of ContainerMessageBox / "Create"; a yes/no box answers the lobby's
// scripted choice (6 for yes).
#pragma once

#include "action/ActionElementImpl.h"

class ContainerBuyMessageBox : public ActionElementImpl<ContainerBuyMessageBox> {
public:
    static constexpr const char* kElementName = "ContainerBuyMessageBox";

    ContainerBuyMessageBox();

    LONG Create(CZelVariant* in, CZelVariant* out);
};

// Host element of the embedded web pages. "ShowGameItemmallPopup" opens the
// item shop: the reference host counts the openings in the active lobby.
// Result 0; E_FAIL without a lobby.
#pragma once

#include "action/ActionElementImpl.h"

class ContainerWebClientBox : public ActionElementImpl<ContainerWebClientBox> {
public:
    static constexpr const char* kElementName = "ContainerWebClientBox";

    ContainerWebClientBox();

    LONG ShowGameItemmallPopup(CZelVariant* in, CZelVariant* out);
};

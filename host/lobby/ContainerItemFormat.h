// Host element of the signed-in user's items and memberships: each method
// answers yes (1) or no (0) in the result.
#pragma once

#include "action/ActionElementImpl.h"

class ContainerItemFormat : public ActionElementImpl<ContainerItemFormat> {
public:
    static constexpr const char* kElementName = "ContainerItemFormat";

    ContainerItemFormat();

    LONG HaveItemSaffron(CZelVariant*, CZelVariant*) { return Have("Saffron"); }
    LONG HaveItemJuniper(CZelVariant*, CZelVariant*) { return Have("Juniper"); }
    LONG HaveItemVerbena(CZelVariant*, CZelVariant*) { return Have("Verbena"); }
    LONG HaveItemSprig(CZelVariant*, CZelVariant*) { return Have("Sprig"); }
    LONG HaveItemAmaranth(CZelVariant*, CZelVariant*) { return Have("Amaranth"); }
    LONG HaveItemPremiumHost(CZelVariant*, CZelVariant*) { return Have("PremiumHost"); }

private:
    static LONG Have(const char* item);
};

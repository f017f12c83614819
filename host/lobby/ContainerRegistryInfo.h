// Host element of the registry values.
//
// "SetUserValue" stores the input's child "value" (text; empty when absent)
// as the string value named by the child "name" under the signed-in user's
// registry key (see UserRegistryKey), creating the key when needed. Result
// 0; E_FAIL without a signed-in user, without a name, or when the registry
// refuses the write.
// "GetClientInfo" answers the address of the client values record (a
// variant with one text child per value, such as "FavoriteString") with
// AnswerAddress; no address without a lobby.
// "SetClientValue" stores the input's "value" (text; empty when absent) as
// the client value named "name": in the record and as a string value under
// the current channel server's registry key (ServerRegistryKey), where the
// make-room dialog reads its saved choices ("CATE_OPTION_<channel>") back.
// Result 0; E_FAIL without a current channel, without a name, or when the
// registry refuses the write (the record then keeps its old value).
#pragma once

#include "action/ActionElementImpl.h"

class ContainerRegistryInfo : public ActionElementImpl<ContainerRegistryInfo> {
public:
    static constexpr const char* kElementName = "ContainerRegistryInfo";

    ContainerRegistryInfo();

    LONG SetUserValue(CZelVariant* in, CZelVariant* out);
    LONG GetClientInfo(CZelVariant* in, CZelVariant* out);
    LONG SetClientValue(CZelVariant* in, CZelVariant* out);
};

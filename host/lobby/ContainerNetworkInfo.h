// Host element of the network state: the current channel's server record
// and the game server information.
//
// "GetCHSInfo" serves two kinds of callers: it copies the channel record
// ("CSN", "SSN", "NAME") into the output's children, for callers that read
// values, and sets the output's value to the record's address with
// AnswerAddress, for callers that keep the record; result 1, or 0 without a
// current channel.
// "GetGLSInfo" copies the game server information ("GRIID_LAST": the id of
// the room the user was last in, 0 when none; and what "SetGLSInfo" was
// given) into the output's children; result 0.
// "SetGLSInfo" stores the new room's "ROOMTITLE", "USERCOUNT" or
// "GAMEOPTION" text, and "GRIID", the room the user is in (0xFFFFFFFF:
// none), as given; result 0, E_INVALIDARG when the input names none.
// "SetCHSInfo" with "CSN" 0xFFFFFFFF (or -1) leaves the current channel;
// with a channel's serial it makes that channel the current one; result 0,
// E_INVALIDARG for a missing or unknown serial (nothing changes).
#pragma once

#include "action/ActionElementImpl.h"

class ContainerNetworkInfo : public ActionElementImpl<ContainerNetworkInfo> {
public:
    static constexpr const char* kElementName = "ContainerNetworkInfo";

    ContainerNetworkInfo();

    LONG GetCHSInfo(CZelVariant* in, CZelVariant* out);
    LONG GetGLSInfo(CZelVariant* in, CZelVariant* out);
    LONG SetGLSInfo(CZelVariant* in, CZelVariant* out);
    LONG SetCHSInfo(CZelVariant* in, CZelVariant* out);
};

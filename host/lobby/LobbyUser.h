// A user the lobby knows: the base record (serial, ID, game record block,
// money, level, play time) and the detailed record of the profile card.
// Both are the host's records whose addresses the host hands out.
#pragma once

#include "lobby/UserBaseRecord.h"
#include "lobby/UserDetailRecord.h"

struct LobbyUser {
    UserBaseRecord base;
    UserDetailRecord detail;
};

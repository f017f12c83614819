// The lobby commands of tetrad-host, parsed from their arguments:
//
//   rooms [--channel CSN] [--sort KIND] [--toggle 0|1]
//   room ID          the room information panel of a room
//   profile USER     a user's personal card
//   game USER        a user's game card
//   money TEXT       the amount a money text stands for
#pragma once

#include <string>
#include <vector>

#include "platform/WinTypes.h"

struct LobbyCommand {
    enum class Kind { Rooms, Room, Profile, Game, Money };

    Kind kind = Kind::Rooms;
    bool hasChannel = false;
    LONG channel = 0;
    bool hasSort = false;
    LONG sortKind = 0;
    bool hasToggle = false;
    LONG toggle = 0;
    LONG roomId = 0;
    std::string user;   // UTF-8, as given
    std::string money;  // UTF-8, as given

    static bool IsLobbyCommand(const std::string& name);
    // False with a message on a bad argument.
    static bool Parse(const std::string& name, const std::vector<std::string>& args, LobbyCommand& command,
                      std::string& error);
};

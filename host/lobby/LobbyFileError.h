// What stops the reading of a lobby file: the line of the element at fault
// and why. Thrown and caught inside the lobby file reader only.
#pragma once

#include <string>

struct LobbyFileError {
    int line = 0;
    std::string message;
};

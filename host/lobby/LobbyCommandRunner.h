// Carries out a lobby command of tetrad-host over the active lobby, through
// the loaded modules' elements, and prints what a user would see (UTF-8).
// Exit codes: 0 done; 1 no module offers the element the command needs;
// 2 the command names a channel, room or user the lobby does not have.
#pragma once

#include <iosfwd>

#include "host/lobby/LobbyCommand.h"

class LobbyModel;

class LobbyCommandRunner {
public:
    static constexpr int kExitOk = 0;
    static constexpr int kExitNoElement = 1;
    static constexpr int kExitUnknownId = 2;

    LobbyCommandRunner(LobbyModel& model, std::ostream& out, std::ostream& err)
        : m_model(model), m_out(out), m_err(err) {}

    int Run(const LobbyCommand& command);

private:
    int Rooms(const LobbyCommand& command);
    int Room(LONG roomId);
    int Card(const LobbyCommand& command);
    int Money(const std::string& text);
    int Missing(const char* element);

    LobbyModel& m_model;
    std::ostream& m_out;
    std::ostream& m_err;
};

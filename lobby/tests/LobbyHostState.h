// What the stand-ins for the host elements answer, and what they were asked,
// in a test program that is its own lobby host. A fixture's state derives
// from it with what its own stand-ins need; the shared stand-ins (see
// LobbyTestHost.h) answer from the state of the running fixture.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "action/CZelVariant.h"

namespace lobby_test {

struct HostCall {
    std::string method;
    CZelVariant in;
};

// Splits "key=value|key=value|" into text children of `out`.
inline void ParsePairs(const std::string& text, CZelVariant* out) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('|', start);
        if (end == std::string::npos) end = text.size();
        std::string pair = text.substr(start, end - start);
        size_t equals = pair.find('=');
        if (equals != std::string::npos)
            out->Child(pair.substr(0, equals).c_str())->SetString(pair.substr(equals + 1).c_str());
        start = end + 1;
    }
}

struct LobbyHostState {
    // Configuration values by "key.attribute"; an unknown key answers "".
    std::map<std::string, std::string> config;
    // String table: identifier -> text; an unknown identifier answers
    // itself, as the host's string tables do.
    std::map<std::string, std::string> strings;
    // Channel information (CSN, SSN) as children of the output, or, when
    // channelInfoByAddress is set, as the address of this record.
    bool channelInfoByAddress = false;
    CZelVariant channelInfo;
    CZelVariant gameServerInfo;  // GRIID_LAST
    // Every call to a stand-in, with a copy of its input.
    std::vector<HostCall> calls;

    void Record(const char* method, CZelVariant* in) {
        calls.push_back({method, in != nullptr ? *in : CZelVariant()});
    }
    std::vector<CZelVariant*> InputsOf(const std::string& method) {
        std::vector<CZelVariant*> inputs;
        for (HostCall& call : calls)
            if (call.method == method) inputs.push_back(&call.in);
        return inputs;
    }
    int CountOf(const std::string& method) { return static_cast<int>(InputsOf(method).size()); }

    // The state the shared stand-ins answer from. Outside a fixture (none
    // bound) it is a spare one, so a stray call finds a state all the same.
    static LobbyHostState& Current() { return *Slot(); }
    static void Bind(LobbyHostState* state) { Slot() = state != nullptr ? state : &Spare(); }

private:
    static LobbyHostState& Spare() {
        static LobbyHostState spare;
        return spare;
    }
    static LobbyHostState*& Slot() {
        static LobbyHostState* current = &Spare();
        return current;
    }
};

}  // namespace lobby_test

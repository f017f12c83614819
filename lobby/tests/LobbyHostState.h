// What the stand-ins for the host elements answer, and what they were asked,
// in a test program that is its own lobby host. A fixture's state derives
// from it with what its own stand-ins need; the shared stand-ins (see
// LobbyTestHost.h) answer from the state of the running fixture.
#pragma once

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "action/CZelVariant.h"

namespace lobby_test {

struct HostCall {
    std::string method;
    CZelVariant in;
};

// Splits "key=value|key=value|" into text children of `out`; a pair
// without '=' is passed over. Cheap enough for the benchmarks' stand-ins and
// their reference code, which read every room's options with it.
inline void ParsePairs(const char* text, CZelVariant* out) {
    const char* pair = text;
    while (pair != nullptr && *pair != '\0') {
        const char* end = std::strchr(pair, '|');
        size_t length = end != nullptr ? static_cast<size_t>(end - pair) : std::strlen(pair);
        const char* equals = static_cast<const char*>(std::memchr(pair, '=', length));
        if (equals != nullptr) {
            std::string key(pair, static_cast<size_t>(equals - pair));
            std::string value(equals + 1, static_cast<size_t>(pair + length - equals - 1));
            out->Child(key.c_str())->SetString(value.c_str());
        }
        pair = end != nullptr ? end + 1 : nullptr;
    }
}
inline void ParsePairs(const std::string& text, CZelVariant* out) { ParsePairs(text.c_str(), out); }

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
    // Every call to a stand-in, with a copy of its input; a benchmark turns
    // this off, so that the copies are not timed as part of the host path.
    std::vector<HostCall> calls;
    bool recordCalls = true;

    void Record(const char* method, CZelVariant* in) {
        if (recordCalls) calls.push_back({method, in != nullptr ? *in : CZelVariant()});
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

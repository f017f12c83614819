// The tetrad-host program run in this process, with captured output streams.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "host/HostProgram.h"

namespace host_test {

struct HostRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs the program with `args` after its name.
inline HostRun RunHost(const std::vector<std::string>& args) {
    std::vector<const char*> argv{"tetrad-host"};
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    std::ostringstream out, err;
    int code = RunHostProgram(static_cast<int>(argv.size()), argv.data(), out, err);
    return {code, out.str(), err.str()};
}

inline HostRun RunHost(std::initializer_list<std::string> args) { return RunHost(std::vector<std::string>(args)); }

// The printed {"result": R, "out": VARIANT} line of a run that succeeded.
inline nlohmann::json ParseCallOutput(const HostRun& run) {
    EXPECT_EQ(run.exitCode, 0) << run.err;
    nlohmann::json printed = nlohmann::json::parse(run.out, nullptr, false);
    EXPECT_FALSE(printed.is_discarded()) << run.out;
    return printed;
}

}  // namespace host_test

// Callback subscriptions made through the host that form a ring: the host
// survives them, and the call that set the ring off ends with E_ABORT.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "host/tests/HostRun.h"

namespace {

constexpr int kAborted = -2147467260;  // E_ABORT as printed

using host_test::HostRun;
using host_test::RunHost;

// The result of each call of a chained run, in order.
std::vector<int> Results(const HostRun& run) {
    std::vector<int> results;
    std::istringstream lines(run.out);
    std::string line;
    while (std::getline(lines, line)) {
        nlohmann::json printed = nlohmann::json::parse(line, nullptr, false);
        if (!printed.is_discarded() && printed.contains("result")) results.push_back(printed["result"].get<int>());
    }
    return results;
}

std::string Subscription(const std::string& event, const std::string& element, const std::string& method,
                         const std::string& module = "") {
    nlohmann::json in = {{"children",
                          {{"event_method", {{"value", event}}},
                           {"callback_modulename", {{"value", module}}},
                           {"callback_elementname", {{"value", element}}},
                           {"callback_method", {{"value", method}}}}}};
    return in.dump();
}

// Two calls by name: an element's event subscribed to itself, then the event.
TEST(CallbackCycleTest, AnEventSubscribedToItselfEndsWithAnError) {
    const std::string element = "ContainerGame_MsgShowChatWindow";
    HostRun run = RunHost({"--modules", TETRAD_MODULE_DIR, "call", element, "AddCallbackAction", "--in",
                           Subscription("OnCommand", element, "OnCommand"), "then", "call", element, "OnCommand",
                           "--in", R"({"children":{"dwSize":{"value":0}}})"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Results(run), (std::vector<int>{0, kAborted}));
}

// The same element in two modules, each subscribed to the other's.
TEST(CallbackCycleTest, ARingAcrossTwoModulesEndsWithAnError) {
    HostRun run =
        RunHost({"--modules", TETRAD_TEST_MODULE_DIR, "call", "ContainerEcho", "AddCallbackAction", "--module",
                 "testmodulea", "--in", Subscription("Echo", "ContainerEcho", "Echo", "testmoduleb"), "then", "call",
                 "ContainerEcho", "AddCallbackAction", "--module", "testmoduleb", "--in",
                 Subscription("Echo", "ContainerEcho", "Echo", "testmodulea"), "then", "call", "ContainerEcho",
                 "Echo", "--module", "testmodulea", "then", "call", "ContainerEcho", "Sum", "--in",
                 R"({"children":{"a":{"value":40},"b":{"value":2}}})"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The host goes on working after the ring: the last call is answered.
    EXPECT_EQ(Results(run), (std::vector<int>{0, 0, kAborted, 0}));
}

}  // namespace

// The tetrad-host program, run in-process with captured output streams.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "host/tests/HostRun.h"

namespace {

// Compared with the "result" field of the printed JSON, which carries the HRESULT as a signed
// number.
constexpr int kNotImplemented = -2147467263;  // E_NOTIMPL as printed

using host_test::HostRun;
using host_test::ParseCallOutput;
using host_test::RunHost;

// Both folders are set by the build as macros: kModules holds the real modules such as TetradExt,
// kTestModules the test modules A and B.
const std::string kModules = TETRAD_MODULE_DIR;
const std::string kTestModules = TETRAD_TEST_MODULE_DIR;

TEST(HostProgramTest, ElementsListsEachModuleWithLowerCasedNames) {
    HostRun run = RunHost({"--modules", kTestModules, "elements"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
    // Each module prints as its lower-cased name, then the path it was loaded from in parentheses,
    // then its elements one per line, indented by two spaces and lower-cased too.
    const std::string moduleA = "testmodulea (" + kTestModules + "/TestModuleA.so)\n"
                                "  containerecho\n"
                                "  containerprobe\n";
    EXPECT_NE(run.out.find(moduleA), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("testmoduleb ("), std::string::npos) << run.out;
    // The mixed-case element name must not appear anywhere, so the listing lower-cases every name
    // it prints.
    EXPECT_EQ(run.out.find("ContainerEcho"), std::string::npos) << run.out;

    HostRun tetrad = RunHost({"--modules", kModules, "elements"});
    ASSERT_EQ(tetrad.exitCode, 0) << tetrad.err;
    EXPECT_NE(tetrad.out.find("tetradext (" + kModules + "/TetradExt.so)\n"), std::string::npos);
    EXPECT_NE(tetrad.out.find("  containeraction\n"), std::string::npos) << tetrad.out;
}

TEST(HostProgramTest, CallPrintsResultAndOutput) {
    // Element and method are given lower-cased here and are still found. A method that returns
    // nothing gives an "out" of the empty variant.
    nlohmann::json printed = ParseCallOutput(RunHost({"--modules", kModules, "call", "containeraction", "initialize"}));
    EXPECT_EQ(printed["result"], 0);
    EXPECT_EQ(printed["out"], nlohmann::json({{"type", "empty"}}));

    // An unknown element is no usage error. The run still exits 0, since ParseCallOutput expects
    // that, and the failure shows only as E_NOTIMPL in "result".
    nlohmann::json missing = ParseCallOutput(RunHost({"--modules", kModules, "call", "ContainerNowhere", "Get"}));
    EXPECT_EQ(missing["result"], kNotImplemented);
}

TEST(HostProgramTest, InputReachesTheElementAndComesBack) {
    // The input holds non-ASCII text, a negative i4 and a ui4 value above 32 bits. It must come
    // back unchanged, so the path from JSON to variant and back keeps each of them.
    const std::string input =
        R"({"type":"bstr","value":"안녕","children":{"a":{"type":"i4","value":-3},)"
        R"("big":{"type":"ui4","value":5000000000}}})";
    // Both test modules have a ContainerEcho. --module picks the one that answers, and the echo
    // adds a "module" child that names it.
    for (const char* module : {"testmodulea", "testmoduleb"}) {
        nlohmann::json printed = ParseCallOutput(
            RunHost({"--modules", kTestModules, "call", "ContainerEcho", "Echo", "--module", module, "--in", input}));
        EXPECT_EQ(printed["result"], 0);
        nlohmann::json expected = nlohmann::json::parse(input);
        expected["children"]["module"] = {{"type", "bstr"}, {"value", module == std::string("testmodulea")
                                                                           ? "TestModuleA"
                                                                           : "TestModuleB"}};
        EXPECT_EQ(printed["out"], expected) << printed.dump();
    }

    // Sum adds the "value" of each child: 40 + 2 = 42. These children carry no "type" and use
    // mixed-case keys, and the call still succeeds.
    nlohmann::json sum = ParseCallOutput(RunHost({"--modules", kTestModules, "call", "ContainerEcho", "Sum", "--in",
                                                  R"({"children":{"A":{"value":40},"b":{"value":2}}})"}));
    EXPECT_EQ(sum["out"]["children"]["sum"]["value"], 42);
}

TEST(HostProgramTest, UsageErrorsGoToStderrWithNonZeroExit) {
    // Each case runs after "--modules kTestModules". So the empty case gives no command at all,
    // and the last case ends with a second --modules that has no folder.
    const std::vector<std::vector<std::string>> cases = {
        {"call", "ContainerEcho", "Echo", "--in", "{not json"},
        {"call", "ContainerEcho", "Echo", "--in", R"({"type":"i4","value":"seven"})"},
        {"call", "ContainerEcho", "Echo", "--verbose"},
        {"--verbose", "elements"},
        {"launch"},
        {},
        {"call"},
        {"call", "ContainerEcho"},
        {"call", "ContainerEcho", "Echo", "--in"},
        {"call", "ContainerEcho", "Echo", "--module"},
        {"elements", "extra"},
        {"--modules"},
    };
    for (const std::vector<std::string>& args : cases) {
        std::vector<std::string> withModules{"--modules", kTestModules};
        withModules.insert(withModules.end(), args.begin(), args.end());
        HostRun run = RunHost(withModules);
        std::string joined;
        for (const std::string& arg : args) joined += arg + " ";
        // A usage error prints nothing on stdout, even when only --in or an option after a valid
        // element is at fault. Its message carries the program-name prefix.
        EXPECT_NE(run.exitCode, 0) << joined;
        EXPECT_TRUE(run.out.empty()) << joined << "printed " << run.out;
        EXPECT_NE(run.err.find("tetrad-host: "), std::string::npos) << joined;
    }
}

TEST(HostProgramTest, UnreadableModuleFolderOrResourceSetFails) {
    const std::string missing = "/nonexistent/tetrad-folder";
    // The argument after each case's first option is what cannot be read: a missing folder, a
    // module file given where a folder is expected, a missing resource folder, and an unknown main
    // file.
    const std::vector<std::vector<std::string>> cases = {
        {"--modules", missing, "elements"},
        {"--modules", kModules + "/TetradExt.so", "elements"},
        {"--resources", missing, "--modules", kModules, "call", "ContainerAction", "Initialize"},
        {"--main", "nosuchmain.xml", "--modules", kModules, "elements"},
    };
    for (const std::vector<std::string>& args : cases) {
        HostRun run = RunHost(args);
        EXPECT_NE(run.exitCode, 0) << args[1];
        EXPECT_TRUE(run.out.empty()) << run.out;
        // The message names what could not be read.
        EXPECT_NE(run.err.find(args[1]), std::string::npos) << run.err;
    }
}

TEST(HostProgramTest, HelpGoesToStdout) {
    // Help is the one request here that writes to stdout with exit code 0 and leaves stderr empty.
    HostRun run = RunHost({"help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("usage: tetrad-host"), std::string::npos);
    EXPECT_TRUE(run.err.empty());
}

}  // namespace

// tetrad-host with the modules' windows as the lobby client opens them: the
// application's main window is the skin's MainWindow, the make-room dialog
// runs modally and the chained commands after it run inside its loop, input
// is posted through the message loop, and the loop runs until idle after
// every command.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "host/tests/HostRun.h"
#include "host/tests/ScratchRegistry.h"

namespace {

using host_test::HostRun;
using host_test::RunHost;
using host_test::ScratchRegistry;  // the registry values the dialog saves

// CreateWnd input that opens the make-room dialog, which runs modally.
const char* const kOpenMakeRoom = R"({"children":{"name":{"value":"MakeRoom"}}})";

// Puts the module folder before the commands so each test lists only its commands.
HostRun RunWithModule(std::vector<std::string> args) {
    args.insert(args.begin(), {"--modules", TETRAD_MODULE_DIR});
    return RunHost(args);
}

// The line that starts with `head` (after indentation), "" when none.
std::string LineOf(const std::string& out, const std::string& head, size_t from = 0) {
    std::istringstream lines(out.substr(from));
    for (std::string line; std::getline(lines, line);) {
        const size_t start = line.find_first_not_of(' ');
        if (start != std::string::npos && line.compare(start, head.size(), head) == 0) return line;
    }
    return "";
}

class HostModalDialogTest : public ::testing::Test {
protected:
    // Each test gets its own registry for the values the dialog saves.
    ScratchRegistry m_registry;
};

TEST_F(HostModalDialogTest, ChainedCommandsReachTheOpenModalDialogAndOkEndsIt) {
    // 0x00F5 sent to btnOK is the button click; the windows listing before it runs while the
    // dialog's loop is still running.
    HostRun run = RunWithModule({"call", "ContainerXmlUISystem", "CreateWnd", "--in", kOpenMakeRoom, "then",
                                 "windows", "then", "send", "MakeRoom.btnOK", "0x00F5", "then", "windows", "then",
                                 "call", "ContainerNetworkInfo", "GetGLSInfo"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string& out = run.out;
    // Shown while its loop runs, placed over the 800 x 600 main window.
    const std::string dialog = LineOf(out, "MakeRoom id=");
    // A 320 by 270 dialog centred on 800 by 600: left (800 - 320) / 2 = 240, top (600 - 270) / 2 =
    // 165.
    EXPECT_NE(dialog.find("rect=(240,165)-(560,435) visible"), std::string::npos) << out;
    const std::string ran = "ran ContainerMakeRoomBox OnMakeRoom: result 0\n";
    // Later checks search from the click onward, so only what happens after OK counts.
    const size_t click = out.find(ran);
    ASSERT_NE(click, std::string::npos) << out;
    // The call that opened the dialog returns once OK has ended it: IDOK.
    const size_t opened = out.find("{\"result\":1,\"out\":{\"type\":\"ui4\",\"value\":0}}\n", click);
    EXPECT_NE(opened, std::string::npos) << out;
    EXPECT_EQ(LineOf(out, "MakeRoom", click), "") << "the dialog is gone after OK:\n" << out;
    // The GetGLSInfo call that runs after the dialog answers a user count of "5".
    EXPECT_NE(out.find("\"usercount\":{\"type\":\"bstr\",\"value\":\"5\"}", click), std::string::npos) << out;
}

TEST_F(HostModalDialogTest, CloseEscAndTheEndOfTheCommandsEndTheDialog) {
    struct Case {
        const char* what;
        std::vector<std::string> then;
        int result;
    };
    // WM_CLOSE and a posted Esc end the dialog with 2; when no command follows, it ends with -1.
    const Case cases[] = {
        {"WM_CLOSE", {"send", "MakeRoom", "WM_CLOSE"}, 2},
        {"Esc posted to a control", {"post", "MakeRoom.cboUserCount", "WM_KEYDOWN", "27"}, 2},
        // The last command runs inside the dialog, which then ends.
        {"no command left", {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args{"call", "ContainerXmlUISystem", "CreateWnd", "--in", kOpenMakeRoom};
        for (const std::string& word : c.then) {
            // "then" goes only before the case's first word, since its words form a single
            // command.
            if (&word == &c.then.front()) args.push_back("then");
            args.push_back(word);
        }
        args.insert(args.end(), {"then", "windows"});
        HostRun run = RunWithModule(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // The search runs up to the comma so only the result code is matched, not the output that
        // follows it.
        const std::string answer = "{\"result\":" + std::to_string(c.result) + ",";
        const size_t returned = run.out.find(answer);
        ASSERT_NE(returned, std::string::npos) << run.out;
        EXPECT_EQ(LineOf(run.out, "MakeRoom", returned), "") << run.out;
        // With no command left, the listing ran inside the dialog, so the dialog was still
        // visible, and the opening call's answer is the last output.
        if (c.then.empty()) {
            EXPECT_NE(LineOf(run.out, "MakeRoom id=").find(" visible"), std::string::npos) << run.out;
            const std::string last = "{\"result\":-1,\"out\":{\"type\":\"ui4\",\"value\":0}}\n";
            EXPECT_EQ(run.out.substr(returned), last) << "the call ends the output:\n" << run.out;
        } else {
            // Otherwise the listing runs after the dialog ended and shows the main window.
            EXPECT_NE(LineOf(run.out, "MainWindow id=", returned), "") << run.out;
        }
    }
}

TEST_F(HostModalDialogTest, ACommandFailingInsideTheDialogStopsTheChainWithItsCode) {
    HostRun run = RunWithModule({"call", "ContainerXmlUISystem", "CreateWnd", "--in", kOpenMakeRoom, "then", "send",
                                 "NoSuchWindow", "WM_CLOSE", "then", "windows"});
    // A failed command inside the dialog ends the whole run with exit code 2, and the windows
    // listing after it never runs.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("no live window named NoSuchWindow"), std::string::npos) << run.err;
    EXPECT_EQ(LineOf(run.out, "MainWindow id="), "") << "the chain stopped:\n" << run.out;
}

TEST_F(HostModalDialogTest, ModuleWindowsAreCentredOnTheMainWindow) {
    HostRun run = RunWithModule({"call", "ContainerMastersChannelAlert", "Create", "then", "windows"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string alert = LineOf(run.out, "MastersChannelAlert id=");
    int left = 0, top = 0, right = 0, bottom = 0;
    const size_t rect = alert.find("rect=");
    ASSERT_NE(rect, std::string::npos) << run.out;
    ASSERT_EQ(std::sscanf(alert.c_str() + rect, "rect=(%d,%d)-(%d,%d)", &left, &top, &right, &bottom), 4) << alert;
    // Centred means left + right equals 800; top + bottom may be 1 off 600, as an odd difference
    // in height cannot split evenly.
    EXPECT_EQ(left + right, 800) << alert;
    EXPECT_LE(std::abs(top + bottom - 600), 1) << alert;
}

TEST_F(HostModalDialogTest, PostedEscClosesTheAlertAndAPostedCloseShowsAtOnce) {
    struct Case {
        const char* what;
        std::vector<std::string> close;
    };
    const Case cases[] = {
        {"Esc through PreTranslateMessage", {"post", "MastersChannelAlert.btnOk", "WM_KEYDOWN", "27"}},
        {"OnClose posts WM_CLOSE", {"call", "ContainerMastersChannelAlert", "OnClose"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first listing shows the alert open; the close command and a second listing follow.
        std::vector<std::string> args{"call", "ContainerMastersChannelAlert", "Create", "then", "windows", "then"};
        args.insert(args.end(), c.close.begin(), c.close.end());
        args.insert(args.end(), {"then", "windows"});
        HostRun run = RunWithModule(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const size_t open = run.out.find("MastersChannelAlert id=");
        ASSERT_NE(open, std::string::npos) << run.out;
        const size_t after = run.out.find("MainWindow id=", open);
        ASSERT_NE(after, std::string::npos) << run.out;
        // The second listing, found by the MainWindow entry after the alert, must not contain the
        // alert.
        EXPECT_EQ(run.out.find("MastersChannelAlert id=", after), std::string::npos) << run.out;
    }
}

TEST_F(HostModalDialogTest, PostIsCheckedLikeSend) {
    // A missing message, an unknown message name and WM_DESTROY are all refused with exit code 2.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"post", "MainWindow"}, {"post", "MainWindow", "WM_NOSUCH"}, {"post", "MainWindow", "WM_DESTROY"}}) {
        HostRun run = RunWithModule(args);
        EXPECT_EQ(run.exitCode, 2) << args.back();
        // The error either starts with the post prefix or names post.
        EXPECT_EQ(run.err.rfind("tetrad-host: post ", 0) == 0 || run.err.find("for post") != std::string::npos,
                  true)
            << run.err;
    }
}

}  // namespace

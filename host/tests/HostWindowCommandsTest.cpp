// The window commands of tetrad-host over the sample skin and TetradExt:
// the window tree, messages sent to named windows with the commands they
// ran, and commands chained with "then" in one run.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "host/tests/HostRun.h"

namespace {

using host_test::HostRun;
using host_test::RunHost;

const std::string kModules = TETRAD_MODULE_DIR;

// The arguments are taken by value, so the module folder can go in front without touching the
// caller's list.
HostRun RunWithModule(std::vector<std::string> args) {
    args.insert(args.begin(), {"--modules", kModules});
    return RunHost(args);
}

// The line of the tree that names a window, "" when there is none.
std::string LineOf(const std::string& tree, const std::string& name) {
    std::istringstream lines(tree);
    for (std::string line; std::getline(lines, line);) {
        const size_t start = line.find_first_not_of(' ');
        // A line matches when, after its leading spaces, it starts with the name and a space. So
        // "MainWindow.wndGameTalkView" does not match the line of its edtTalk child, where a dot
        // follows.
        if (start != std::string::npos && line.compare(start, name.size() + 1, name + " ") == 0) return line;
    }
    return "";
}

// The part of the output from the n-th line that starts with `head`.
std::string Section(const std::string& out, const std::string& head, int n) {
    size_t at = 0;
    for (int i = 0; i <= n; ++i) {
        // Each search after the first starts one past the last hit, so n = 1 finds the second
        // occurrence. With only one occurrence, n = 1 returns "".
        at = out.find(head, i == 0 ? 0 : at + 1);
        if (at == std::string::npos) return "";
    }
    // The section runs to the end of the output, so section 0 holds the later trees too. LineOf
    // returns the first matching line, which is in the first tree.
    return out.substr(at);
}

TEST(HostWindowCommandsTest, WindowsPrintsTheMainWindowTree) {
    HostRun run = RunWithModule({"windows"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // rfind(x, 0) == 0 is true only when the output starts with x, so the tree opens with the main
    // window.
    EXPECT_EQ(run.out.rfind("MainWindow id=", 0), 0u) << run.out;
    // A line gives the window's id, its rect as (left,top)-(right,bottom), and visible or hidden.
    EXPECT_NE(run.out.find("MainWindow id=16385 rect=(0,0)-(800,600) visible\n"), std::string::npos) << run.out;
    const std::string talk = LineOf(run.out, "MainWindow.wndGameTalkView");
    // Children are indented two spaces per level: the talk view sits one level under MainWindow,
    // and btnHelp two.
    EXPECT_EQ(talk.rfind("  MainWindow.wndGameTalkView id=", 0), 0u) << run.out;
    EXPECT_NE(talk.find(" rect=(10,392)-(570,542) visible"), std::string::npos) << talk;
    const std::string help = LineOf(run.out, "MainWindow.wndGameBottomWindowRight.btnHelp");
    EXPECT_EQ(help.rfind("    MainWindow.wndGameBottomWindowRight.btnHelp id=", 0), 0u) << run.out;
    // The bottom window lies at the bottom right of the 800 x 600 window.
    EXPECT_NE(LineOf(run.out, "MainWindow.wndGameBottomWindowRight").find("rect=(590,552)-(800,600)"),
              std::string::npos)
        << run.out;
}

TEST(HostWindowCommandsTest, ChainedCallHidesTheChatPanelAndShowsItAgain) {
    // The first call names element and method lower-cased and the second in mixed case, and both
    // resolve. dwSize 0 hides the chat panel; -1 shows it again.
    HostRun run = RunWithModule({"call", "containergame_msgshowchatwindow", "oncommand", "--in",
                                 R"({"children":{"dwSize":{"value":0}}})", "then", "windows", "then", "call",
                                 "ContainerGame_MsgShowChatWindow", "OnCommand", "--in",
                                 R"({"children":{"dwSize":{"value":-1}}})", "then", "windows"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The call's JSON line comes first and the first tree directly after it, so chained commands
    // run and print in order.
    EXPECT_EQ(run.out.rfind("{\"result\":0,\"out\":{\"type\":\"empty\"}}\nMainWindow id=", 0), 0u) << run.out;
    const std::string hidden = Section(run.out, "MainWindow id=", 0);
    const std::string shown = Section(run.out, "MainWindow id=", 1);
    ASSERT_FALSE(shown.empty()) << run.out;
    // Hiding the talk view also reports its edit box hidden, while the bottom window, outside it,
    // stays visible.
    EXPECT_NE(LineOf(hidden, "MainWindow.wndGameTalkView").find(" hidden"), std::string::npos) << hidden;
    EXPECT_NE(LineOf(hidden, "MainWindow.wndGameTalkView.edtTalk").find(" hidden"), std::string::npos);
    EXPECT_NE(LineOf(hidden, "MainWindow.wndGameBottomWindowRight").find(" visible"), std::string::npos);
    EXPECT_NE(LineOf(shown, "MainWindow.wndGameTalkView").find(" visible"), std::string::npos) << shown;
}

TEST(HostWindowCommandsTest, SkinChangeShowsInTheHelpButtonsFace) {
    HostRun run = RunWithModule({"call", "ContainerGame_MsgSkinChangeNtf", "OnCommand", "--in",
                                 R"({"children":{"dwSize":{"value":1}}})", "then", "windows"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string help = LineOf(run.out, "MainWindow.wndGameBottomWindowRight.btnHelp");
    // After the skin change the button's line carries a face= field with the path of its new
    // image.
    EXPECT_NE(help.find(" face="), std::string::npos) << help;
    EXPECT_NE(help.find("resources/buttons/btn_help_3d.png"), std::string::npos) << help;
}

TEST(HostWindowCommandsTest, SendClicksTheCloseButtonThroughTheCommandHandler) {
    // 0x00F5 is BM_CLICK. The host prints the send's own result, then the element and method that
    // the skin's command ran, and the tree then shows the talk view hidden.
    HostRun run = RunWithModule({"send", "MainWindow.wndGameTalkView.btnClose", "0x00F5", "then", "windows"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.rfind("sent 0x00F5 to MainWindow.wndGameTalkView.btnClose: result 0\n"
                            "ran ContainerGame_MsgShowChatWindow OnCommand: result 0\n"
                            "MainWindow id=",
                            0),
              0u)
        << run.out;
    EXPECT_NE(LineOf(run.out, "MainWindow.wndGameTalkView").find(" hidden"), std::string::npos) << run.out;

    // Messages given by name print with their number. 0x000A000A puts the click at x = 10, y = 10,
    // and this press and release of the help button runs no command.
    HostRun named = RunWithModule({"send", "MainWindow.wndGameBottomWindowRight.btnHelp", "WM_LBUTTONDOWN", "1",
                                   "0x000A000A", "then", "send", "MainWindow.wndGameBottomWindowRight.btnHelp",
                                   "WM_LBUTTONUP", "0", "0x000A000A"});
    ASSERT_EQ(named.exitCode, 0) << named.err;
    EXPECT_EQ(named.out,
              "sent WM_LBUTTONDOWN (0x0201) to MainWindow.wndGameBottomWindowRight.btnHelp: result 0\n"
              "no command ran\n"
              "sent WM_LBUTTONUP (0x0202) to MainWindow.wndGameBottomWindowRight.btnHelp: result 0\n"
              "no command ran\n");
}

// Mouse LPARAMs hold x in the low word and y in the high word. 0x002801F0 is (496, 40) and
// 0x0028008C is (140, 40), both in the first row below the header. 0x000A018F is (399, 10), inside
// the 20-pixel header.
TEST(HostWindowCommandsTest, TheRoomListsNotificationsReachTheHostThroughTheSkinsCommands) {
    // The first row is the last room (107); its watch button lies in the
    // last column, 64 pixels into the cell, under the 20-pixel header.
    HostRun run = RunWithModule({"windows", "then", "send", "MainWindow.lstRoom", "WM_LBUTTONDOWN", "1",
                                 "0x002801F0", "then", "send", "MainWindow.lstRoom", "WM_LBUTTONUP", "0",
                                 "0x002801F0", "then", "send", "MainWindow.lstRoom", "WM_LBUTTONDOWN", "1",
                                 "0x0028008C", "then", "send", "MainWindow.lstRoom", "WM_LBUTTONUP", "0",
                                 "0x0028008C", "then", "send", "MainWindow.lstRoom", "WM_LBUTTONDOWN", "1",
                                 "0x000A018F", "then", "send", "MainWindow.lstRoom", "WM_LBUTTONUP", "0",
                                 "0x000A018F"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // LineOf reads the first tree, printed before any click, so rows and selection show the list
    // as loaded.
    const std::string list = LineOf(run.out, "MainWindow.lstRoom");
    EXPECT_NE(list.find(" rows=24 selected=0"), std::string::npos) << list;
    // The watch button: reported by the host's room list.
    EXPECT_NE(run.out.find("watch room 107\n"
                           "sent WM_LBUTTONUP (0x0202) to MainWindow.lstRoom: result 0\n"
                           "ran ContainerRoomListView OnElementEvent: result 0\n"),
              std::string::npos)
        << run.out;
    // The title is text: a click on it enters nothing.
    EXPECT_EQ(run.out.find("join room"), std::string::npos) << run.out;
    // The players' header cell sorts.
    EXPECT_NE(run.out.find("ran ContainerRoomListView OnColumnClick: result 0\n"), std::string::npos) << run.out;
}

TEST(HostWindowCommandsTest, ProfileAndGameCardsOpenTheSkinsCardWindows) {
    HostRun run = RunWithModule({"profile", "haneul", "then", "game", "tetrad", "then", "windows"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Each card window and its fxCard control must be listed visible after the profile and game
    // commands.
    for (const char* card : {"ProfileCard", "GameCard"}) {
        EXPECT_NE(LineOf(run.out, card).find(" visible"), std::string::npos) << card << "\n" << run.out;
        const std::string control = std::string(card) + ".fxCard";
        EXPECT_NE(LineOf(run.out, control).find(" visible"), std::string::npos) << run.out;
    }
}

TEST(HostWindowCommandsTest, BadWindowCommandsFailWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
        bool printsBefore;  // the chain ran commands before the failing one
    };
    // Every case exits 2. Only the second prints output: its "windows" ran before the send failed,
    // since a short name like btnHelp is no live window. Every other error, even a bad --in after
    // "then", is found before any command runs.
    const std::vector<Case> cases = {
        {{"send", "MainWindow.NoSuchWindow", "WM_CLOSE"}, 2, "no live window named MainWindow.NoSuchWindow", false},
        {{"windows", "then", "send", "btnHelp", "WM_CLOSE"}, 2, "no live window named btnHelp", true},
        {{"send", "MainWindow", "WM_NOSUCH"}, 2, "unknown message for send: WM_NOSUCH", false},
        {{"send", "MainWindow", "wm_close"}, 2, "unknown message for send: wm_close", false},
        {{"send", "MainWindow", "0x1FFFFFFFF"}, 2, "unknown message for send", false},
        {{"send", "MainWindow", "WM_CLOSE", "12x"}, 2, "WPARAM for send is not a number: 12x", false},
        {{"send", "MainWindow", "WM_CLOSE", "0", "-"}, 2, "LPARAM for send is not a number: -", false},
        {{"send", "MainWindow", "WM_CLOSE", "0", " 1"}, 2, "LPARAM for send is not a number", false},
        {{"send", "MainWindow"}, 2, "send takes NAME MESSAGE [WPARAM [LPARAM]]", false},
        {{"send", "MainWindow", "WM_CLOSE", "0", "0", "0"}, 2, "send takes NAME MESSAGE", false},
        // Numbers from the command line are no addresses of this process.
        {{"send", "MainWindow", "WM_NOTIFY", "1", "0x1234"}, 2, "send cannot send WM_NOTIFY: its LPARAM is an address",
         false},
        {{"send", "MainWindow", "WM_SETTEXT", "0", "4660"}, 2, "send cannot send WM_SETTEXT", false},
        {{"send", "MainWindow", "WM_WINDOWPOSCHANGED", "0", "16"}, 2, "send cannot send", false},
        {{"send", "MainWindow", "WM_TIMER", "1", "0x401000"}, 2, "send cannot send WM_TIMER", false},
        {{"send", "MainWindow.wndGameTalkView.edtTalk", "0x00B0", "8"}, 2, "send cannot send 0x00B0: its WPARAM is an address",
         false},
        {{"send", "MainWindow", "WM_NCDESTROY"}, 2, "send cannot send WM_NCDESTROY: only the window system", false},
        {{"send", "MainWindow", "WM_CREATE"}, 2, "send cannot send WM_CREATE", false},
        {{"send", "MainWindow", "0x0400"}, 2, "send cannot send 0x0400: a private message", false},
        {{"windows", "all"}, 2, "unexpected argument for windows: all", false},
        {{"windows", "then"}, 2, "missing COMMAND after then", false},
        {{"windows", "then", "then", "windows"}, 2, "unknown command: then", false},
        {{"then", "windows"}, 2, "unknown command: then", false},
        {{"windows", "then", "launch"}, 2, "unknown command: launch", false},
        {{"windows", "then", "call", "ContainerEcho", "Echo", "--in", "{bad"}, 2, "--in is not valid JSON", false},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& arg : c.args) joined += arg + " ";
        SCOPED_TRACE(joined);
        HostRun run = RunWithModule(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // The expected text may sit anywhere in stderr but must follow the program-name prefix
        // directly.
        EXPECT_NE(run.err.find(std::string("tetrad-host: ") + c.message), std::string::npos) << run.err;
        // stdout is empty exactly when no command ran before the failing one.
        EXPECT_EQ(run.out.empty(), !c.printsBefore) << run.out;
    }
}

TEST(HostWindowCommandsTest, AddressParametersOfZeroAreSent) {
    // Address parameters of zero pass: WM_TIMER with its LPARAM left out, and WM_GETTEXT with
    // LPARAM 0. The nonzero values above are refused.
    HostRun run = RunWithModule({"send", "MainWindow", "WM_TIMER", "1", "then", "send",
                                 "MainWindow.wndGameTalkView.edtTalk", "WM_GETTEXT", "100", "0"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Only the start of the line is checked; the value WM_GETTEXT returns is left open.
    EXPECT_NE(run.out.find("sent WM_GETTEXT (0x000D) to MainWindow.wndGameTalkView.edtTalk: result "),
              std::string::npos)
        << run.out;
}

TEST(HostWindowCommandsTest, FailingCommandStopsTheChain) {
    // The failing first command gives exit 2 and an empty stdout, so the "windows" after it never
    // runs.
    HostRun run = RunWithModule({"send", "Nowhere", "WM_CLOSE", "then", "windows"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.empty()) << run.out;
}

}  // namespace

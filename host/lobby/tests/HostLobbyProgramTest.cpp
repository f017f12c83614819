// The lobby commands of tetrad-host, run as a user runs them: the program in
// a process of its own over the sample lobby.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Outcome of one run of the program. exitCode stays -1 unless the process exits normally, so popen
// failing or the process ending on a signal both read as -1. out is standard output and err is
// standard error, read back from a file.
struct HostRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Puts an argument in single quotes for the shell. Each quote inside becomes '\'' (close, escaped
// quote, reopen), so it's turns into 'it'\''s' and reaches the program as one argument, unchanged.
std::string Quoted(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs the program through the shell. Standard output comes back over the pipe, and standard error
// is redirected into a file of its own. Keeping the streams apart lets the failure cases require
// an empty stdout and look for the message on stderr alone.
HostRun RunHost(const std::vector<std::string>& args) {
    char errorFile[] = "/tmp/tetrad-host-errXXXXXX";
    // mkstemp fills in the XXXXXX and creates the file. Only the name is needed, so the descriptor
    // is closed at once and the shell reopens the file for the 2> redirection.
    int fd = mkstemp(errorFile);
    if (fd >= 0) close(fd);
    std::string command = Quoted(TETRAD_HOST_PROGRAM);
    for (const std::string& arg : args) command += " " + Quoted(arg);
    command += " 2>" + std::string(errorFile);
    HostRun run;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t read = 0;
        while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, read);
        // pclose waits for the child and returns a wait status, not an exit code, so WIFEXITED and
        // WEXITSTATUS unpack it.
        int status = pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::ifstream err(errorFile);
    std::stringstream text;
    text << err.rdbuf();
    run.err = text.str();
    // The error file is removed on every path, including when popen failed.
    std::remove(errorFile);
    return run;
}

// std::getline drops each newline, and a final newline adds no empty element. So "a\nb\n" gives
// two lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

TEST(HostLobbyProgramTest, RoomsListsOneRowPerRoomWithTheLastRoomOnTop) {
    HostRun run = RunHost({"rooms"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> lines = Lines(run.out);
    ASSERT_GE(lines.size(), 2u);
    // rfind(prefix, 0) only matches at position 0, so a result of 0 means the line starts with the
    // prefix. The rest of the line is free to vary.
    EXPECT_EQ(lines[0].rfind("channel 1 \"자유 채널\" (SSN 101): 24 rows, sort kind 9999 toggle 0", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("room 107 | c0 IMAGE 0 | c0 IMAGE 10 | c1 TEXT \"아까 그 방\" | ", 0), 0u) << lines[1];
    // 25 lines: the channel heading plus the 24 rows it reports.
    EXPECT_EQ(lines.size(), 25u);

    HostRun sorted = RunHost({"rooms", "--channel", "2", "--sort", "6", "--toggle", "1"});
    ASSERT_EQ(sorted.exitCode, 0) << sorted.err;
    EXPECT_EQ(sorted.out.rfind("channel 2 \"초보 채널\" (SSN 102): 10 rows, sort kind 6 toggle 1\n", 0), 0u)
        << sorted.out;
}

TEST(HostLobbyProgramTest, RoomProfileGameAndMoney) {
    HostRun room = RunHost({"room", "107"});
    ASSERT_EQ(room.exitCode, 0) << room.err;
    EXPECT_NE(room.out.find("GetOption2 -> 0x00000000\n    0 TEXT \"5000만\""), std::string::npos) << room.out;
    EXPECT_NE(room.out.find("GetOldRoomEntryMoney -> 0x00000000\n  50000000\n"), std::string::npos) << room.out;

    HostRun profile = RunHost({"profile", "MINSU"});
    ASSERT_EQ(profile.exitCode, 0) << profile.err;
    EXPECT_NE(profile.out.find("TEXT \"민수짱\""), std::string::npos) << profile.out;
    EXPECT_EQ(profile.out.find("박민수"), std::string::npos) << "a closed name stays closed";

    HostRun game = RunHost({"game", "tetrad"});
    ASSERT_EQ(game.exitCode, 0) << game.err;
    EXPECT_NE(game.out.find("1 TEXT \"1억5000만원\""), std::string::npos) << game.out;

    HostRun money = RunHost({"money", "1억5천만원"});
    ASSERT_EQ(money.exitCode, 0) << money.err;
    EXPECT_EQ(money.out, "1억5천만원 = 150000000 (1억5000만원)\n");
}

// Each bad call must give its exit code (2 for a bad command line, 1 for an unreadable lobby file)
// and its message on stderr. It must also print nothing on stdout.
TEST(HostLobbyProgramTest, BadArgumentsAndUnknownIdsFailWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    } cases[] = {
        {{"rooms", "--sort", "8"}, 2, "--sort takes a sort kind 0 to 6 or 9999, not 8"},
        {{"rooms", "--toggle", "2"}, 2, "--toggle takes 0 or 1, not 2"},
        {{"rooms", "--channel"}, 2, "missing value after --channel"},
        {{"rooms", "--page", "1"}, 2, "unknown option for rooms: --page"},
        {{"rooms", "--channel", "9"}, 2, "the lobby has no channel 9"},
        {{"room"}, 2, "room needs a room id"},
        {{"room", "abc"}, 2, "room takes a room id, not abc"},
        {{"room", "9999"}, 2, "the lobby has no room 9999"},
        {{"profile", "nobody"}, 2, "the lobby has no user nobody"},
        {{"game", "a", "b"}, 2, "game takes only a user id"},
        {{"money"}, 2, "money needs a money text"},
        {{"--lobby", "/nonexistent.xml", "rooms"}, 1, "/nonexistent.xml: the lobby file cannot be read"},
    };
    for (const Case& c : cases) {
        HostRun run = RunHost(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args[0] << " " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

}  // namespace

// The current user's registry hive kept in a file: values round trip, missing
// keys and values, the buffer-size rules, damaged and unreadable files,
// leftovers of ended writers, a lock held too long, and another process
// seeing what one wrote.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/WinReg.h"

namespace {

// The key most tests use; other spellings of it in different case reach the same key.
const char* const kUserKey = "Software\\Tamarin\\Veldt\\Users\\1001";

// Gives each test its own temporary folder and points TETRAD_REGISTRY at a hive file inside it, so
// no test sees another test's hive.
class WinRegTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place, giving a fresh folder for each test.
        char pattern[] = "/tmp/winreg-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_directory = pattern;
        // A folder that does not exist yet: the first write creates it.
        m_file = m_directory + "/config/tetrad/registry";
        setenv("TETRAD_REGISTRY", m_file.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("TETRAD_REGISTRY");
        // Only one test sets the lock time-out; unsetting it here keeps it from reaching later
        // tests in this process.
        unsetenv("TETRAD_REGISTRY_LOCK_TIMEOUT");
        std::filesystem::remove_all(m_directory);
    }

    // Creates the key, with any missing parents, and stores the text as REG_SZ with its
    // terminating zero counted in the size; an ASSERT failure here returns from this helper, not
    // from the test.
    static void SetString(const char* path, const char* name, const std::string& text) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        EXPECT_EQ(RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                 static_cast<DWORD>(text.size() + 1)),
                  ERROR_SUCCESS);
        EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    }
    // The value's text, or the error code in brackets.
    static std::string GetString(const char* path, const char* name) {
        HKEY key = nullptr;
        LONG status = RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ, &key);
        if (status != ERROR_SUCCESS) return "[" + std::to_string(status) + "]";
        // Zeroed so the text is terminated; a value longer than 127 characters does not fit, and
        // its error code comes back in brackets.
        char buffer[128] = {};
        DWORD size = sizeof buffer;
        DWORD type = 0;
        status = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
        RegCloseKey(key);
        if (status != ERROR_SUCCESS) return "[" + std::to_string(status) + "]";
        EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
        // The reported size counts the terminator: "TRUE" gives 5.
        EXPECT_EQ(size, strlen(buffer) + 1);
        return buffer;
    }
    // The names in the hive's folder, sorted.
    std::vector<std::string> HiveFolderNames() const {
        std::vector<std::string> names;
        std::error_code error;
        // The error_code overload makes a folder that does not exist yet give an empty list
        // instead of throwing.
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(m_file).parent_path(), error))
            names.push_back(entry.path().filename().string());
        // Sorted so that lists compare equal whatever order the directory lists them in.
        std::sort(names.begin(), names.end());
        return names;
    }
    // The names of damaged hive files set aside.
    std::vector<std::string> AsideNames() const {
        std::vector<std::string> aside;
        for (const std::string& name : HiveFolderNames())
            if (name.rfind("registry.damaged", 0) == 0) aside.push_back(name);
        return aside;
    }
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void WriteFile(const std::string& text) {
        // The folder is made first, since it does not exist until a registry write makes it.
        std::filesystem::create_directories(std::filesystem::path(m_file).parent_path());
        // Replaces the file's whole content with the given bytes.
        std::ofstream(m_file, std::ios::binary) << text;
    }

    std::string m_directory;
    std::string m_file;
};

TEST_F(WinRegTest, ValuesRoundTripWithAnyBytesAndKeysIgnoreCase) {
    SetString(kUserKey, "ClickStat", "TRUE");
    // Code page 949 text and the escape character itself survive the file.
    SetString(kUserKey, "Nick", "\xB1\xBC\xB8\xB2 100%");
    EXPECT_EQ(GetString(kUserKey, "ClickStat"), "TRUE");
    // Both the key path and the value name match whatever their case.
    EXPECT_EQ(GetString("software\\TAMARIN\\veldt\\users\\1001", "clickstat"), "TRUE");
    EXPECT_EQ(GetString(kUserKey, "Nick"), "\xB1\xBC\xB8\xB2 100%");
    // Overwriting keeps one value; the parents exist.
    SetString("SOFTWARE\\tamarin\\Veldt\\Users\\1001", "CLICKSTAT", "FALSE");
    EXPECT_EQ(GetString(kUserKey, "ClickStat"), "FALSE");
    HKEY parent = nullptr;
    // Creating the deep key made each of its parents, and a subkey opens relative to a parent
    // handle.
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Tamarin", 0, KEY_READ, &parent), ERROR_SUCCESS);
    HKEY child = nullptr;
    EXPECT_EQ(RegOpenKeyExA(parent, "Veldt\\Users\\1001", 0, KEY_READ, &child), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(child), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(parent), ERROR_SUCCESS);
}

TEST_F(WinRegTest, MissingKeysAndValuesAreNotFound) {
    // 2 is ERROR_FILE_NOT_FOUND, the code GetString puts in brackets.
    EXPECT_EQ(GetString(kUserKey, "ClickStat"), "[2]");  // no file at all
    SetString(kUserKey, "Other", "x");
    EXPECT_EQ(GetString(kUserKey, "ClickStat"), "[2]");
    EXPECT_EQ(GetString("Software\\Tamarin\\Veldt\\Users\\1002", "Other"), "[2]");
    // Preset to a non-null value to show that a failed open stores null.
    HKEY key = reinterpret_cast<HKEY>(1);
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Nothing", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(key, nullptr);
}

TEST_F(WinRegTest, BufferSizeRules) {
    SetString(kUserKey, "ClickStat", "TRUE");
    HKEY key = nullptr;
    // Opened with KEY_READ, which the last check below relies on.
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kUserKey, 0, KEY_READ, &key), ERROR_SUCCESS);
    // Size only.
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExA(key, "ClickStat", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
    // Four characters plus the terminating zero.
    EXPECT_EQ(size, 5u);
    // One byte short: the terminating zero does not fit; nothing copied.
    char buffer[8] = "xxxxxxx";
    size = 4;
    EXPECT_EQ(RegQueryValueExA(key, "ClickStat", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size),
              ERROR_MORE_DATA);
    // The needed size comes back even when the copy is refused.
    EXPECT_EQ(size, 5u);
    EXPECT_STREQ(buffer, "xxxxxxx");
    size = 5;
    EXPECT_EQ(RegQueryValueExA(key, "ClickStat", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size),
              ERROR_SUCCESS);
    // With room for all 5 bytes, the text and its zero are copied.
    EXPECT_STREQ(buffer, "TRUE");
    // A buffer without its size.
    EXPECT_EQ(RegQueryValueExA(key, "ClickStat", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), nullptr),
              ERROR_INVALID_PARAMETER);
    // A key opened for reading only cannot be written.
    EXPECT_EQ(RegSetValueExA(key, "ClickStat", 0, REG_SZ, reinterpret_cast<const BYTE*>("NO"), 3),
              ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(WinRegTest, DataStopsAtTheGivenSizeOrTheFirstZeroOfAString) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kUserKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // Only the first 3 bytes are stored, so the value reads back as ABC even though no zero was
    // given.
    EXPECT_EQ(RegSetValueExA(key, "Cut", 0, REG_SZ, reinterpret_cast<const BYTE*>("ABCDEF"), 3), ERROR_SUCCESS);
    // The 6 bytes include a zero after AB, and a string stops there.
    EXPECT_EQ(RegSetValueExA(key, "Zero", 0, REG_SZ, reinterpret_cast<const BYTE*>("AB\0CD"), 6), ERROR_SUCCESS);
    // Type 3 is not accepted as a value type.
    EXPECT_EQ(RegSetValueExA(key, "Binary", 0, 3, reinterpret_cast<const BYTE*>("1234"), 4),
              ERROR_INVALID_PARAMETER);
    // A number is its four bytes, zero bytes included, with no terminator.
    const DWORD number = 0x00FF0100;
    // 0x00FF0100 has zero bytes at its highest and lowest byte, so stopping at the first zero
    // would cut it; three bytes are too few for a number.
    EXPECT_EQ(RegSetValueExA(key, "Short", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 3),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegSetValueExA(key, "Number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4),
              ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(GetString(kUserKey, "Cut"), "ABC");
    EXPECT_EQ(GetString(kUserKey, "Zero"), "AB");

    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kUserKey, 0, KEY_READ, &key), ERROR_SUCCESS);
    DWORD read = 0;
    DWORD type = 0;
    DWORD size = sizeof read;
    EXPECT_EQ(RegQueryValueExA(key, "Number", nullptr, &type, reinterpret_cast<BYTE*>(&read), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(size, 4u);
    // All four bytes come back, the zero bytes included.
    EXPECT_EQ(read, number);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(WinRegTest, BadHandlesAndPathsAreRefused) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kUserKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // A handle that is already closed is refused both by close and by query.
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);  // closed twice
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExA(key, "x", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
    HKEY other = nullptr;
    // A leading backslash and an empty part between two backslashes both make an invalid path.
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "\\Software", 0, KEY_READ, &other), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\\\Tamarin", 0, KEY_READ, &other),
              ERROR_INVALID_PARAMETER);
    // A null place for the handle is refused too.
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kUserKey, 0, KEY_READ, nullptr), ERROR_INVALID_PARAMETER);
}

// A damaged file keeps every well-formed key and value, for reading and for
// the next write; that write sets the damaged original aside, byte for byte,
// instead of replacing it.
TEST_F(WinRegTest, DamagedFilesKeepEveryValidValueAndAreSetAside) {
    // A valid key in the hive's text form: a path maps to value names, each with a numeric type
    // and its data.
    const std::string keep = "\"Software\\\\Keep\": {\"A\": {\"type\": 1, \"data\": \"kept\"}}";
    struct Case {
        std::string text;
        bool keepsA;  // whether Software\Keep's value A can be read from it
    };
    // Each case spoils one entry or the whole text; a spoiled entry is dropped while the entries
    // around it stay, but a text whose top level is not an object keeps nothing.
    const Case cases[] = {
        {"{" + keep + ", \"Software\\\\Bad\": {\"B\": {\"type\": -1, \"data\": \"x\"}}}", true},
        {"{\"Software\\\\Bad\": {\"B\": {\"data\": \"no type\"}}, " + keep + "}", true},
        {"{\"Software\\\\Bad\": {\"B\": {\"type\": \"1\", \"data\": \"x\"}}, " + keep + "}", true},
        {"{\"Software\\\\Bad\": {\"B\": {\"type\": 4, \"data\": \"abc\"}}, " + keep + "}", true},  // 3-byte number
        {"{\"Software\\\\Bad\": {\"B\": {\"type\": 3, \"data\": \"x\"}}, " + keep + "}", true},    // binary
        {"{\"Software\\\\Bad\": {\"B\": \"TRUE\"}, " + keep + "}", true},
        {"{\"Software\\\\Bad\": [1, {\"B\": 2}], " + keep + "}", true},
        {"{\"Software\\\\Bad\": {\"B\": {\"type\": 1, \"data\": [\"x\"]}}, " + keep + "}", true},
        {"{" + keep + ", \"Software\\\\Bad\": {\"B\": {\"ty", true},  // cut short
        {"{" + keep + "} trailing", true},
        {"[1, 2, 3]", false},
        {"\xFF\xFE garbage \x01", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Empties the hive's folder, earlier set-aside copies and the lock file included, so each
        // case starts from its own file alone.
        for (const std::string& name : HiveFolderNames()) std::filesystem::remove(m_directory + "/config/tetrad/" + name);
        WriteFile(c.text);
        // [2] is what GetString gives when the value is not there.
        const std::string kept = c.keepsA ? "kept" : "[2]";
        EXPECT_EQ(GetString("Software\\Keep", "A"), kept);
        EXPECT_EQ(GetString("Software\\Bad", "B"), "[2]");
        // Reading leaves the damaged file in place; besides it there is only the lock file.
        EXPECT_EQ(HiveFolderNames(), (std::vector<std::string>{"registry", "registry.lock"}));

        SetString(kUserKey, "ClickStat", "TRUE");
        EXPECT_EQ(GetString(kUserKey, "ClickStat"), "TRUE");
        EXPECT_EQ(GetString("Software\\Keep", "A"), kept);
        const std::vector<std::string> aside = AsideNames();
        // The write sets exactly one copy aside, holding the damaged bytes unchanged.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFile(m_directory + "/config/tetrad/" + aside[0]), c.text);
        // The rewritten hive is whole: the next write sets nothing more aside.
        SetString(kUserKey, "ClickStat", "FALSE");
        EXPECT_EQ(AsideNames(), aside);
    }
}

TEST_F(WinRegTest, EmptyFileIsAnEmptyHive) {
    // An empty file counts as an empty hive, not as damage, so writing to it sets nothing aside.
    WriteFile("");
    EXPECT_EQ(GetString(kUserKey, "ClickStat"), "[2]");
    SetString(kUserKey, "ClickStat", "TRUE");
    EXPECT_EQ(GetString(kUserKey, "ClickStat"), "TRUE");
    EXPECT_TRUE(AsideNames().empty());
}

// A hive that cannot be read is never written over.
TEST_F(WinRegTest, UnreadableHiveIsNotReplaced) {
    // A directory where the hive file should be makes the hive unreadable: reads find nothing, and
    // writes are refused.
    std::filesystem::create_directories(m_file + "/inside");
    EXPECT_EQ(GetString(kUserKey, "ClickStat"), "[2]");
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kUserKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_ACCESS_DENIED);
    // Opening the root with no subkey still succeeds; only the write through it is refused.
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, nullptr, 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExA(key, "A", 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2), ERROR_ACCESS_DENIED);
    RegCloseKey(key);
    // The directory and its content are still there.
    EXPECT_TRUE(std::filesystem::is_directory(m_file + "/inside"));
}

// Temporary files of writers that ended before renaming theirs are removed
// by the next write; those of running processes are left alone.
TEST_F(WinRegTest, TemporaryFilesOfEndedWritersAreRemoved) {
    // One child has already ended and been reaped; the other stays in pause() until it is killed
    // after the write.
    pid_t ended = fork();
    ASSERT_GE(ended, 0);
    if (ended == 0) _exit(0);
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
    pid_t running = fork();
    ASSERT_GE(running, 0);
    if (running == 0) {
        pause();
        _exit(0);
    }
    const std::string folder = m_directory + "/config/tetrad/";
    WriteFile("{" + std::string("\"Software\": {}") + "}");
    // Temporary file names are registry.tmp followed by a process id.
    const std::string endedTemporary = "registry.tmp" + std::to_string(ended);
    const std::string runningTemporary = "registry.tmp" + std::to_string(running);
    // Besides the two files named by id, one has a suffix that is not a number and one has another
    // prefix; of the four, only the ended writer's file may go.
    for (const std::string& name : {endedTemporary, runningTemporary, std::string("registry.tmpx1"),
                                    std::string("other.tmp" + std::to_string(ended))})
        std::ofstream(folder + name) << "{\"half";

    SetString(kUserKey, "ClickStat", "TRUE");
    // Killed only after the write, so it was running while the write cleaned up.
    kill(running, SIGKILL);
    waitpid(running, nullptr, 0);
    EXPECT_EQ(GetString(kUserKey, "ClickStat"), "TRUE");
    const std::vector<std::string> names = HiveFolderNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), endedTemporary), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), runningTemporary), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "registry.tmpx1"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "other.tmp" + std::to_string(ended)), 1);
}

// While someone else holds the hive's lock, a call that cannot share it
// waits the lock time-out and fails with ERROR_LOCK_VIOLATION, changing
// nothing; once the lock is free the same calls succeed.
TEST_F(WinRegTest, CallsThatCannotHaveTheLockInTimeFailAndChangeNothing) {
    SetString(kUserKey, "ClickStat", "TRUE");
    const std::string before = ReadFile(m_file);
    // The time-out that each refused call waits out before it fails.
    setenv("TETRAD_REGISTRY_LOCK_TIMEOUT", "30", 1);
    struct Case {
        int held;  // how the other holder has the lock
        LONG read;
        LONG write;
    };
    // A shared holder lets reads through but blocks writes; an exclusive holder blocks both.
    const Case cases[] = {
        {LOCK_SH, ERROR_SUCCESS, ERROR_LOCK_VIOLATION},
        {LOCK_EX, ERROR_LOCK_VIOLATION, ERROR_LOCK_VIOLATION},
    };
    HKEY key = nullptr;
    // Opened once, before any lock is held, and used through both cases.
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kUserKey, 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held == LOCK_SH ? "shared" : "exclusive");
        // A separate open of the hive's lock file, so its flock competes with the registry calls
        // even within this process.
        int holder = open((m_file + ".lock").c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(holder, 0);
        ASSERT_EQ(flock(holder, c.held), 0);

        // Preset to non-null: a refused open must store null.
        HKEY opened = reinterpret_cast<HKEY>(1);
        EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kUserKey, 0, KEY_READ, &opened), c.read);
        if (c.read == ERROR_SUCCESS)
            RegCloseKey(opened);
        else
            EXPECT_EQ(opened, nullptr);
        char buffer[16] = {};
        DWORD size = sizeof buffer;
        // The key was opened before the lock was taken, yet reading through it still waits for the
        // lock.
        EXPECT_EQ(RegQueryValueExA(key, "ClickStat", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size),
                  c.read);
        EXPECT_EQ(RegSetValueExA(key, "ClickStat", 0, REG_SZ, reinterpret_cast<const BYTE*>("NO"), 3), c.write);
        HKEY created = reinterpret_cast<HKEY>(1);
        EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\New", 0, nullptr, 0, KEY_WRITE, nullptr, &created,
                                  nullptr),
                  c.write);
        EXPECT_EQ(created, nullptr);
        // The file is byte for byte as before, and no temporary file was left behind.
        EXPECT_EQ(ReadFile(m_file), before);
        EXPECT_EQ(HiveFolderNames(), (std::vector<std::string>{"registry", "registry.lock"}));
        // Closing the descriptor releases its flock for the next case.
        close(holder);
    }
    // The lock is free now, so the write that failed twice succeeds.
    EXPECT_EQ(RegSetValueExA(key, "ClickStat", 0, REG_SZ, reinterpret_cast<const BYTE*>("NO"), 3), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(GetString(kUserKey, "ClickStat"), "NO");
}

TEST_F(WinRegTest, TwoOpensAndAnotherProcessSeeEachOthersWrites) {
    HKEY first = nullptr;
    HKEY second = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kUserKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &first, nullptr),
              ERROR_SUCCESS);
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kUserKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &second,
                              &disposition),
              ERROR_SUCCESS);
    // The second create of a key that already exists reports that it opened it.
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
    ASSERT_EQ(RegSetValueExA(first, "A", 0, REG_SZ, reinterpret_cast<const BYTE*>("one"), 4), ERROR_SUCCESS);
    char buffer[16] = {};
    DWORD size = sizeof buffer;
    // A write through one handle is seen through the other.
    EXPECT_EQ(RegQueryValueExA(second, "A", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(buffer, "one");
    RegCloseKey(first);
    RegCloseKey(second);

    // A child process writes; the writes of both survive.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // In the child, the outcome of the write becomes the exit status; _exit skips the exit
    // handlers and static destructors that the parent still owns.
    if (child == 0) {
        HKEY key = nullptr;
        LONG status =
            RegCreateKeyExA(HKEY_CURRENT_USER, kUserKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
        if (status == ERROR_SUCCESS)
            status = RegSetValueExA(key, "B", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>("two"), 4);
        _exit(status == ERROR_SUCCESS ? 0 : 1);
    }
    int wstatus = 0;
    // The child's exit status tells whether its create and write both succeeded.
    ASSERT_EQ(waitpid(child, &wstatus, 0), child);
    ASSERT_TRUE(WIFEXITED(wstatus));
    EXPECT_EQ(WEXITSTATUS(wstatus), 0);
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kUserKey, 0, KEY_READ, &key), ERROR_SUCCESS);
    DWORD type = 0;
    size = sizeof buffer;
    EXPECT_EQ(RegQueryValueExA(key, "B", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size), ERROR_SUCCESS);
    // Value B, written by the other process, is read here along with its type.
    EXPECT_STREQ(buffer, "two");
    EXPECT_EQ(type, static_cast<DWORD>(REG_EXPAND_SZ));
    size = sizeof buffer;
    // The parent's earlier value A survives the child's write.
    EXPECT_EQ(RegQueryValueExA(key, "A", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size), ERROR_SUCCESS);
    EXPECT_STREQ(buffer, "one");
    RegCloseKey(key);
}

}  // namespace

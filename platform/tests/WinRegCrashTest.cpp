// The hive file under faults and contention: a writer killed at random
// points leaves every value old or new and the file whole; a file cut
// anywhere yields only whole values; two processes
// writing at once lose no write of either, and a reader that takes no lock
// never sees a torn file while they write.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/RegistryHiveText.h"
#include "platform/WinReg.h"

namespace {

using Clock = std::chrono::steady_clock;

// A child process running `body`; its exit status is what `body` returns.
template <class Body>
pid_t Spawn(Body body) {
    pid_t pid = fork();
    if (pid == 0) _exit(body());
    return pid;
}

// Waits up to `milliseconds` for `fd` to be readable or closed.
bool WaitReadable(int fd, int milliseconds) {
    pollfd entry{fd, POLLIN, 0};
    int result;
    do {
        result = poll(&entry, 1, milliseconds);
    } while (result < 0 && errno == EINTR);
    return result > 0;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

LONG SetValue(HKEY key, const std::string& name, DWORD type, const std::string& data) {
    return RegSetValueExA(key, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(data.data()),
                          static_cast<DWORD>(data.size() + (type == REG_DWORD ? 0 : 1)));
}

std::string DwordBytes(DWORD number) { return std::string(reinterpret_cast<const char*>(&number), sizeof number); }

class WinRegCrashTest : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/winreg-crash-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_directory = pattern;
        m_file = m_directory + "/registry";
        setenv("TETRAD_REGISTRY", m_file.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("TETRAD_REGISTRY");
        std::filesystem::remove_all(m_directory);
    }

    // Names in the hive's folder that begin with `prefix`.
    std::vector<std::string> NamesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_directory)) {
            std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        return names;
    }

    std::string m_directory;
    std::string m_file;
};

// ---- the values the killed writer writes ----

// Three keys with four values each, written in this order, one call per
// value. Every value carries the generation that wrote it; the strings are
// the generation's whole pattern, so a value made of two generations, or
// cut short, is told from a whole one.
constexpr int kKeys = 3;
constexpr int kValuesPerKey = 4;
constexpr int kSlots = kKeys * kValuesPerKey;
const char* const kValueNames[kValuesPerKey] = {"Small", "Large", "Expand", "Generation"};
const DWORD kValueTypes[kValuesPerKey] = {REG_SZ, REG_SZ, REG_EXPAND_SZ, REG_DWORD};
const size_t kLargeSizes[kKeys] = {1000, 4000, 16000};

std::string KillKeyPath(int key) { return "Software\\Tamarin\\Veldt\\Crash\\K" + std::to_string(key); }

std::string SlotData(unsigned generation, int key, int value) {
    if (kValueTypes[value] == REG_DWORD) return DwordBytes(generation);
    std::string text =
        "g=" + std::to_string(generation) + " k=" + std::to_string(key) + " v=" + std::to_string(value) + ";";
    size_t size = value == 1 ? kLargeSizes[key] : 40 + 10 * key;
    for (size_t i = 0; text.size() < size; ++i) text += static_cast<char>('a' + (generation + i) % 26);
    return text;
}

// The generation of each slot of `text` (the hive file), or an error.
std::string SlotGenerations(const std::string& text, std::vector<unsigned>& generations) {
    RegistryHive hive;
    if (!ReadRegistryHive(text, hive)) return "the hive file is not whole";
    generations.clear();
    for (int key = 0; key < kKeys; ++key) {
        auto stored = hive.find(FoldRegistryName(KillKeyPath(key)));
        if (stored == hive.end()) return "key " + std::to_string(key) + " is missing";
        for (int value = 0; value < kValuesPerKey; ++value) {
            std::string where = "K" + std::to_string(key) + "\\" + kValueNames[value];
            auto found = stored->second.values.find(FoldRegistryName(kValueNames[value]));
            if (found == stored->second.values.end()) return where + " is missing";
            const RegistryValue& read = found->second;
            if (read.type != kValueTypes[value]) return where + " has type " + std::to_string(read.type);
            unsigned generation = 0;
            if (read.type == REG_DWORD) {
                std::memcpy(&generation, read.data.data(), sizeof generation);
            } else if (std::sscanf(read.data.c_str(), "g=%u", &generation) != 1) {
                return where + " carries no generation";
            }
            if (read.data != SlotData(generation, key, value)) return where + " is torn: " + read.data.substr(0, 60);
            generations.push_back(generation);
        }
    }
    return std::string();
}

// How many writes the slots show done since generation 0, when they are the
// newest generation in a leading run and the one before in the rest (the
// writer goes through them in order); -1 otherwise.
long long WritesDone(const std::vector<unsigned>& generations) {
    const unsigned older = generations.back();
    int newer = 0;
    while (newer < kSlots && generations[newer] == older + 1) ++newer;
    for (int slot = newer; slot < kSlots; ++slot)
        if (generations[slot] != older) return -1;
    return static_cast<long long>(older) * kSlots + newer;
}

// Writes slot by slot from `slot` of generation `generation` on, until
// killed. Tells `ready` once before its first write.
int WriteGenerationsForever(const HKEY (&keys)[kKeys], unsigned generation, int slot, int ready) {
    if (write(ready, "r", 1) != 1) return 3;
    for (;; slot = 0, ++generation) {
        for (; slot < kSlots; ++slot) {
            const int key = slot / kValuesPerKey;
            const int value = slot % kValuesPerKey;
            if (SetValue(keys[key], kValueNames[value], kValueTypes[value], SlotData(generation, key, value)) !=
                ERROR_SUCCESS)
                return 4;
        }
    }
}

unsigned KillSeed() {
    const char* configured = std::getenv("TETRAD_REGISTRY_KILL_SEED");
    if (configured != nullptr && *configured != '\0')
        return static_cast<unsigned>(std::strtoul(configured, nullptr, 10));
    return std::random_device()();
}

// A writer is killed with SIGKILL at random points, again and again; after
// each kill the hive file is whole, every value is the writer's old or new
// one (never torn or missing), and nothing written before is lost. The next
// writer goes on where the killed one stopped.
TEST_F(WinRegCrashTest, WriterKilledAtRandomPointsLeavesEveryValueOldOrNew) {
    constexpr int kKills = 200;
    const unsigned seed = KillSeed();
    SCOPED_TRACE("TETRAD_REGISTRY_KILL_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);

    // The writers use the keys opened here: a forked child has the handles.
    HKEY keys[kKeys] = {};
    const Clock::time_point setup = Clock::now();
    for (int key = 0; key < kKeys; ++key) {
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, KillKeyPath(key).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  &keys[key], nullptr),
                  ERROR_SUCCESS);
        for (int value = 0; value < kValuesPerKey; ++value)
            ASSERT_EQ(SetValue(keys[key], kValueNames[value], kValueTypes[value], SlotData(0, key, value)),
                      ERROR_SUCCESS);
    }

    // Kills land anywhere in the first two writes of a writer, however fast
    // writes are here. A forked writer can be far slower than this process
    // (a sanitizer copies its shadow memory page by page after the fork):
    // while kills keep landing before any write (four in a row), the range doubles, up to a
    // limit that keeps the test short.
    const auto writeTime =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - setup) / (kSlots + kKeys);
    constexpr long kDelayLimit = 200000;  // us
    long delayBound = std::min(2 * writeTime.count(), kDelayLimit);
    int idleKills = 0;  // kills in a row that found no new write

    const Clock::time_point start = Clock::now();
    std::vector<unsigned> generations;
    ASSERT_EQ(SlotGenerations(ReadFile(m_file), generations), "");
    long long done = 0;
    int splitGenerations = 0;
    int temporariesLeft = 0;
    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        // Go on where the killed writer stopped.
        const unsigned generation = static_cast<unsigned>(done / kSlots) + 1;
        const int slot = static_cast<int>(done % kSlots);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t writer = Spawn([&] { return WriteGenerationsForever(keys, generation, slot, ready[1]); });
        ASSERT_GT(writer, 0);
        close(ready[1]);
        char byte = 0;
        const bool started = WaitReadable(ready[0], 10000) && read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        if (started) {
            std::uniform_int_distribution<long> delay(0, delayBound);
            std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        }
        kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(started);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer failed: status " << status;

        if (!NamesStartingWith("registry.tmp").empty()) ++temporariesLeft;
        ASSERT_EQ(SlotGenerations(ReadFile(m_file), generations), "");
        const long long now = WritesDone(generations);
        ASSERT_GE(now, done) << "the slots are not one generation and the one before, or went back";
        idleKills = now == done ? idleKills + 1 : 0;
        if (idleKills >= 4) {
            delayBound = std::min(2 * delayBound + 1, kDelayLimit);
            idleKills = 0;
        }
        done = now;
        if (generations.front() != generations.back()) ++splitGenerations;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("registry kill test: %d kills in %.2f s (a write takes %.1f ms), %lld value writes landed, %d kills "
                "between the values of one generation, %d inside a write's temporary file (seed %u)\n",
                kKills, seconds, writeTime.count() / 1000.0, done, splitGenerations, temporariesLeft, seed);
    // The writers did write, and were caught between the writes of one generation.
    EXPECT_GT(splitGenerations, 0);

    // The hive still reads through the registry calls, and the next write
    // clears what the killed writers left behind without setting anything aside.
    DWORD generation = 0;
    DWORD size = sizeof generation;
    EXPECT_EQ(RegQueryValueExA(keys[2], "Generation", nullptr, nullptr, reinterpret_cast<BYTE*>(&generation), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(generation, generations.back());
    EXPECT_EQ(SetValue(keys[2], "After", REG_SZ, "x"), ERROR_SUCCESS);
    for (HKEY key : keys) RegCloseKey(key);
    EXPECT_TRUE(NamesStartingWith("registry.tmp").empty());
    EXPECT_TRUE(NamesStartingWith("registry.damaged").empty());
}

// A hive file cut at any byte (a copy interrupted, a disk full) loads
// without harm and yields only whole values of the original: every value
// that was read before the cut, none made up of part of one.
TEST_F(WinRegCrashTest, HiveCutAnywhereYieldsOnlyWholeValues) {
    RegistryHive original;
    for (int key = 0; key < kKeys; ++key) {
        RegistryKey& stored = original[FoldRegistryName(KillKeyPath(key))];
        stored.path = KillKeyPath(key);
        for (int value = 0; value < kValuesPerKey; ++value) {
            std::string data = SlotData(7, key, value).substr(0, 300) + (value == 2 ? "%\xB1\"" : "");
            if (kValueTypes[value] == REG_DWORD) data = DwordBytes(0x25000A22);  // '"', line feed and '%'
            stored.values[FoldRegistryName(kValueNames[value])] = {kValueNames[value], kValueTypes[value], data};
        }
    }
    const std::string text = RegistryHiveText(original);
    size_t previous = 0;
    for (size_t cut = 0; cut <= text.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut) + " of " + std::to_string(text.size()));
        RegistryHive hive;
        EXPECT_EQ(ReadRegistryHive(text.substr(0, cut), hive), cut > text.rfind('}'));  // whole but its line end
        size_t values = 0;
        for (const auto& [path, key] : hive) {
            auto source = original.find(path);
            ASSERT_NE(source, original.end());
            for (const auto& [name, value] : key.values) {
                auto whole = source->second.values.find(name);
                ASSERT_NE(whole, source->second.values.end());
                EXPECT_EQ(value.type, whole->second.type);
                EXPECT_EQ(value.data, whole->second.data);
                ++values;
            }
        }
        EXPECT_GE(values, previous);  // a longer part keeps what a shorter one had
        previous = values;
    }
    EXPECT_EQ(previous, static_cast<size_t>(kSlots));
}

// ---- two writers at once ----

constexpr int kRaceValues = 60;
constexpr int kRaceKeyEvery = 6;  // and a new key of its own every so many values
const char* const kRaceKey = "Software\\Tamarin\\Veldt\\Race";

std::string RaceKeyPath(int writer, int index) {
    return std::string(kRaceKey) + "\\W" + std::to_string(writer) + "\\K" + std::to_string(index);
}
std::string RaceValueName(int writer, int index) { return "W" + std::to_string(writer) + "_" + std::to_string(index); }

// Waits for `go` to close, then writes its values into the shared key and
// creates its keys; a failing call ends it with a status telling which.
int WriteRaceValues(int writer, int go) {
    char byte;
    while (read(go, &byte, 1) < 0 && errno == EINTR) {
    }
    for (int index = 0; index < kRaceValues; ++index) {
        HKEY key = nullptr;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, kRaceKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) !=
            ERROR_SUCCESS)
            return 10;
        LONG status = SetValue(key, RaceValueName(writer, index), REG_DWORD, DwordBytes(index * 1000 + writer));
        RegCloseKey(key);
        if (status != ERROR_SUCCESS) return 11;
        if (index % kRaceKeyEvery != 0) continue;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, RaceKeyPath(writer, index).c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                            &key, nullptr) != ERROR_SUCCESS)
            return 12;
        RegCloseKey(key);
    }
    return 0;
}

TEST_F(WinRegCrashTest, TwoProcessesWritingAtOnceLoseNoWriteAndNoReaderSeesATornFile) {
    int go[2];
    int done[2];
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(done), 0);
    pid_t writers[2];
    for (int writer = 0; writer < 2; ++writer) {
        writers[writer] = Spawn([&] {
            close(go[1]);
            close(done[0]);
            return WriteRaceValues(writer, go[0]);  // `done` closes when it ends
        });
        ASSERT_GT(writers[writer], 0);
    }
    close(go[0]);
    close(done[1]);
    close(go[1]);  // both start

    // Meanwhile the file, read with no lock, is always one whole hive.
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(60);
    int snapshots = 0;
    int torn = 0;
    while (!WaitReadable(done[0], 0) && Clock::now() < deadline) {
        std::string text = ReadFile(m_file);
        if (text.empty()) continue;
        RegistryHive hive;
        ++snapshots;
        if (!ReadRegistryHive(text, hive)) ++torn;
    }
    const bool finished = WaitReadable(done[0], 0);
    close(done[0]);
    for (int writer = 0; writer < 2; ++writer) {
        if (!finished) kill(writers[writer], SIGKILL);
        int status = -1;
        ASSERT_EQ(waitpid(writers[writer], &status, 0), writers[writer]);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer " << writer << ": status " << status;
    }
    ASSERT_TRUE(finished) << "the writers did not end within a minute";
    EXPECT_EQ(torn, 0) << "of " << snapshots << " snapshots";

    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kRaceKey, 0, KEY_READ, &key), ERROR_SUCCESS);
    int missing = 0;
    for (int writer = 0; writer < 2; ++writer) {
        for (int index = 0; index < kRaceValues; ++index) {
            DWORD read = 0;
            DWORD size = sizeof read;
            if (RegQueryValueExA(key, RaceValueName(writer, index).c_str(), nullptr, nullptr,
                                 reinterpret_cast<BYTE*>(&read), &size) != ERROR_SUCCESS ||
                read != static_cast<DWORD>(index * 1000 + writer))
                ++missing;
            HKEY created = nullptr;
            if (index % kRaceKeyEvery == 0 &&
                RegOpenKeyExA(HKEY_CURRENT_USER, RaceKeyPath(writer, index).c_str(), 0, KEY_READ, &created) !=
                    ERROR_SUCCESS)
                ++missing;
            if (created != nullptr) RegCloseKey(created);
        }
    }
    RegCloseKey(key);
    EXPECT_EQ(missing, 0);
}

}  // namespace

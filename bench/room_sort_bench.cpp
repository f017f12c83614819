// Sorting 1,000 rooms the way the host does: std::stable_sort over the item
// keys calling the comparison procedure that "GetSortProc" hands out (which
// asks the in-process stand-ins for option parses, the affordable limit and
// priorities on every comparison), for each sort kind, against std::sort of
// the same rooms by a key computed beforehand. Prints each sort's time in
// milliseconds and the ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/CapturingReporter.h"
#include "bench/RoomBenchHost.h"
#include "lobby/RoomRecord.h"
#include "lobby/RoomSortComparer.h"

namespace {

using namespace roombench;

constexpr int kRoomCount = 1000;
constexpr LONG kLastRoomId = 500;
constexpr double kGoalMs = 16.0;
const LONG kKinds[] = {0, 1, 2, 3, 4, 5, 6, 9999};

// The rooms, the host's collection of them and the sort parameters per kind.
struct SortFixture {
    std::vector<RoomRecord> rooms;
    CZelVariant collection;
    std::vector<LPARAM> shuffledKeys;

    SortFixture() {
        std::mt19937 random(42);
        rooms.resize(kRoomCount);
        for (int i = 0; i < kRoomCount; ++i) {
            RoomRecord& room = rooms[static_cast<size_t>(i)];
            room.roomId = i;
            room.state = static_cast<LONG>(random() % 4);
            std::string title;
            for (int c = 0; c < 6; ++c) title += static_cast<char>((random() % 2 ? 'a' : 'A') + random() % 26);
            room.title = title;
            room.lockText = random() % 5 == 0 ? "lock" : "";
            room.maxUsers = 6;
            room.currentUsers = static_cast<LONG>(random() % 7);
            room.optionText.Format("GM=%d|AM=%d|LEM=%d|ABM=0|FBR=%d|PH=%d|", static_cast<int>(random() % 2),
                                   static_cast<int>(1 + random() % 100), static_cast<int>(random() % 15),
                                   static_cast<int>(random() % 3), static_cast<int>(random() % 4 == 0));
            collection.Child(i)->Child("RIIC")->SetPtr(&room);
            shuffledKeys.push_back(i);
        }
        std::shuffle(shuffledKeys.begin(), shuffledKeys.end(), random);
    }

    CZelVariant Params(LONG kind) {
        CZelVariant params, target;
        CallElement(ContainerRoomListFormat::kElementName, "GetSortTarget", nullptr, &target);
        params.Child("roominfo")->SetPtr(&collection);
        params.Child("kind")->SetNumber(kind);
        params.Child("toggle")->SetNumber(1);
        *params.Child("userdata") = target;
        return params;
    }
};

SortFixture& Fixture() {
    static SortFixture fixture;
    return fixture;
}

RoomSortComparer::Procedure HandedOutProcedure(LONG kind) {
    CZelVariant condition, out;
    condition.Child("kind")->SetNumber(kind);
    condition.Child("toggle")->SetNumber(1);
    CallElement(ContainerRoomListFormat::kElementName, "GetSortProc", &condition, &out);
    return reinterpret_cast<RoomSortComparer::Procedure>(out.GetPtr());
}

// ---- the reference: a key per room, computed before sorting ----

struct RoomKey {
    int notLast = 1;
    LONGLONG number = 0;
    std::string text;  // kind 5: lower-cased title, descending
};

LONG OptionOf(const RoomRecord& room, const char* keyword) {
    CZelVariant options;
    ParseOptionText(room.optionText, options);
    return options.Child(keyword)->GetLong();
}

// Keys for the orders "toggle" 1 gives.
RoomKey KeyOf(const RoomRecord& room, LONG kind) {
    RoomKey key;
    key.notLast = room.roomId == kLastRoomId ? 0 : 1;
    LONG state = room.state >= 0 && room.state <= 3 ? room.state : 3;
    switch (kind) {
    case 0:
    case 4: key.number = OptionOf(room, "AM"); break;
    case 2: key.number = RoomSortComparer::EntryMoneyKey(room, OptionOf(room, "LEM"), kAffordableLimit); break;
    case 3: key.number = OptionOf(room, "LEM"); break;
    case 5:
        for (char c : room.title.str()) key.text += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        break;
    case 6: key.number = -static_cast<LONGLONG>(room.currentUsers); break;
    case 9999: key.number = (state >= 3 ? 0 : state == 2 ? 1 : 2) * 1000000LL + OptionOf(room, "LEM"); break;
    default: break;
    }
    return key;
}

bool KeyLess(const RoomKey& a, const RoomKey& b) {
    if (a.notLast != b.notLast) return a.notLast < b.notLast;
    if (a.number != b.number) return a.number < b.number;
    return b.text < a.text;
}

std::vector<RoomKey> KeysFor(LONG kind) {
    std::vector<RoomKey> keys;
    for (const RoomRecord& room : Fixture().rooms) keys.push_back(KeyOf(room, kind));
    return keys;
}

// Both sorts give the same order (up to rooms the key calls equal).
bool OrdersAgree() {
    SortFixture& fixture = Fixture();
    for (LONG kind : kKinds) {
        RoomSortComparer::Procedure procedure = HandedOutProcedure(kind);
        CZelVariant params = fixture.Params(kind);
        LPARAM address = reinterpret_cast<LPARAM>(&params);
        std::vector<LPARAM> order = fixture.shuffledKeys;
        std::stable_sort(order.begin(), order.end(),
                         [&](LPARAM a, LPARAM b) { return procedure(a, b, address) < 0; });
        std::vector<RoomKey> keys = KeysFor(kind);
        bool sorted = std::is_sorted(order.begin(), order.end(), [&](LPARAM a, LPARAM b) {
            return KeyLess(keys[static_cast<size_t>(a)], keys[static_cast<size_t>(b)]);
        });
        if (!sorted || order.front() != kLastRoomId) {
            std::fprintf(stderr, "room_sort_bench: kind %d: the procedure's order is not the key order\n",
                         static_cast<int>(kind));
            return false;
        }
    }
    return true;
}

// ---- the benchmarks ----

void BM_ProcedureStableSort(benchmark::State& state) {
    LONG kind = static_cast<LONG>(state.range(0));
    SortFixture& fixture = Fixture();
    RoomSortComparer::Procedure procedure = HandedOutProcedure(kind);
    CZelVariant params = fixture.Params(kind);
    LPARAM address = reinterpret_cast<LPARAM>(&params);
    for (auto _ : state) {
        std::vector<LPARAM> keys = fixture.shuffledKeys;
        std::stable_sort(keys.begin(), keys.end(), [&](LPARAM a, LPARAM b) { return procedure(a, b, address) < 0; });
        benchmark::DoNotOptimize(keys.data());
    }
}

void BM_PrecomputedKeySort(benchmark::State& state) {
    LONG kind = static_cast<LONG>(state.range(0));
    std::vector<RoomKey> roomKeys = KeysFor(kind);
    for (auto _ : state) {
        std::vector<LPARAM> keys = Fixture().shuffledKeys;
        std::sort(keys.begin(), keys.end(), [&](LPARAM a, LPARAM b) {
            return KeyLess(roomKeys[static_cast<size_t>(a)], roomKeys[static_cast<size_t>(b)]);
        });
        benchmark::DoNotOptimize(keys.data());
    }
}

void KindArguments(benchmark::internal::Benchmark* benchmark) {
    for (LONG kind : kKinds) benchmark->Arg(kind);
}

BENCHMARK(BM_ProcedureStableSort)->Apply(KindArguments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrecomputedKeySort)->Apply(KindArguments)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    RoomBenchHost host(kLastRoomId);
    BenchHostState::Get().rooms = &Fixture().collection;
    if (!OrdersAgree()) return 1;

    CapturingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("sorting %d rooms (goal: under %.0f ms per sort by any kind)\n", kRoomCount, kGoalMs);
    for (LONG kind : kKinds) {
        std::string suffix = "/" + std::to_string(kind);
        double procedure = 0, reference = 0;
        if (!reporter.Time("BM_ProcedureStableSort" + suffix, procedure) ||
            !reporter.Time("BM_PrecomputedKeySort" + suffix, reference)) {
            std::printf("kind %4d: not measured (run both benchmarks)\n", static_cast<int>(kind));
            continue;
        }
        std::printf("kind %4d: procedure %.2f ms, precomputed key %.3f ms, ratio %.0fx%s\n", static_cast<int>(kind),
                    procedure, reference, procedure / reference, procedure < kGoalMs ? "" : "  ABOVE GOAL");
    }
    return 0;
}

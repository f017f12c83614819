// Sorting rooms the way the host does: std::stable_sort over the item keys
// calling the comparison procedure that "GetSortProc" hands out, for each
// sort kind and for 1,000 and 10,000 rooms, against std::sort of the same
// rooms by a key computed beforehand. The procedure is measured twice:
// - "kept": the host sorts again with the same parameters and nothing in
//   between, so every comparison reads the keys its session already has;
// - "fresh": the host asks for the procedure before each sort, so each sort
//   reads the room collection anew and asks the in-process stand-ins for
//   every room's option parse (and the affordable limit and priorities).
// Prints each sort's time in milliseconds and the ratios to the reference.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/CapturingReporter.h"
#include "bench/RoomBenchHost.h"
#include "lobby/RoomRecord.h"
#include "lobby/RoomSortComparer.h"

namespace {

using namespace roombench;

constexpr LONG kLastRoomId = 500;
const LONG kKinds[] = {0, 1, 2, 3, 4, 5, 6, 9999};
// Rooms per sort, with the goal for a kept session's sort in milliseconds.
const struct {
    int rooms;
    double goalMs;
} kSizes[] = {{1000, 0.2}, {10000, 3.0}};

// The rooms, the host's collection of them and the sort parameters per kind.
struct SortFixture {
    std::vector<RoomRecord> rooms;
    CZelVariant collection;
    std::vector<LPARAM> shuffledKeys;

    explicit SortFixture(int count) {
        std::mt19937 random(42);
        rooms.resize(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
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

    // The parameters as the host builds them (which ends any running sort).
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

SortFixture& Fixture(int count) {
    static std::map<int, std::unique_ptr<SortFixture>> fixtures;
    std::unique_ptr<SortFixture>& fixture = fixtures[count];
    if (!fixture) fixture = std::make_unique<SortFixture>(count);
    return *fixture;
}

RoomSortComparer::Procedure HandedOutProcedure(LONG kind) {
    CZelVariant condition, out;
    condition.Child("kind")->SetNumber(kind);
    condition.Child("toggle")->SetNumber(1);
    CallElement(ContainerRoomListFormat::kElementName, "GetSortProc", &condition, &out);
    return reinterpret_cast<RoomSortComparer::Procedure>(out.GetPtr());
}

// The host's sort of `keys` with the procedure.
void SortThroughProcedure(std::vector<LPARAM>& keys, RoomSortComparer::Procedure procedure, CZelVariant& params) {
    LPARAM address = reinterpret_cast<LPARAM>(&params);
    std::stable_sort(keys.begin(), keys.end(), [&](LPARAM a, LPARAM b) { return procedure(a, b, address) < 0; });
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

std::vector<RoomKey> KeysFor(int count, LONG kind) {
    std::vector<RoomKey> keys;
    for (const RoomRecord& room : Fixture(count).rooms) keys.push_back(KeyOf(room, kind));
    return keys;
}

// Both sorts give the same order (up to rooms the key calls equal).
bool OrdersAgree() {
    for (const auto& size : kSizes) {
        SortFixture& fixture = Fixture(size.rooms);
        for (LONG kind : kKinds) {
            RoomSortComparer::Procedure procedure = HandedOutProcedure(kind);
            CZelVariant params = fixture.Params(kind);
            std::vector<LPARAM> order = fixture.shuffledKeys;
            SortThroughProcedure(order, procedure, params);
            std::vector<RoomKey> keys = KeysFor(size.rooms, kind);
            bool sorted = std::is_sorted(order.begin(), order.end(), [&](LPARAM a, LPARAM b) {
                return KeyLess(keys[static_cast<size_t>(a)], keys[static_cast<size_t>(b)]);
            });
            if (!sorted || order.front() != kLastRoomId) {
                std::fprintf(stderr, "room_sort_bench: %d rooms, kind %d: the procedure's order is not the key order\n",
                             size.rooms, static_cast<int>(kind));
                return false;
            }
        }
    }
    return true;
}

// ---- the benchmarks: arguments kind, rooms ----

void BM_KeptProcedureSort(benchmark::State& state) {
    LONG kind = static_cast<LONG>(state.range(0));
    SortFixture& fixture = Fixture(static_cast<int>(state.range(1)));
    RoomSortComparer::Procedure procedure = HandedOutProcedure(kind);
    CZelVariant params = fixture.Params(kind);
    for (auto _ : state) {
        std::vector<LPARAM> keys = fixture.shuffledKeys;
        SortThroughProcedure(keys, procedure, params);
        benchmark::DoNotOptimize(keys.data());
    }
}

void BM_FreshProcedureSort(benchmark::State& state) {
    LONG kind = static_cast<LONG>(state.range(0));
    SortFixture& fixture = Fixture(static_cast<int>(state.range(1)));
    CZelVariant params = fixture.Params(kind);
    for (auto _ : state) {
        std::vector<LPARAM> keys = fixture.shuffledKeys;
        SortThroughProcedure(keys, HandedOutProcedure(kind), params);
        benchmark::DoNotOptimize(keys.data());
    }
}

void BM_PrecomputedKeySort(benchmark::State& state) {
    LONG kind = static_cast<LONG>(state.range(0));
    int count = static_cast<int>(state.range(1));
    std::vector<RoomKey> roomKeys = KeysFor(count, kind);
    for (auto _ : state) {
        std::vector<LPARAM> keys = Fixture(count).shuffledKeys;
        std::sort(keys.begin(), keys.end(), [&](LPARAM a, LPARAM b) {
            return KeyLess(roomKeys[static_cast<size_t>(a)], roomKeys[static_cast<size_t>(b)]);
        });
        benchmark::DoNotOptimize(keys.data());
    }
}

void SortArguments(benchmark::internal::Benchmark* benchmark) {
    for (const auto& size : kSizes)
        for (LONG kind : kKinds) benchmark->Args({kind, size.rooms});
}

BENCHMARK(BM_KeptProcedureSort)->Apply(SortArguments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreshProcedureSort)->Apply(SortArguments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrecomputedKeySort)->Apply(SortArguments)->Unit(benchmark::kMillisecond);

void PrintSummary(const CapturingReporter& reporter) {
    std::printf("%6s %5s %10s %8s %10s %8s %15s  %s\n", "rooms", "kind", "kept ms", "ratio", "fresh ms", "ratio",
                "precomputed ms", "goal (kept)");
    for (const auto& size : kSizes) {
        for (LONG kind : kKinds) {
            std::string suffix = "/" + std::to_string(kind) + "/" + std::to_string(size.rooms);
            double kept = 0, fresh = 0, reference = 0;
            if (!reporter.Time("BM_PrecomputedKeySort" + suffix, reference)) {
                std::printf("%6d %5d: not measured (run the reference too)\n", size.rooms, static_cast<int>(kind));
                continue;
            }
            std::printf("%6d %5d", size.rooms, static_cast<int>(kind));
            if (reporter.Time("BM_KeptProcedureSort" + suffix, kept))
                std::printf(" %10.3f %7.1fx", kept, kept / reference);
            else
                std::printf(" %10s %8s", "-", "-");
            if (reporter.Time("BM_FreshProcedureSort" + suffix, fresh))
                std::printf(" %10.3f %7.1fx", fresh, fresh / reference);
            else
                std::printf(" %10s %8s", "-", "-");
            std::printf(" %15.3f  <= %.1f ms%s\n", reference, size.goalMs,
                        kept > size.goalMs ? "  ABOVE GOAL" : "");
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (!CapturingReporter::Initialize(argc, argv)) return 1;

    RoomBenchHost host(kLastRoomId);
    if (!OrdersAgree()) return 1;

    CapturingReporter reporter;
    reporter.RunSpecified();
    PrintSummary(reporter);
    return 0;
}

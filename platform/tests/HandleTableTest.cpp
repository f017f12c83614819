// The handle table: handles run from their first value by their step, are
// never handed out twice, and run out instead of wrapping round to 0 or to
// handles already given.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/HandleTable.h"

namespace {

// Tag is never defined: TagHandle is a distinct pointer type that only carries handle numbers and
// is never dereferenced.
struct Tag;
using TagHandle = Tag*;

std::uintptr_t Number(TagHandle handle) { return reinterpret_cast<std::uintptr_t>(handle); }

TEST(HandleTableTest, RemovedHandlesAreNeverHandedOutAgain) {
    // Handles start at 0x1004 and rise by 4.
    HandleTable<TagHandle, std::string> table(0x1004, 4);
    TagHandle first = table.Add("first");
    EXPECT_EQ(Number(first), 0x1004u);
    ASSERT_TRUE(table.Remove(first));
    EXPECT_FALSE(table.Remove(first));
    // The removed 0x1004 is not reused; the next step, 0x1008, is handed out instead.
    TagHandle second = table.Add("second");
    EXPECT_EQ(Number(second), 0x1008u);
    std::string found;
    EXPECT_FALSE(table.Find(first, &found));
    ASSERT_TRUE(table.Find(second, &found));
    EXPECT_EQ(found, "second");
    EXPECT_TRUE(table.Contains(second));
    // A null handle is never in the table.
    EXPECT_FALSE(table.Contains(nullptr));
}

TEST(HandleTableTest, FindGivesACopyThatOutlivesRemoval) {
    HandleTable<unsigned, std::shared_ptr<int>> table(1, 1);
    unsigned id = table.Add(std::make_shared<int>(7));
    EXPECT_EQ(id, 1u);
    std::shared_ptr<int> held;
    // Find copies the shared pointer out, so the object outlives Remove, and afterwards the test's
    // copy is its only owner.
    ASSERT_TRUE(table.Find(id, &held));
    ASSERT_TRUE(table.Remove(id));
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(*held, 7);
    EXPECT_EQ(held.use_count(), 1);
}

// Of threads racing to take one handle, exactly one gets its object.
TEST(HandleTableTest, TakeHandsTheObjectToExactlyOneTaker) {
    HandleTable<unsigned, std::shared_ptr<int>> table(1, 1);
    for (int round = 0; round < 50; ++round) {
        unsigned id = table.Add(std::make_shared<int>(round));
        std::atomic<int> takers{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            // Four threads call Take on the same handle at once; only one may get the object,
            // checked against this round's value, and the handle is gone afterwards.
            threads.emplace_back([&] {
                std::shared_ptr<int> taken;
                if (table.Take(id, &taken) && taken != nullptr && *taken == round) ++takers;
            });
        }
        for (auto& thread : threads) thread.join();
        EXPECT_EQ(takers.load(), 1) << round;
        EXPECT_FALSE(table.Contains(id));
    }
    // 0 lies below the first handle and is never handed out.
    EXPECT_FALSE(table.Take(0, nullptr));
}

struct RangeCase {
    const char* name;
    std::uintptr_t first;
    std::uintptr_t step;
    std::vector<unsigned> handed;  // the handles Add gives before it refuses
};

class HandleRangeTest : public testing::TestWithParam<RangeCase> {};

// Small handles make the end of the range reachable; Add refuses ever after,
// even once handles have been removed.
TEST_P(HandleRangeTest, EndsWithoutZeroOrWrapAround) {
    const RangeCase& c = GetParam();
    HandleTable<std::uint8_t, int> table(c.first, c.step);
    std::vector<unsigned> handed;
    // Add returns 0 when it refuses, and the loop stops at the first refusal; 300 tries are more
    // than a uint8_t can number.
    for (int i = 0; i < 300; ++i) {
        std::uint8_t handle = table.Add(i);
        if (handle == 0) break;
        handed.push_back(handle);
    }
    EXPECT_EQ(handed, c.handed);
    for (unsigned handle : handed) EXPECT_TRUE(table.Remove(static_cast<std::uint8_t>(handle)));
    // With every handle removed, Add still refuses: the range is used up, not freed.
    EXPECT_EQ(table.Add(0), 0u);
    EXPECT_FALSE(table.Contains(0));
}

// From 247 by 4 the handles are 247, 251 and 255, and 259 no longer fits; from 246 they are 246,
// 250 and 254, and 258 would wrap to 2. A first of 0 would hand out the refusal value, a step of 0
// the same handle twice, and 300 does not fit the type, so each of these refuses at once.
INSTANTIATE_TEST_SUITE_P(
    Ranges, HandleRangeTest,
    testing::Values(RangeCase{"LastStepFits", 247, 4, {247, 251, 255}},
                    RangeCase{"LastStepWouldWrap", 246, 4, {246, 250, 254}},
                    RangeCase{"StepOfOneToTheTop", 253, 1, {253, 254, 255}},
                    RangeCase{"FirstIsZero", 0, 4, {}},
                    RangeCase{"StepIsZero", 9, 0, {}},
                    RangeCase{"FirstBeyondTheType", 300, 1, {}}),
    [](const testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

TEST(HandleTableTest, PointerHandlesStopAtTheTopOfTheAddressRange) {
    const std::uintptr_t top = UINTPTR_MAX;
    // From UINTPTR_MAX − 5 by 4 the handles are top − 5 and top − 1; the next would pass the top
    // and wrap, so Add returns null.
    HandleTable<TagHandle, int> table(top - 5, 4);
    EXPECT_EQ(Number(table.Add(1)), top - 5);
    EXPECT_EQ(Number(table.Add(2)), top - 1);
    EXPECT_EQ(table.Add(3), nullptr);
}

}  // namespace

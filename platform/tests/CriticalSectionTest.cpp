// Re-entrant critical sections: nesting on one thread, exclusion across two.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/CriticalSection.h"

namespace {

// Each test gets a fresh section, initialised in SetUp and deleted in TearDown. The probe runs on
// a new thread, because the owner could always re-enter.
class CriticalSectionTest : public testing::Test {
protected:
    void SetUp() override { InitializeCriticalSection(&m_section); }
    void TearDown() override { DeleteCriticalSection(&m_section); }

    // Whether another thread can take the section right now.
    bool OtherThreadCanEnter() {
        // The other thread leaves at once if its TryEnter succeeds, so the probe leaves the
        // section as it found it; join completes before entered is read.
        BOOL entered = FALSE;
        std::thread other([&] {
            entered = TryEnterCriticalSection(&m_section);
            if (entered) LeaveCriticalSection(&m_section);
        });
        other.join();
        return entered != FALSE;
    }

    CRITICAL_SECTION m_section{};
};

TEST_F(CriticalSectionTest, OwnerReentersAndReleasesAfterTheLastLeave) {
    EnterCriticalSection(&m_section);
    EnterCriticalSection(&m_section);
    // The owner's TryEnter succeeds as a third nested entry, so three leaves are needed before
    // another thread can enter.
    EXPECT_TRUE(TryEnterCriticalSection(&m_section));
    EXPECT_FALSE(OtherThreadCanEnter());
    LeaveCriticalSection(&m_section);
    LeaveCriticalSection(&m_section);
    EXPECT_FALSE(OtherThreadCanEnter());  // still held once
    LeaveCriticalSection(&m_section);
    EXPECT_TRUE(OtherThreadCanEnter());
}

TEST_F(CriticalSectionTest, ScopedLockNestsAndReleases) {
    {
        CCriticalSectionLock outer(&m_section);
        {
            CCriticalSectionLock inner(&m_section);
            EXPECT_FALSE(OtherThreadCanEnter());
        }
        EXPECT_FALSE(OtherThreadCanEnter());
    }
    EXPECT_TRUE(OtherThreadCanEnter());
}

TEST_F(CriticalSectionTest, WaiterEntersOnlyAfterTheOwnerLeaves) {
    std::atomic<bool> released{false};
    std::atomic<bool> sawRelease{false};
    EnterCriticalSection(&m_section);
    // The waiter blocks in EnterCriticalSection until the main thread leaves, so it can only read
    // released after it was set.
    std::thread waiter([&] {
        EnterCriticalSection(&m_section);
        sawRelease = released.load();
        LeaveCriticalSection(&m_section);
    });
    released = true;  // set while still holding: the waiter cannot be inside yet
    LeaveCriticalSection(&m_section);
    waiter.join();
    EXPECT_TRUE(sawRelease);
}

TEST_F(CriticalSectionTest, TwoThreadsNeverOverlap) {
    constexpr int kRounds = 20000;
    std::atomic<int> inside{0};
    std::atomic<int> overlaps{0};
    long counter = 0;  // plain: only the section protects it
    auto work = [&] {
        for (int i = 0; i < kRounds; ++i) {
            CCriticalSectionLock hold(&m_section);
            // A nonzero value before the increment means the other thread is also inside the body.
            if (inside.fetch_add(1) != 0) ++overlaps;
            {
                CCriticalSectionLock nested(&m_section);  // nested entry on the same thread
                ++counter;
            }
            inside.fetch_sub(1);
        }
    };
    std::thread a(work), b(work);
    a.join();
    b.join();
    EXPECT_EQ(overlaps.load(), 0);
    // The plain counter reaches exactly twice kRounds only if no two increments interleave.
    EXPECT_EQ(counter, 2L * kRounds);
}

}  // namespace

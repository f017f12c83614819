// The shared owning pointer: the readable use count and when the object dies.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "action/CZelPtr.h"

namespace {

struct Tracked {
    explicit Tracked(int* deaths) : deaths(deaths) {}
    virtual ~Tracked() { ++*deaths; }
    int* deaths;
};

TEST(CZelPtr, CountFollowsCopiesAndTheLastReleaseDestroysOnce) {
    int deaths = 0;
    {
        CZelPtr<Tracked> first(new Tracked(&deaths));
        EXPECT_EQ(first.GetRefCount(), 1);
        CZelPtr<Tracked> second(first);
        CZelPtr<Tracked> third;
        third = second;
        EXPECT_EQ(first.GetRefCount(), 3);
        EXPECT_EQ(third.Get(), first.Get());

        second.Release();
        EXPECT_TRUE(second.IsNull());
        EXPECT_EQ(second.GetRefCount(), 0);
        EXPECT_EQ(first.GetRefCount(), 2);

        third = third;  // same object: count unchanged
        third = first;
        EXPECT_EQ(first.GetRefCount(), 2);
        EXPECT_EQ(deaths, 0);
    }
    EXPECT_EQ(deaths, 1);
}

TEST(CZelPtr, AssigningAnotherObjectReleasesTheOldOne) {
    int deaths = 0;
    CZelPtr<Tracked> a(new Tracked(&deaths));
    CZelPtr<Tracked> b(new Tracked(&deaths));
    Tracked* kept = b.Get();
    a = b;
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(a.Get(), kept);
    EXPECT_EQ(b.GetRefCount(), 2);
    a = CZelPtr<Tracked>();
    EXPECT_EQ(b.GetRefCount(), 1);
    EXPECT_EQ(deaths, 1);
}

TEST(CZelPtr, NotOwningNeverDestroys) {
    int deaths = 0;
    Tracked object(&deaths);
    {
        std::vector<CZelPtr<Tracked>> holders(1, CZelPtr<Tracked>(&object, 0));
        holders.push_back(holders.front());
        EXPECT_EQ(holders.back().GetRefCount(), 2);
    }
    EXPECT_EQ(deaths, 0);
}

TEST(CZelPtr, NullPointerHasNoCount) {
    CZelPtr<Tracked> empty(nullptr);
    EXPECT_TRUE(empty.IsNull());
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty.GetRefCount(), 0);
    CZelPtr<Tracked> copy(empty);
    EXPECT_EQ(copy.GetRefCount(), 0);
}

// Copies of one pointer made and dropped on several threads at once: the
// count ends where it started and the object dies exactly once, after the
// last holder is gone.
TEST(CZelPtr, CopiesOnSeveralThreadsKeepTheCountExact) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 20000;
    int deaths = 0;
    {
        CZelPtr<Tracked> shared(new Tracked(&deaths));
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([shared] {
                for (int round = 0; round < kRounds; ++round) {
                    CZelPtr<Tracked> copy(shared);
                    CZelPtr<Tracked> other;
                    other = copy;
                }
            });
        for (std::thread& thread : threads) thread.join();
        EXPECT_EQ(shared.GetRefCount(), 1);
        EXPECT_EQ(deaths, 0);
    }
    EXPECT_EQ(deaths, 1);
}

// The last of several holders on different threads destroys the object; the
// destructor sees what the other holders wrote before letting go.
TEST(CZelPtr, LastReleaseOnAnotherThreadSeesEveryWrite) {
    struct Counter {
        explicit Counter(int* seen) : seen(seen) {}
        virtual ~Counter() { *seen = total; }
        int* seen;
        int total = 0;
    };
    constexpr int kThreads = 4;
    int seen = -1;
    std::vector<std::thread> threads;
    {
        CZelPtr<Counter> first(new Counter(&seen));
        std::vector<CZelPtr<Counter>> holders(kThreads, first);
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([holder = std::move(holders[t]), t]() mutable {
                if (t == 0) holder->total = 7;  // one writer; the destroyer reads it
                holder.Release();
            });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(seen, 7);
}

}  // namespace

// The shared owning pointer: the readable use count and when the object dies.
#include <gtest/gtest.h>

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

}  // namespace

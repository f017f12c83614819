// The single-instance holder: who creates, who destroys, and what adopting
// an instance owned by somebody else changes.
#include <gtest/gtest.h>

#include <memory>
#include <new>

#include "action/CZelSingletonEx.h"

namespace {

// Counts constructions and destructions; allocation can be made to fail.
class Counted : public CZelSingletonEx<Counted> {
public:
    // Static counters shared by every test; SetUp releases any leftover instance before it zeroes
    // them, so each test counts only its own constructions and destructions.
    static inline int s_constructed = 0;
    static inline int s_destroyed = 0;
    static inline bool s_failAllocation = false;

    Counted() { ++s_constructed; }
    ~Counted() override {
        ++s_destroyed;
        m_alive = false;
    }

    // Only the nothrow form honours s_failAllocation; the plain form and delete just forward, so
    // objects made with make_unique in the tests are always created.
    static void* operator new(std::size_t size, const std::nothrow_t& tag) noexcept {
        return s_failAllocation ? nullptr : ::operator new(size, tag);
    }
    static void* operator new(std::size_t size) { return ::operator new(size); }
    static void operator delete(void* p) noexcept { ::operator delete(p); }

    // The destructor clears this flag; tests read it only while their unique_ptr still owns the
    // object, to show the holder did not destroy it.
    bool m_alive = true;
};

class CZelSingletonExTest : public ::testing::Test {
protected:
    void SetUp() override {
        Counted::Release();
        Counted::s_constructed = 0;
        Counted::s_destroyed = 0;
        Counted::s_failAllocation = false;
    }
    void TearDown() override {
        Counted::s_failAllocation = false;
        Counted::Release();
    }
};

TEST_F(CZelSingletonExTest, GetInstanceCreatesOnceAndOwnsIt) {
    EXPECT_EQ(Counted::PeekInstance(), nullptr);
    Counted* first = Counted::GetInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Counted::GetInstance(), first);
    EXPECT_EQ(Counted::PeekInstance(), first);
    EXPECT_EQ(Counted::s_constructed, 1);
    EXPECT_EQ(Counted::IsExternal(), 0);
}

TEST_F(CZelSingletonExTest, AdoptDestroysTheOwnInstanceOnceAndMarksExternal) {
    Counted::GetInstance();
    // This object is built outside the holder but still counts as a construction, which is why the
    // count is 2 further down.
    auto host = std::make_unique<Counted>();  // stands for the host's instance
    Counted::Adopt(host.get());
    EXPECT_EQ(Counted::s_destroyed, 1) << "the module's own instance";
    EXPECT_EQ(Counted::PeekInstance(), host.get());
    EXPECT_EQ(Counted::IsExternal(), 1);

    // The same pointer again, or none: nothing changes and nothing dies.
    Counted::Adopt(host.get());
    Counted::Adopt(nullptr);
    EXPECT_EQ(Counted::s_destroyed, 1);
    EXPECT_EQ(Counted::PeekInstance(), host.get());
    EXPECT_EQ(Counted::IsExternal(), 1);
    EXPECT_EQ(Counted::GetInstance(), host.get()) << "an adopted instance is the one in use";
    // Two constructions: the module's own instance and the host's; adopting created nothing.
    EXPECT_EQ(Counted::s_constructed, 2);
    EXPECT_TRUE(host->m_alive);
}

TEST_F(CZelSingletonExTest, AdoptingTheOwnInstanceKeepsItOwned) {
    // Were it marked external, nobody would ever destroy it.
    Counted* own = Counted::GetInstance();
    Counted::Adopt(own);
    EXPECT_EQ(Counted::IsExternal(), 0);
    EXPECT_EQ(Counted::s_destroyed, 0);
    // Because the instance stayed owned, Release destroys it, exactly once.
    Counted::Release();
    EXPECT_EQ(Counted::s_destroyed, 1);
}

// Neither adopted object is destroyed: the first has no owned instance to replace, and the second
// only replaces an external one, which its unique_ptr still frees.
TEST_F(CZelSingletonExTest, AdoptingAnotherExternalInstanceDestroysNeither) {
    auto first = std::make_unique<Counted>();
    auto second = std::make_unique<Counted>();
    Counted::Adopt(first.get());
    EXPECT_EQ(Counted::s_destroyed, 0) << "nothing of its own to destroy";
    Counted::Adopt(second.get());
    EXPECT_EQ(Counted::s_destroyed, 0);
    EXPECT_TRUE(first->m_alive);
    EXPECT_EQ(Counted::PeekInstance(), second.get());
    EXPECT_EQ(Counted::IsExternal(), 1);
}

// Release clears both the pointer and the external flag without destroying anything; the host
// object stays alive until its unique_ptr frees it.
TEST_F(CZelSingletonExTest, ReleaseOfAnAdoptedInstanceOnlyForgetsIt) {
    auto host = std::make_unique<Counted>();
    Counted::Adopt(host.get());
    Counted::Release();
    EXPECT_EQ(Counted::PeekInstance(), nullptr);
    EXPECT_EQ(Counted::IsExternal(), 0);
    EXPECT_EQ(Counted::s_destroyed, 0);
    EXPECT_TRUE(host->m_alive);

    // After that the binary makes (and owns) an instance of its own again.
    Counted* own = Counted::GetInstance();
    EXPECT_NE(own, host.get());
    EXPECT_EQ(Counted::IsExternal(), 0);
}

TEST_F(CZelSingletonExTest, ReleaseOfTheOwnInstanceDestroysItOnce) {
    Counted::GetInstance();
    Counted::Release();
    EXPECT_EQ(Counted::s_destroyed, 1);
    EXPECT_EQ(Counted::PeekInstance(), nullptr);
    Counted::Release();
    // Release on an empty holder does nothing, so repeating it is harmless.
    EXPECT_EQ(Counted::s_destroyed, 1) << "a second release has nothing left to destroy";
}

// A failed allocation stores nothing and runs no constructor, so s_constructed ends at 1: only the
// successful second try is counted.
TEST_F(CZelSingletonExTest, FailedAllocationAnswersNullAndTheNextCallTriesAgain) {
    Counted::s_failAllocation = true;
    EXPECT_EQ(Counted::GetInstance(), nullptr);
    EXPECT_EQ(Counted::PeekInstance(), nullptr);
    Counted::s_failAllocation = false;
    EXPECT_NE(Counted::GetInstance(), nullptr);
    EXPECT_EQ(Counted::s_constructed, 1);
}

}  // namespace

// Animated pictures: the drawing mode picks the timer, only a multi-frame
// image animates, ticks advance the frame and repaint, and a change of mode
// or frame count replaces the timer.
#include <set>

#include "controls/CZelPicture.h"
#include "controls/tests/ControlTestFixture.h"
#include "controls/tests/TimerTestSupport.h"

namespace {

// Control id passed to Create for the picture in the parameterised tests.
constexpr UINT kPictureId = 80;

// Pairs a draw mode with a check on the timer type that mode should create.
struct ModeCase {
    DWORD mode;
    bool (*isDriver)(IZelTimer*);
};

// dynamic_cast gives null both for a different timer type and for a null timer, so a true result
// also means a timer exists.
template <class Timer>
bool Is(IZelTimer* timer) {
    return dynamic_cast<Timer*>(timer) != nullptr;
}

class PictureAnimationTest : public ControlTest, public testing::WithParamInterface<ModeCase> {
protected:
    void Make() { ASSERT_TRUE(m_picture.Create(WS_VISIBLE, RECT{0, 0, 40, 40}, m_parent, kPictureId)); }

    CZelPicture m_picture;
};

TEST_P(PictureAnimationTest, AMultiFrameImageCyclesThroughItsFramesAndRepaints) {
    Make();
    ::UpdateWindow(m_picture.m_hWnd);  // the first paint, before any tick
    m_picture.SetDrawMode(GetParam().mode);
    EXPECT_EQ(m_picture.GetTimer(), nullptr);  // one frame: nothing to animate
    m_picture.SetFrameCount(3);
    ASSERT_NE(m_picture.GetTimer(), nullptr);
    EXPECT_TRUE(GetParam().isDriver(m_picture.GetTimer()));
    EXPECT_TRUE(m_picture.GetTimer()->IsRunning());

    std::set<UINT> seen;
    int paints = m_picture.GetPaintCount();
    // Keeps pumping until all three frames have been seen and at least one paint has followed the
    // start.
    EXPECT_TRUE(PumpUntil([&] {
        seen.insert(m_picture.GetCurrentFrame());
        return seen.size() == 3 && m_picture.GetPaintCount() > paints;
    }));
    EXPECT_EQ(seen, (std::set<UINT>{0, 1, 2}));
    EXPECT_TRUE(m_picture.GetTimer()->IsRunning());  // ticks always answer 1

    // Back to one frame removes the timer and resets the frame to 0.
    m_picture.SetFrameCount(1);
    EXPECT_EQ(m_picture.GetTimer(), nullptr);
    EXPECT_EQ(m_picture.GetCurrentFrame(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Modes, PictureAnimationTest,
                         testing::Values(ModeCase{DRAW_MODE_WMTIMER, &Is<CZelWMTimer>},
                                         ModeCase{DRAW_MODE_MMTIMER, &Is<CZelMMTimer>},
                                         ModeCase{DRAW_MODE_TRTIMER, &Is<CZelTRTimer>}));

TEST(PictureTimerTest, ANewModeReplacesTheTimerAndAnUnknownOneAnimatesNothing) {
    // Running window timers are compared with the count at the start, so only this picture's timer
    // counts.
    INT_PTR before = CZelWMTimer::GetRunningCount();
    CZelPicture picture;
    // No mode was set, so this timer comes from the default mode.
    picture.SetFrameCount(4);
    ASSERT_TRUE(Is<CZelWMTimer>(picture.GetTimer()));
    EXPECT_EQ(CZelWMTimer::GetRunningCount(), before + 1);
    picture.SetDrawMode(DRAW_MODE_TRTIMER);
    EXPECT_TRUE(Is<CZelTRTimer>(picture.GetTimer()));
    EXPECT_EQ(CZelWMTimer::GetRunningCount(), before);  // the window timer went
    // An unknown mode is stored as it is but creates no timer.
    picture.SetDrawMode(7);
    EXPECT_EQ(picture.GetTimer(), nullptr);
    EXPECT_EQ(picture.GetDrawMode(), 7u);
}

TEST(PictureTimerTest, APictureWithoutAWindowAdvancesAndGoesSafelyWhileTicking) {
    for (DWORD mode : {DRAW_MODE_MMTIMER, DRAW_MODE_TRTIMER}) {
        auto picture = std::make_unique<CZelPicture>();
        picture->SetDrawMode(mode);
        picture->SetFrameCount(2);
        EXPECT_TRUE(PumpUntil([&] { return picture->GetCurrentFrame() == 1; })) << mode;
        // The picture is destroyed while its timer may still be ticking.
        picture.reset();
    }
}

}  // namespace

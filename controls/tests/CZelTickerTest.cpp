// Ticker: where its message stands after a number of ticks in each direction,
// when the next message comes up (timeouts, INFINITE), and that the thread
// timer drives it once the window has a message.
#include "controls/CZelTicker.h"
#include "controls/tests/ControlTestFixture.h"
#include "controls/tests/PaintTestSupport.h"
#include "controls/tests/TimerTestSupport.h"

namespace {

constexpr int kWidth = 100;
constexpr int kHeight = 20;

class TickerTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        ASSERT_TRUE(m_ticker.Create(WS_VISIBLE, RECT{0, 0, kWidth, kHeight}, m_parent, 44));
    }
    // Messages added with the timer stopped again, back at the start, so
    // that only the test's own ticks move the ticker.
    void Add(DWORD direction, std::initializer_list<std::pair<const char*, DWORD>> messages) {
        m_ticker.SetDirection(direction);
        for (const auto& [text, timeout] : messages) m_ticker.AddMessage(text, timeout);
        m_ticker.Stop();
        m_ticker.Reset();
        ASSERT_GT(m_ticker.GetMessageSize(0).cx, 0);
    }
    void Tick(int count) {
        for (int i = 0; i < count; ++i) m_ticker.OnTimer(nullptr);
    }

    Painted<CZelTicker> m_ticker;
};

TEST_F(TickerTest, EachDirectionEntersAtItsEdgeAndMovesAStepATick) {
    const struct {
        DWORD direction;
        int entry;  // in terms of the text's size: see below
        int step;
    } cases[] = {
        {TICKER_TYPE_RIGHT2LEFT, 0, -1}, {TICKER_TYPE_LEFT2RIGHT, 1, 1}, {TICKER_TYPE_TOP2BOTTOM, 2, 1},
        {TICKER_TYPE_BOTTOM2TOP, 3, -1}, {TICKER_TYPE_NONE, 4, 0},
    };
    Add(TICKER_TYPE_NONE, {{"Welcome", CZelTicker::kInfinite}});
    const SIZE size = m_ticker.GetMessageSize(0);
    const int entries[] = {kWidth, -size.cx, -size.cy, kHeight, 0};
    for (const auto& c : cases) {
        m_ticker.SetDirection(c.direction);
        EXPECT_EQ(m_ticker.GetOffset(), entries[c.entry]) << c.direction;
        Tick(10);
        EXPECT_EQ(m_ticker.GetOffset(), entries[c.entry] + 10 * c.step) << c.direction;
    }
}

TEST_F(TickerTest, AfterItsPassAMessagePastItsTimeoutGivesWayAndAnInfiniteOneStays) {
    Add(TICKER_TYPE_RIGHT2LEFT, {{"first", 0}, {"second", CZelTicker::kInfinite}});
    const int firstPass = kWidth + m_ticker.GetMessageSize(0).cx;  // ticks until its right edge reaches 0
    Tick(firstPass - 1);
    EXPECT_EQ(m_ticker.GetCurrentIndex(), 0u);
    EXPECT_EQ(m_ticker.GetOffset(), 1 - m_ticker.GetMessageSize(0).cx);
    Tick(1);
    EXPECT_EQ(m_ticker.GetCurrentIndex(), 1u);
    EXPECT_EQ(m_ticker.GetOffset(), kWidth);
    // INFINITE: the second message comes again and again.
    Tick(3 * (kWidth + m_ticker.GetMessageSize(1).cx));
    EXPECT_EQ(m_ticker.GetCurrentIndex(), 1u);
    EXPECT_EQ(m_ticker.GetOffset(), kWidth);
}

TEST_F(TickerTest, ATimeoutLongerThanAPassRepeatsTheMessageAndTheLastWrapsToTheFirst) {
    // "notice" measures the same in both runs: the first finds the pass length.
    Add(TICKER_TYPE_LEFT2RIGHT, {{"notice", 0}});
    const int pass = kWidth + m_ticker.GetMessageSize(0).cx;
    m_ticker.ClearMessages();
    Add(TICKER_TYPE_LEFT2RIGHT,
        {{"notice", static_cast<DWORD>((pass + 1) * CZelTicker::kTickInterval)}, {"more", 0}});
    Tick(pass);
    EXPECT_EQ(m_ticker.GetCurrentIndex(), 0u);  // one pass is not long enough
    EXPECT_EQ(m_ticker.GetOffset(), -m_ticker.GetMessageSize(0).cx);
    Tick(pass);
    EXPECT_EQ(m_ticker.GetCurrentIndex(), 1u);
    Tick(kWidth + m_ticker.GetMessageSize(1).cx);
    EXPECT_EQ(m_ticker.GetCurrentIndex(), 0u);
}

TEST_F(TickerTest, StandingMessagesChangeWhenTheirTimeoutHasPassed) {
    Add(TICKER_TYPE_NONE, {{"one", 3 * CZelTicker::kTickInterval}, {"two", CZelTicker::kInfinite}});
    Tick(2);
    EXPECT_EQ(m_ticker.GetCurrentIndex(), 0u);
    Tick(1);
    EXPECT_EQ(m_ticker.GetCurrentIndex(), 1u);
    Tick(50);
    EXPECT_EQ(m_ticker.GetCurrentIndex(), 1u);
    EXPECT_EQ(m_ticker.GetOffset(), 0);
}

TEST_F(TickerTest, TheThreadTimerRunsWhileTheWindowHasAMessageAndRepaints) {
    EXPECT_FALSE(m_ticker.IsRunning());  // no message yet
    m_ticker.AddMessage("moving", CZelTicker::kInfinite);
    EXPECT_TRUE(m_ticker.IsRunning());
    const int paints = m_ticker.GetPaintCount();
    EXPECT_TRUE(PumpUntil([&] { return m_ticker.GetOffset() < kWidth - 2 && m_ticker.GetPaintCount() > paints; }));
    m_ticker.ClearMessages();
    EXPECT_FALSE(m_ticker.IsRunning());
    m_ticker.AddMessage("again", 0);
    ASSERT_TRUE(m_ticker.IsRunning());
    m_ticker.DestroyWindow();
    EXPECT_FALSE(m_ticker.IsRunning());
}

TEST_F(TickerTest, TheFaceIsTheBackgroundWithTheTextAtItsOffset) {
    Add(TICKER_TYPE_RIGHT2LEFT, {{"WWWW", CZelTicker::kInfinite}});
    auto canvas = PixelCanvas::OfColor(kWidth, kHeight, RGB(1, 2, 3));
    m_ticker.PaintInto(canvas);  // the text stands just off the right edge
    EXPECT_EQ(canvas.CountOther(RECT{0, 0, kWidth, kHeight}, CZelTicker::kBackground), 0);
    Tick(kWidth / 2);
    m_ticker.PaintInto(canvas);
    const int inked = canvas.CountOther(RECT{0, 0, kWidth, kHeight}, CZelTicker::kBackground);
    ASSERT_GT(inked, 0) << "no glyph drawn";
    const SIZE size = m_ticker.GetMessageSize(0);
    EXPECT_EQ(canvas.CountOther(RECT{0, 0, kWidth / 2, kHeight}, CZelTicker::kBackground), 0);
    EXPECT_EQ(canvas.CountOther(RECT{kWidth / 2 + size.cx, 0, kWidth, kHeight}, CZelTicker::kBackground), 0);
}

}  // namespace

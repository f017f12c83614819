// Format-drawing control: layout of a small description (flow, bottom
// alignment, wrapping at blanks, line feeds, line gap and top margin, image
// offsets), the copy it keeps, link clicks and hover colours.
#include <cstring>

#include "action/CZelVariant.h"
#include "controls/CZelFormatDraw.h"
#include "controls/tests/ControlTestFixture.h"
#include "controls/tests/PixelTestSupport.h"

namespace {

// Id the control is created with; the click test expects it back in the WM_NOTIFY the control
// sends.
constexpr UINT kDrawId = 70;
// Width of the control, and so the width the layout wraps at; the wrapping test checks that runs
// end at or before it.
constexpr LONG kWidth = 200;

// Writes the same font that Extent builds (face Gulim, weight 400, same height), so measured sizes
// match the runs the layout makes; the heights used are negative, which GDI reads as character
// height.
void SetFont(CZelVariant& item, LONG height) {
    CZelVariant* font = item.Child("font");
    *font->Child("height") = height;
    *font->Child("facename") = "Gulim";
    *font->Child("weight") = 400;
}

// Fills the item at a numeric index with its type, text and font and returns it, so a caller can
// add keys such as a link's target or colours.
CZelVariant& AddText(CZelVariant& description, int index, const char* type, const char* text, LONG height) {
    CZelVariant& item = *description.Child(index);
    *item.Child("type") = type;
    *item.Child("text") = text;
    SetFont(item, height);
    return item;
}

class FormatDrawTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // The control is 200 x 150 at the parent's origin; if it cannot be created the test stops
        // here.
        ASSERT_TRUE(m_draw.Create(WS_VISIBLE, RECT{0, 0, kWidth, 150}, m_parent, kDrawId));
    }

    // Width and height of a text in a font of that height, as the platform
    // measures it.
    static SIZE Extent(const char* text, LONG height) {
        LOGFONT logFont{};
        logFont.lfHeight = height;
        logFont.lfWeight = 400;
        logFont.lfCharSet = DEFAULT_CHARSET;
        std::strcpy(logFont.lfFaceName, "Gulim");
        // The font is selected into a memory DC only long enough to measure; the previous object
        // goes back in before the DC and font are deleted, since a font still selected should not
        // be deleted.
        HFONT font = CreateFontIndirect(&logFont);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ previous = SelectObject(dc, font);
        SIZE size{};
        EXPECT_TRUE(GetTextExtentPoint32(dc, text, static_cast<int>(std::strlen(text)), &size));
        SelectObject(dc, previous);
        DeleteDC(dc);
        DeleteObject(font);
        return size;
    }

    // Read afresh each time, because SetFormat and resizing both lay the runs out again.
    const std::vector<CZelFormatRun>& Runs() const { return m_draw.GetLayout().GetRuns(); }

    CZelFormatDraw m_draw;
};

TEST_F(FormatDrawTest, ItemsFlowOnALineWithBottomsAlignedThenWrapAtBlanks) {
    CZelVariant description;
    *description.Child("baseinfo")->Child("linegap") = 6;
    *description.Child("baseinfo")->Child("topmargin") = 2;
    // Two text items of different heights on one line: the taller one decides where the line's
    // bottom is.
    AddText(description, 0, "TEXT", "Nick", -12);
    AddText(description, 1, "TEXT", "Big", -20);
    CZelVariant& image = *description.Child(2);
    *image.Child("type") = "LINKIMAGE";
    *image.Child("image") = "btn_profile_changenick.bmp";
    *image.Child("width") = 10;
    *image.Child("height") = 10;
    *image.Child("yoffset") = -2;
    // Longer than the rest of the first line: it wraps at blanks.
    std::string words = "alpha beta gamma delta epsilon zeta eta theta";
    AddText(description, 3, "TEXT", words.c_str(), -12);
    m_draw.SetFormat(description);

    const SIZE nick = Extent("Nick", -12);
    const SIZE big = Extent("Big", -20);
    ASSERT_GE(Runs().size(), 5u);
    // The line bottom is the top margin plus the tallest item: with a Big extent 20 high it is 22,
    // and Nick's run also ends there, starting 22 minus its own height.
    const LONG lineBottom = 2 + big.cy;
    EXPECT_EQ(Runs()[0].rect, (RECT{0, lineBottom - nick.cy, nick.cx, lineBottom}));
    EXPECT_EQ(Runs()[1].rect, (RECT{nick.cx, 2, nick.cx + big.cx, lineBottom}));
    // The 10 x 10 image would end at the line bottom; its yoffset of -2 lifts it 2 pixels, giving
    // top lineBottom - 12 and bottom lineBottom - 2.
    EXPECT_EQ(Runs()[2].rect, (RECT{nick.cx + big.cx, lineBottom - 12, nick.cx + big.cx + 10, lineBottom - 2}));
    EXPECT_EQ(Runs()[2].image, "btn_profile_changenick.bmp");

    // The words continue on the first line as far as they fit, then wrap.
    LONG x = nick.cx + big.cx + 10;
    std::string joined;
    LONG y = lineBottom;
    for (size_t i = 3; i < Runs().size(); ++i) {
        const CZelFormatRun& run = Runs()[i];
        EXPECT_LE(run.rect.right, kWidth) << run.text.str();
        // Only the first piece of the words continues after the image; each later run starts at
        // the left edge, so each is a line of its own.
        EXPECT_EQ(run.rect.left, i == 3 ? x : 0) << run.text.str();
        if (i > 3) {
            EXPECT_EQ(run.rect.top, y + 6) << "one line gap below the previous line";
        }
        // y keeps the bottom of the previous run, so each next line's top is checked against it
        // plus the line gap of 6.
        y = run.rect.bottom;
        // Joining the pieces with single blanks must give back the text, so each break uses up
        // exactly one blank and no word is lost.
        joined += (joined.empty() ? "" : " ") + run.text.str();
    }
    EXPECT_EQ(joined, words);
    // The layout's height ends at the last line's bottom, with no margin below it.
    EXPECT_EQ(m_draw.GetLayout().GetExtent().cy, y);
}

TEST_F(FormatDrawTest, LineFeedsEndLinesAndOverlongWordsStayWhole) {
    CZelVariant description;
    // The CR LF pair ends the line inside one item: "second" starts at the left edge directly
    // under "first", with no gap because no linegap is set.
    AddText(description, 0, "TEXT", "first\r\nsecond", -12);
    // 80 W's are wider than 200 pixels at this height, as the check on its right edge confirms.
    std::string longWord(80, 'W');
    // The leading blank gives a break point before the long word; the word moves to a new line
    // whole, overflowing the width rather than being split, and "tail" follows it.
    AddText(description, 1, "TEXT", (" " + longWord + " tail").c_str(), -12);
    m_draw.SetFormat(description);
    ASSERT_EQ(Runs().size(), 4u);
    EXPECT_EQ(Runs()[0].text, "first");
    EXPECT_EQ(Runs()[1].text, "second");
    EXPECT_EQ(Runs()[1].rect.left, 0);
    EXPECT_EQ(Runs()[1].rect.top, Runs()[0].rect.bottom);
    EXPECT_EQ(Runs()[2].text, longWord.c_str());
    EXPECT_EQ(Runs()[2].rect.left, 0);
    EXPECT_GT(Runs()[2].rect.right, kWidth);
    EXPECT_EQ(Runs()[3].text, "tail");
}

TEST_F(FormatDrawTest, KeepsACopyStopsAtTheFirstMissingIndexAndSkipsUnknownTypes) {
    CZelVariant description;
    AddText(description, 0, "TEXT", "zero", -12);
    // An unknown type makes no run, and index 2 is never set, so reading stops there and the item
    // at index 3 is not laid out.
    AddText(description, 1, "SHAPE", "unknown", -12);
    AddText(description, 3, "TEXT", "after a gap", -12);
    m_draw.SetFormat(description);
    *description.Child(0)->Child("text") = "changed later";
    // The change made after SetFormat does not reach the layout, which works on the control's own
    // copy.
    ASSERT_EQ(Runs().size(), 1u);
    EXPECT_EQ(Runs()[0].text, "zero");
    // Laying out read the copy without adding keys to it.
    CZelVariant copy = m_draw.GetFormat();
    EXPECT_STREQ(copy.Child(0)->Child("text")->GetString(), "zero");
    EXPECT_FALSE(copy.HasChild("baseinfo"));
    // Numeric items are children named by their decimal index, so "2" is the index where reading
    // stopped.
    EXPECT_FALSE(copy.HasChild("2"));

    // An empty description leaves no runs.
    m_draw.SetFormat(CZelVariant());
    EXPECT_TRUE(Runs().empty());
}

TEST_F(FormatDrawTest, LinkClicksReportTheirTargetAndHoverTakesTheHoverColour) {
    CZelVariant description;
    *description.Child("baseinfo")->Child("bkcolor") = static_cast<LONG>(0xF0F0F0);
    AddText(description, 0, "TEXT", "Location", -12);
    // A LINK item with a target and two colours; AddText's returned reference lets the extra keys
    // go on the same item.
    CZelVariant& link = AddText(description, 1, "LINK", "Seoul", -12);
    *link.Child("target") = "#location";
    link.Child("textcolor")->SetNumber(0xA46210);
    link.Child("hovercolor")->SetNumber(0x07359C);
    m_draw.SetFormat(description);
    ASSERT_EQ(Runs().size(), 2u);
    // bkcolor in baseinfo becomes the layout's background colour.
    EXPECT_EQ(m_draw.GetLayout().GetBackgroundColor(), 0xF0F0F0u);
    const RECT& linkRect = Runs()[1].rect;
    // The centre of the link's run, used for both hover and click.
    const int x = (linkRect.left + linkRect.right) / 2;
    const int y = (linkRect.top + linkRect.bottom) / 2;

    // Before the mouse comes over it the link takes its textcolor.
    EXPECT_EQ(m_draw.GetRunColor(1), 0xA46210u);
    m_draw.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
    // The hot item is the description index of the link under the mouse, and its colour switches
    // to hovercolor.
    EXPECT_EQ(m_draw.GetHotItem(), 1);
    EXPECT_EQ(m_draw.GetRunColor(1), 0x07359Cu);
    m_draw.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, static_cast<WORD>(y)));  // over the plain text
    // x 2 falls inside "Location", which starts at the left edge; plain text does not become hot,
    // so the hot item is -1.
    EXPECT_EQ(m_draw.GetHotItem(), -1);

    Click(m_draw, 2, y);  // plain text: nothing
    EXPECT_TRUE(Notes().empty());
    // A click on the link sends one WM_NOTIFY with NM_CLICK, the control's id and window, the
    // item's index and its target.
    Click(m_draw, x, y);
    ASSERT_EQ(Notes().size(), 1u);
    EXPECT_EQ(Notes()[0].message, WM_NOTIFY);
    EXPECT_EQ(Notes()[0].code, NM_CLICK);
    EXPECT_EQ(Notes()[0].id, kDrawId);
    EXPECT_EQ(Notes()[0].from, m_draw.GetSafeHwnd());
    EXPECT_EQ(Notes()[0].item, 1);
    EXPECT_EQ(Notes()[0].target, "#location");
}

TEST_F(FormatDrawTest, ResizingLaysOutAgainAtTheNewWidth) {
    CZelVariant description;
    AddText(description, 0, "TEXT", "alpha beta", -12);
    m_draw.SetFormat(description);
    ASSERT_EQ(Runs().size(), 1u);
    // One pixel wider than "alpha": "alpha" still fits but "alpha beta" does not, so the resize
    // must lay out again at once and put "beta" in a second run.
    m_draw.MoveWindow(0, 0, Extent("alpha", -12).cx + 1, 150);
    ASSERT_EQ(Runs().size(), 2u);
    EXPECT_EQ(Runs()[1].text, "beta");
    // UpdateWindow handles the pending paint now; after it the control has counted one paint.
    UpdateWindow(m_draw.GetSafeHwnd());
    EXPECT_EQ(m_draw.GetPaintCount(), 1);
}

// The description's background over the client area; image items stretched
// over their rectangles, magenta left out; an image that does not load draws
// nothing.
TEST_F(FormatDrawTest, PaintsTheBackgroundAndImageItemsOverTheirRectangles) {
    const std::string keyed = WriteBmp("format-keyed.bmp", 2, 1, {kMagenta, kRed});
    CZelVariant description;
    *description.Child("baseinfo")->Child("bkcolor") = static_cast<LONG>(kGreen);
    // The second path does not exist, so that item gets a run but draws nothing.
    const char* images[] = {keyed.c_str(), "/nowhere/missing.bmp"};
    for (int index = 0; index < 2; ++index) {
        CZelVariant& item = *description.Child(index);
        *item.Child("type") = "IMAGE";
        *item.Child("image") = images[index];
        *item.Child("width") = 6L;
        *item.Child("height") = 4L;
    }
    m_draw.SetFormat(description);
    ASSERT_EQ(Runs().size(), 2u);
    const RECT first = Runs()[0].rect;
    const RECT second = Runs()[1].rect;
    // The run takes the item's width and height, not the picture's 2 x 1 size.
    ASSERT_EQ(first.right - first.left, 6);
    ASSERT_EQ(first.bottom - first.top, 4);

    // Black wherever the control does not paint.
    auto canvas = PixelCanvas::OfColor(kWidth, 150, kBlack);
    canvas.Print(m_draw.GetSafeHwnd());
    const int x = static_cast<int>(first.left);
    const int y = static_cast<int>(first.top);
    EXPECT_EQ(canvas.Color(x, y), kGreen);          // magenta half: the background shows
    // Stretching 2 pixels over 6 gives each source pixel 3 columns: x to x + 2 from magenta, x + 3
    // to x + 5 from red.
    EXPECT_EQ(canvas.Color(x + 2, y + 3), kGreen);
    EXPECT_EQ(canvas.Color(x + 3, y), kRed);        // red half, stretched three times
    EXPECT_EQ(canvas.Color(x + 5, y + 3), kRed);
    // Just past the 6-pixel rectangle the background is back.
    EXPECT_EQ(canvas.Color(x + 6, y), kGreen);
    EXPECT_EQ(canvas.Color(static_cast<int>(second.left) + 1, static_cast<int>(second.top) + 1), kGreen);
    // The background reaches the control's last pixel.
    EXPECT_EQ(canvas.Color(kWidth - 1, 149), kGreen);
}

}  // namespace

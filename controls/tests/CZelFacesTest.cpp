// Faces of the drawn controls, read back as pixels: button cells by state and
// hover, plain 3D faces, check and radio marks, the combo box and its list,
// the edit field's selection and caret, the link's underline, and text drawn
// where its alignment puts it.
#include "controls/CZelButton.h"
#include "controls/CZelCheckBox.h"
#include "controls/CZelComboBox.h"
#include "controls/CZelEdit.h"
#include "controls/CZelFacePainter.h"
#include "controls/CZelLink.h"
#include "controls/CZelRadioButton.h"
#include "controls/CZelStatic.h"
#include "controls/tests/ControlTestFixture.h"
#include "controls/tests/PixelTestSupport.h"
#include "controls/tests/TimerTestSupport.h"

namespace {

using Face = CZelFacePainter;

// Fixture for every face test below. Its helpers drive the controls by sending them messages
// directly, so each test can set a state and then print the window onto a canvas filled with a
// known colour.
class FaceTest : public ControlTest {
protected:
    // Sends the move synchronously, in the target's client coordinates, so the control's hover
    // state is already updated when the call returns. Each coordinate is cut to its low 16 bits to
    // fit the packed parameter; every call here passes small positive values.
    static void MoveMouse(const CWnd& window, int x, int y) {
        window.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
    }
    // Same as the overload above, for a raw handle such as the parent window, which has no wrapper
    // object here.
    static void MoveMouse(HWND window, int x, int y) {
        SendMessage(window, WM_MOUSEMOVE, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
    }
    // Drains every message waiting on this thread's queue, so notices posted in reply to an
    // earlier move are delivered before the next check reads the hover state.
    static void PumpMessages() {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
    }
};

// A 4 x 3 button over a strip of 4 x 3 cells: normal red, hover green,
// pressed blue, disabled yellow.
TEST_F(FaceTest, EachButtonStateShowsItsCell) {
    const std::string four = WriteStrip("button4.bmp", 4, 3, {kRed, kGreen, kBlue, kYellow});
    // With only two cells, pressed and disabled have no cell of their own, and the cases below
    // expect cell 0 for both.
    const std::string two = WriteStrip("button2.bmp", 4, 3, {kRed, kGreen});
    struct Case {
        const char* name;
        const std::string* strip;
        UINT count;
        // Runs on the freshly created button to bring it into the case's state before the face is
        // read.
        void (*setUp)(CZelButton&);
        CZelButton::FaceState state;
        COLORREF expected;
    };
    // Each case gives the strip, the cell count the image style declares, the setup, and the face
    // state and colour the button must then show.
    const Case cases[] = {
        {"normal", &four, 4, [](CZelButton&) {}, CZelButton::FaceState::Normal, kRed},
        {"hover", &four, 4, [](CZelButton& b) { MoveMouse(b, 1, 1); }, CZelButton::FaceState::Hover, kGreen},
        {"pressed", &four, 4, [](CZelButton& b) { Press(b, 1, 1); }, CZelButton::FaceState::Pressed, kBlue},
        {"pressed while hovering", &four, 4,
         [](CZelButton& b) {
             MoveMouse(b, 1, 1);
             Press(b, 1, 1);
         },
         CZelButton::FaceState::Pressed, kBlue},
        {"disabled", &four, 4, [](CZelButton& b) { b.EnableWindow(FALSE); }, CZelButton::FaceState::Disabled,
         kYellow},
        {"disabled ignores hover and press", &four, 4,
         [](CZelButton& b) {
             // While disabled, the move and press that follow must leave the state at Disabled.
             b.EnableWindow(FALSE);
             MoveMouse(b, 1, 1);
             Press(b, 1, 1);
         },
         CZelButton::FaceState::Disabled, kYellow},
        {"hover, then disabled", &four, 4,
         [](CZelButton& b) {
             // The case expects the hover to be gone after disabling, so once enabled again the
             // button is Normal and shows red, though the pointer has not moved.
             MoveMouse(b, 1, 1);
             b.EnableWindow(FALSE);
             b.EnableWindow(TRUE);
         },
         CZelButton::FaceState::Normal, kRed},
        {"two cells: hover", &two, 2, [](CZelButton& b) { MoveMouse(b, 1, 1); }, CZelButton::FaceState::Hover,
         kGreen},
        {"two cells: pressed shows cell 0", &two, 2, [](CZelButton& b) { Press(b, 1, 1); },
         CZelButton::FaceState::Pressed, kRed},
        {"two cells: disabled shows cell 0", &two, 2, [](CZelButton& b) { b.EnableWindow(FALSE); },
         CZelButton::FaceState::Disabled, kRed},
    };
    // Each case builds its own button, so no hover or press left over from one case reaches the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CZelButton button;
        ASSERT_TRUE(button.Create("", WS_VISIBLE, RECT{0, 0, 4, 3}, m_parent, 60));
        CZelImageStyle style;
        // The declared count decides which cells exist. With 2, only normal and hover have their
        // own cell.
        style.count = c.count;
        button.SetImageStyle(style);
        button.SetImage(c.strip->c_str());
        c.setUp(button);
        EXPECT_EQ(button.GetFaceState(), c.state);
        // The canvas is one pixel wider and taller than the 4 x 3 button. So (4, 3) lies outside
        // it and must keep the black fill, while (0, 0) and (3, 2) are opposite corners of the
        // cell.
        auto canvas = PixelCanvas::OfColor(5, 4, kBlack);
        canvas.Print(button.GetSafeHwnd());
        EXPECT_EQ(canvas.Color(0, 0), c.expected);
        EXPECT_EQ(canvas.Color(3, 2), c.expected);
        EXPECT_EQ(canvas.Color(4, 3), kBlack);
        // Destroyed before the next case creates another button with the same identifier, 60.
        button.DestroyWindow();
    }
}

// The button lies at (10, 10)-(30, 20) in the parent, so its client area is 20 x 10 pixels.
TEST_F(FaceTest, HoverEndsWhenThePointerLeavesTheButton) {
    CZelButton button;
    ASSERT_TRUE(button.Create("", WS_VISIBLE, RECT{10, 10, 30, 20}, m_parent, 61));
    MoveMouse(button, 5, 5);
    ASSERT_TRUE(button.IsHover());
    // A second move inside the area, followed by pumping, must keep the hover rather than toggle
    // it off.
    MoveMouse(button, 6, 5);  // still over it
    PumpMessages();
    EXPECT_TRUE(button.IsHover());
    // The pointer moves on to the parent: the button hears it left.
    MoveMouse(m_parentWindow, 100, 100);
    PumpMessages();
    EXPECT_FALSE(button.IsHover());
    EXPECT_EQ(button.GetFaceState(), CZelButton::FaceState::Normal);
    // Back over it, then out of its client area.
    MoveMouse(button, 5, 5);
    // x = 25 lies past the 20-pixel client width. So this move, though sent to the button itself,
    // falls outside it and must end the hover.
    MoveMouse(button, 25, 5);
    PumpMessages();
    EXPECT_FALSE(button.IsHover());
}

// Plain faces: a two-pixel edge, lit at the top left when raised, at the
// bottom right when pressed.
TEST_F(FaceTest, APlainButtonIsRaisedAndSinksWhenPressed) {
    // The same button is printed twice: once untouched, then after a press with no release, so the
    // second print shows the sunken face.
    CZelButton button;
    ASSERT_TRUE(button.Create("", WS_VISIBLE, RECT{0, 0, 20, 10}, m_parent, 62));
    struct Point {
        int x, y;
        COLORREF raised, sunken;
    };
    // Each point gives its raised and sunken colour. (0, 0), (19, 9) and (0, 9) are on the outer
    // edge, (1, 1) and (18, 8) on the inner edge, and (10, 5) is the middle, which stays face
    // colour in both.
    const Point points[] = {{0, 0, Face::kLight, Face::kDarkShadow}, {19, 9, Face::kDarkShadow, Face::kLight},
                            {0, 9, Face::kDarkShadow, Face::kLight}, {1, 1, Face::kFace, Face::kShadow},
                            {18, 8, Face::kShadow, Face::kFace},     {10, 5, Face::kFace, Face::kFace}};
    auto raised = PixelCanvas::OfColor(20, 10, kBlack);
    raised.Print(button.GetSafeHwnd());
    Press(button, 5, 5);
    auto sunken = PixelCanvas::OfColor(20, 10, kBlack);
    sunken.Print(button.GetSafeHwnd());
    for (const Point& p : points) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(raised.Color(p.x, p.y), p.raised);
        EXPECT_EQ(sunken.Color(p.x, p.y), p.sunken);
    }
}

// The tick of a 13-pixel box passes (3, 5), (5, 8) and (9, 3); the radio
// dot covers the centre (6, 6).
TEST_F(FaceTest, CheckAndRadioBoxesShowTheirMarkWhenChecked) {
    // mark is the colour expected on the tick or dot; inside is the box's interior away from the
    // mark.
    struct Case {
        const char* name;
        bool radio, checked, enabled;
        COLORREF mark, inside;
    };
    const Case cases[] = {
        {"check box", false, false, true, Face::kWindow, Face::kWindow},
        {"checked", false, true, true, Face::kMark, Face::kWindow},
        {"checked, disabled", false, true, false, Face::kGrayText, Face::kFace},
        {"radio", true, false, true, Face::kWindow, Face::kWindow},
        {"radio checked", true, true, true, Face::kMark, Face::kWindow},
        {"radio checked, disabled", true, true, false, Face::kGrayText, Face::kFace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both objects exist, but only the one the case chooses is created. Binding the radio
        // button to a CZelCheckBox reference lets one code path drive either.
        CZelCheckBox check;
        CZelRadioButton radio;
        CZelCheckBox& box = c.radio ? radio : check;
        ASSERT_TRUE(box.Create("", WS_VISIBLE, RECT{0, 0, 60, 13}, m_parent, 63));
        box.SetCheck(c.checked ? BST_CHECKED : BST_UNCHECKED);
        box.EnableWindow(c.enabled ? TRUE : FALSE);
        // The green fill shows through wherever the control leaves a pixel unpainted, such as the
        // corner outside the radio circle and the gap at x = 14.
        auto canvas = PixelCanvas::OfColor(60, 13, kGreen);
        canvas.Print(box.GetSafeHwnd());
        if (c.radio) {
            EXPECT_EQ(canvas.Color(6, 6), c.mark);
            EXPECT_EQ(canvas.Color(1, 6), c.inside);
            // On the middle row, the circle's leftmost pixel is its frame, and one pixel in is the
            // interior.
            EXPECT_EQ(canvas.Color(0, 6), Face::kFrame);
            EXPECT_EQ(canvas.Color(0, 0), kGreen);  // outside the circle
        } else {
            for (POINT p : {POINT{3, 5}, POINT{5, 8}, POINT{9, 3}}) EXPECT_EQ(canvas.Color(p.x, p.y), c.mark);
            EXPECT_EQ(canvas.Color(1, 1), c.inside);
            // The square box spans 0..12, so its opposite corners (0, 0) and (12, 12) are both
            // frame.
            EXPECT_EQ(canvas.Color(0, 0), Face::kFrame);
            EXPECT_EQ(canvas.Color(12, 12), Face::kFrame);
        }
        EXPECT_EQ(canvas.Color(14, 6), kGreen);  // the gap before the caption
        box.DestroyWindow();
    }
}

// With a face picture a check box shows its cell by state, centred in height.
TEST_F(FaceTest, ACheckBoxPictureShowsTheCellOfItsState) {
    // The cells are 2 x 2, in the order unchecked, checked, disabled unchecked, disabled checked.
    const std::string strip = WriteStrip("check4.bmp", 2, 2, {kRed, kGreen, kBlue, kYellow});
    const struct {
        bool checked, enabled;
        COLORREF expected;
    } cases[] = {{false, true, kRed}, {true, true, kGreen}, {false, false, kBlue}, {true, false, kYellow}};
    for (const auto& c : cases) {
        CZelCheckBox box;
        // The control is 4 pixels high, so the 2-pixel cell is centred on rows (4 - 2) / 2 = 1 and
        // 2.
        ASSERT_TRUE(box.Create("", WS_VISIBLE, RECT{0, 0, 20, 4}, m_parent, 64));
        CZelImageStyle style;
        style.count = 4;
        box.SetImageStyle(style);
        box.SetImage(strip.c_str());
        box.SetCheck(c.checked ? BST_CHECKED : BST_UNCHECKED);
        box.EnableWindow(c.enabled ? TRUE : FALSE);
        auto canvas = PixelCanvas::OfColor(20, 4, kBlack);
        canvas.Print(box.GetSafeHwnd());
        EXPECT_EQ(canvas.Color(0, 1), c.expected);
        EXPECT_EQ(canvas.Color(1, 2), c.expected);
        // Row 0 above the cell and column 2 to its right must keep the black fill, showing the
        // cell is drawn at its own size, not stretched.
        EXPECT_EQ(canvas.Color(0, 0), kBlack);
        EXPECT_EQ(canvas.Color(2, 1), kBlack);
        box.DestroyWindow();
    }
}

// One combo is checked closed, dropped down, with the pointer over a row, and disabled, in that
// order; each state builds on the one before.
TEST_F(FaceTest, TheComboBoxFaceAndItsListHighlightTheSelection) {
    CZelComboBox combo;
    ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST, RECT{10, 10, 110, 200}, m_parent, 65));
    for (LPCSTR item : {"one", "two", "three"}) combo.AddString(item);
    combo.SetCurSel(1);
    RECT client{};
    combo.GetClientRect(&client);
    const RECT button = combo.ArrowButtonRect();
    // A width over 8 keeps arrowX - 3 inside the button, since the centre is then at least 4
    // pixels from its left edge.
    ASSERT_GT(button.right - button.left, 8);
    const int arrowX = static_cast<int>((button.left + button.right) / 2);
    // The arrow's top row sits 2 pixels above the button's centre, and its tip 3 rows lower. On
    // the tip row, 3 pixels left of centre is already face, so the arrow narrows to a point.
    const int arrowY = static_cast<int>((button.top + button.bottom) / 2) - 2;

    // Green marks whatever the combo leaves unpainted. The frame is read at the top-left corner
    // and in column 99, the last of the 100-pixel width, on the client area's bottom row.
    auto closed = PixelCanvas::OfColor(100, 40, kGreen);
    closed.Print(combo.GetSafeHwnd());
    EXPECT_EQ(closed.Color(0, 0), Face::kFrame);
    EXPECT_EQ(closed.Color(99, client.bottom - 1), Face::kFrame);
    EXPECT_EQ(closed.Color(1, 1), Face::kWindow);
    EXPECT_EQ(closed.Color(button.left, button.top), Face::kLight);  // raised
    EXPECT_EQ(closed.Color(arrowX, arrowY), Face::kText);
    EXPECT_EQ(closed.Color(arrowX, arrowY + 3), Face::kText);  // the tip
    EXPECT_EQ(closed.Color(arrowX - 3, arrowY + 3), Face::kFace);

    combo.ShowDropDown(TRUE);
    // The list is fetched after the drop-down is shown and checked for null before it is used.
    CZelComboList* list = combo.GetDropDownList();
    ASSERT_NE(list, nullptr);
    auto dropped = PixelCanvas::OfColor(100, 40, kGreen);
    dropped.Print(combo.GetSafeHwnd());
    EXPECT_EQ(dropped.Color(button.left, button.top), Face::kDarkShadow);  // sunken while open

    // Prints the list afresh on each call, so every reading reflects the current highlight, then
    // samples the row's left edge.
    auto rowColour = [&](int index) {
        auto rows = PixelCanvas::OfColor(100, 200, kGreen);
        rows.Print(list->GetSafeHwnd());
        const RECT row = list->RowRect(index);
        return rows.Color(static_cast<int>(row.left), static_cast<int>(row.top) + 1);  // below the frame
    };
    EXPECT_EQ(rowColour(0), Face::kWindow);
    EXPECT_EQ(rowColour(1), Face::kHighlight);
    EXPECT_EQ(rowColour(2), Face::kWindow);
    // The row under the pointer takes the highlight.
    const RECT third = list->RowRect(2);
    // The move is in the list's own client coordinates, one pixel below the top of row 2.
    MoveMouse(*list, 5, static_cast<int>(third.top) + 1);
    EXPECT_EQ(rowColour(1), Face::kWindow);
    // The hovered row takes the highlight away from the selected row 1.
    EXPECT_EQ(rowColour(2), Face::kHighlight);
    auto frame = PixelCanvas::OfColor(100, 200, kGreen);
    frame.Print(list->GetSafeHwnd());
    EXPECT_EQ(frame.Color(0, 0), Face::kDarkShadow);
    // Closed before disabling, so the disabled face is read with the list shut.
    combo.ShowDropDown(FALSE);

    combo.EnableWindow(FALSE);
    auto disabled = PixelCanvas::OfColor(100, 40, kGreen);
    disabled.Print(combo.GetSafeHwnd());
    // Once disabled, the field's interior turns face colour and the arrow turns grey text.
    EXPECT_EQ(disabled.Color(1, 1), Face::kFace);
    EXPECT_EQ(disabled.Color(arrowX, arrowY), Face::kGrayText);
}

// The text's metrics with the control's (default) font.
struct LineMetrics {
    // Line height and ascent, read from the window's device context when the object is
    // constructed.
    LONG height = 0;
    LONG ascent = 0;
    // Width in pixels of the text as one line, measured on a context from GetDC that is released
    // before returning.
    LONG Width(HWND window, LPCSTR text) const {
        HDC dc = GetDC(window);
        SIZE size{};
        GetTextExtentPoint32(dc, text, static_cast<int>(std::strlen(text)), &size);
        ReleaseDC(window, dc);
        return size.cx;
    }
    explicit LineMetrics(HWND window) {
        HDC dc = GetDC(window);
        TEXTMETRIC metrics{};
        GetTextMetrics(dc, &metrics);
        ReleaseDC(window, dc);
        height = metrics.tmHeight;
        ascent = metrics.tmAscent;
    }
};

TEST_F(FaceTest, TheEditFieldHighlightsItsSelectionAndShowsTheCaretWhenFocused) {
    CZelEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE, RECT{0, 0, 120, 24}, m_parent, 66));
    edit.SetWindowText("abcdef");
    edit.SendMessage(EM_SETSEL, 1, 3);
    DWORD start = 0;
    DWORD end = 0;
    EXPECT_EQ(edit.SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end)),
              MAKELONG(1, 3));
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 3u);

    // Measured on the edit field's own window, so the expected positions follow the font it is
    // drawn with.
    const LineMetrics line(edit.GetSafeHwnd());
    ASSERT_GT(line.height, 0);
    const int x0 = CZelEdit::kMargin;
    // The line is centred in the 24-pixel field. A 16-pixel line, for example, gives top = 4 and
    // bottom = 19.
    const int top = static_cast<int>((24 - line.height) / 2);
    const int bottom = top + static_cast<int>(line.height) - 1;  // below the baseline: no ink of these letters
    // The selection 1..3 covers "bc". So from is the left edge of b and to is the first pixel
    // after c; the checks read to - 1 inside and to outside.
    const int from = x0 + static_cast<int>(line.Width(edit.GetSafeHwnd(), "a"));
    const int to = x0 + static_cast<int>(line.Width(edit.GetSafeHwnd(), "abc"));

    auto canvas = PixelCanvas::OfColor(120, 24, kGreen);
    canvas.Print(edit.GetSafeHwnd());
    EXPECT_EQ(canvas.Color(0, 0), Face::kWindow);
    EXPECT_EQ(canvas.Color(from, bottom), Face::kHighlight);
    EXPECT_EQ(canvas.Color(to - 1, bottom), Face::kHighlight);
    EXPECT_EQ(canvas.Color(from - 1, bottom), Face::kWindow);
    EXPECT_EQ(canvas.Color(to, bottom), Face::kWindow);
    EXPECT_EQ(canvas.Color(from, top - 1), Face::kWindow);

    // No selection: the caret stays at 3, drawn only while focused.
    edit.SendMessage(EM_SETSEL, static_cast<WPARAM>(-1), 0);
    auto unfocused = PixelCanvas::OfColor(120, 24, kGreen);
    unfocused.Print(edit.GetSafeHwnd());
    EXPECT_EQ(unfocused.Color(to, bottom), Face::kWindow);
    EXPECT_EQ(unfocused.Color(from, bottom), Face::kWindow);
    // Focus turns the caret on: a one-pixel black column at x = to, spanning exactly the line's
    // height.
    edit.SetFocus();
    auto focused = PixelCanvas::OfColor(120, 24, kGreen);
    focused.Print(edit.GetSafeHwnd());
    EXPECT_EQ(focused.Color(to, top), kBlack);
    EXPECT_EQ(focused.Color(to, bottom), kBlack);
    EXPECT_EQ(focused.Color(to + 1, bottom), Face::kWindow);
    EXPECT_EQ(focused.Color(to, bottom + 1), Face::kWindow);
}

TEST_F(FaceTest, TypingReplacesTheSelectionAndBackspaceRemovesIt) {
    CZelEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE, RECT{0, 0, 120, 24}, m_parent, 67));
    // Each step sets a selection, sends the typed bytes one at a time as characters, then checks
    // the text and the caret.
    struct Step {
        WPARAM start;
        LPARAM end;
        std::vector<BYTE> typed;
        const char* text;
        int caret;
    };
    // Steps run on the text left by the one before. "abcdef" becomes "aXdef" with the caret after
    // X. 0..-1 selects all, so Z replaces everything. Y typed at 0 gives "YZ". A backspace over
    // 1..2 removes Z. With no selection, the next backspace deletes the Y before the caret at 1,
    // leaving "" and caret 0.
    const Step steps[] = {
        {1, 3, {'X'}, "aXdef", 2},
        {0, -1, {'Z'}, "Z", 1},
        {0, 0, {'Y'}, "YZ", 1},
        {1, 2, {VK_BACK}, "Y", 1},
        {static_cast<WPARAM>(-1), 0, {VK_BACK}, "", 0},
        {0, 0, {0xB0, 0xA1, 'q'}, "\xB0\xA1q", 3},
        // A selection ending inside a double-byte character takes all of it.
        {0, 1, {'w'}, "wq", 1},
    };
    edit.SetWindowText("abcdef");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text);
        edit.SendMessage(EM_SETSEL, step.start, step.end);
        // The step with 0xB0 and 0xA1 sends the two bytes of one double-byte character as separate
        // messages, and its expected caret of 3 counts bytes.
        for (BYTE ch : step.typed) edit.SendMessage(WM_CHAR, ch);
        CString text;
        edit.GetWindowText(text);
        EXPECT_EQ(text, step.text);
        EXPECT_EQ(edit.GetCaret(), step.caret);
    }
    // On "wq", selecting 0..1 covers the w, which the replacement takes over, giving "hello q".
    edit.SendMessage(EM_SETSEL, 0, 1);
    edit.SendMessage(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("hello "));
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "hello q");
}

TEST_F(FaceTest, AHoveredLinkIsUnderlinedInItsHoverColour) {
    CZelLink link;
    ASSERT_TRUE(link.Create("Link", WS_VISIBLE | SS_LEFT, RECT{0, 0, 100, 20}, m_parent, 68));
    const LineMetrics line(link.GetSafeHwnd());
    const RECT text = link.GetTextRect();
    // One row below the baseline, where the underline goes. right is the last column of the text
    // rectangle.
    const int y = static_cast<int>(text.top + line.ascent + 1);
    const int right = static_cast<int>(text.right) - 1;

    auto plain = PixelCanvas::OfColor(100, 20, kWhite);
    // The canvas context gets a green text colour and opaque mode first, so the checks after
    // printing show the link restored both.
    SetTextColor(plain.dc(), kGreen);
    SetBkMode(plain.dc(), OPAQUE);
    plain.Print(link.GetSafeHwnd());
    // Without hover, no underline is drawn, so the last text column on that row keeps the white
    // fill.
    EXPECT_EQ(plain.Color(right, y), kWhite);
    EXPECT_EQ(link.GetDrawColor(), CZelLink::kLinkColor);
    // The context's text state is as it was.
    EXPECT_EQ(GetTextColor(plain.dc()), kGreen);
    EXPECT_EQ(GetBkMode(plain.dc()), OPAQUE);

    // One pixel inside the text's top-left corner, in the link's client coordinates.
    MoveMouse(link, static_cast<int>(text.left + 1), static_cast<int>(text.top + 1));
    ASSERT_TRUE(link.IsHover());
    EXPECT_EQ(link.GetDrawColor(), CZelLink::kHoverColor);
    auto hovered = PixelCanvas::OfColor(100, 20, kWhite);
    hovered.Print(link.GetSafeHwnd());
    EXPECT_EQ(hovered.Color(static_cast<int>(text.left), y), CZelLink::kHoverColor);
    EXPECT_EQ(hovered.Color(right, y), CZelLink::kHoverColor);
    // The underline spans the text rectangle from left to right and is one pixel thick: the pixel
    // after it and the one below it stay white.
    EXPECT_EQ(hovered.Color(right + 1, y), kWhite);
    EXPECT_EQ(hovered.Color(right, y + 1), kWhite);

    // Leaving ends the hover (the link asked to hear of it).
    MoveMouse(m_parentWindow, 200, 200);
    PumpMessages();
    EXPECT_FALSE(link.IsHover());
}

// Text lands where its alignment puts it, in the colour chosen. Needs glyphs.
TEST_F(FaceTest, StaticTextIsInkedInItsColourWhereItsAlignmentPutsIt) {
    struct Case {
        DWORD style;
        RECT box;
    };
    // The 60-pixel boxes sit at the left, centre and right of the 200-pixel control. Ink must fall
    // in the box matching the alignment.
    const Case cases[] = {{SS_LEFT, RECT{0, 0, 60, 20}}, {SS_RIGHT, RECT{140, 0, 200, 20}},
                          {SS_CENTER, RECT{70, 0, 130, 20}}};
    for (const Case& c : cases) {
        CZelStatic text;
        // Each alignment gets its own full-width control, destroyed before the next one reuses
        // identifier 69.
        ASSERT_TRUE(text.Create("WWW", WS_VISIBLE | c.style, RECT{0, 0, 200, 20}, m_parent, 69));
        text.SetTextColor(kRed);
        auto canvas = PixelCanvas::OfColor(200, 20, kWhite);
        canvas.Print(text.GetSafeHwnd());
        // The test expects some ink inside the case's box and none outside it.
        const auto [inside, outside] = canvas.InkInsideAndOutside(c.box, kWhite);
        EXPECT_GT(inside, 0) << c.style;
        EXPECT_EQ(outside, 0) << c.style;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 200; ++x) {
                const COLORREF pixel = canvas.Color(x, y);
                if (pixel == kWhite) continue;
                // Red over white: full red, green and blue alike.
                EXPECT_EQ(GetRValue(pixel), 255);
                EXPECT_EQ(GetGValue(pixel), GetBValue(pixel));
            }
        text.DestroyWindow();
    }
}

// A disabled button's caption is grey, an enabled one's the text colour,
// centred on the face. Needs glyphs.
TEST_F(FaceTest, AButtonCaptionIsCentredAndGreyWhenDisabled) {
    // Both passes set a blue text colour; the disabled pass must still show grey.
    for (bool enabled : {true, false}) {
        CZelButton button;
        ASSERT_TRUE(button.Create("OK", WS_VISIBLE, RECT{0, 0, 80, 24}, m_parent, 70));
        button.SetTextColor(kBlue);
        button.EnableWindow(enabled ? TRUE : FALSE);
        auto canvas = PixelCanvas::OfColor(80, 24, kBlack);
        canvas.Print(button.GetSafeHwnd());
        int inked = 0;
        LONG left = 80;
        LONG right = 0;
        // The scan skips 2 pixels on each side, the width of the face's edge, so only the caption
        // area is examined.
        for (int y = 2; y < 22; ++y)
            for (int x = 2; x < 78; ++x) {
                const COLORREF pixel = canvas.Color(x, y);
                // Faint anti-aliased edges are mostly face: only clear ink counts.
                const int distance = std::abs(GetRValue(pixel) - GetRValue(Face::kFace)) +
                                     std::abs(GetGValue(pixel) - GetGValue(Face::kFace)) +
                                     std::abs(GetBValue(pixel) - GetBValue(Face::kFace));
                // A summed channel distance under 64 from the face colour counts as background.
                if (distance < 64) continue;
                ++inked;
                left = std::min<LONG>(left, x);
                right = std::max<LONG>(right, x);
                // Blue ink leans blue; grey ink over the warm face does not.
                if (enabled) EXPECT_GT(GetBValue(pixel), GetRValue(pixel) + 16);
                else EXPECT_LE(GetBValue(pixel), GetRValue(pixel) + 4);
            }
        ASSERT_GT(inked, 0) << "no glyph drawn";
        // The midpoint of the inked span must lie within 2 pixels of 40, the middle of the
        // 80-pixel face.
        EXPECT_NEAR((left + right) / 2.0, 40.0, 2.0);
        button.DestroyWindow();
    }
}

}  // namespace

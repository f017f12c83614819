// The list control: element clicks and the notification record its parent
// gets, pressed and hovered elements across mouse messages, hit tests on
// the shrunk cell rectangle, header clicks, selection, keyboard, wheel and
// scroll bar, sorting, clipping per column, repaints that show only the
// current state at the current size, and window elements that follow the
// rows as they scroll.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "controls/list/LCBTNIMAGEELEMENT.h"
#include "controls/list/LCBUTTONELEMENT.h"
#include "controls/tests/ListTestSupport.h"
#include "platform/tests/WindowTestSupport.h"

namespace {

// Control id given to Create and expected back in every notification's hdr.idFrom.
constexpr UINT kListId = 300;
// Colour the tests expect wherever the list paints its plain background.
constexpr COLORREF kBack = RGB(255, 255, 255);

// One WM_NOTIFY the parent got, copied while it was being sent.
struct Received {
    NMLISTVIEW notification;
    // Filled only for LVN_ELEMENTEVENT, whose NMLISTVIEW lParam points at this record; hasRecord
    // tells the two cases apart.
    LCELEMENTEVENT record;
    bool hasRecord;
};

// The fixture makes a popup parent whose window procedure records each WM_NOTIFY, then a 200 x 140
// list inside it, so each test can drive the list with messages and check both the list's state
// and what the parent was sent.
class ListCtrlTest : public WindowTestBase {
public:
    // Static because ParentProc is a plain callback with no access to the fixture; SetUp and
    // TearDown clear it, so a test sees only its own notifications.
    static std::vector<Received>& Got() {
        static std::vector<Received> got;
        return got;
    }
    // Every WM_NOTIFY is read as an NMLISTVIEW, which also holds for the column-click and
    // item-changed codes checked below; all messages then go on to DefWindowProc.
    static LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NOTIFY) {
            Received entry{*reinterpret_cast<const NMLISTVIEW*>(lParam), {}, false};
            if (entry.notification.hdr.code == LVN_ELEMENTEVENT) {
                entry.record = *reinterpret_cast<const LCELEMENTEVENT*>(entry.notification.lParam);
                entry.hasRecord = true;
            }
            Got().push_back(entry);
        }
        return DefWindowProc(window, message, wParam, lParam);
    }

protected:
    void SetUp() override {
        WindowTestBase::SetUp();
        WNDCLASS wndClass{};
        wndClass.lpfnWndProc = &ParentProc;
        wndClass.lpszClassName = "ListCtrlTestParent";
        // The result is not checked, so a second registration of the same class name in a later
        // test does not stop the setup.
        RegisterClass(&wndClass);
        Got().clear();
        m_parentWindow = CreateWindowEx(0, "ListCtrlTestParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                        nullptr, nullptr, nullptr);
        ASSERT_NE(m_parentWindow, nullptr);
        m_created.push_back(m_parentWindow);
        // Header 20, four rows of 30, columns 60 + 100 + 40.
        ASSERT_TRUE(m_list.Create(WS_VISIBLE, RECT{0, 0, 200, 140}, CWnd::FromHandle(m_parentWindow), kListId));
        m_list.InsertColumn(0, "A", 60);
        m_list.InsertColumn(1, "B", 100);
        m_list.InsertColumn(2, "C", 40);
        m_list.SetRowHeight(30);
    }
    // The list goes before the base teardown, and DeleteTempMap then releases the temporary CWnd
    // wrapper that FromHandle made for the parent.
    void TearDown() override {
        m_list.DestroyWindow();
        Got().clear();
        WindowTestBase::TearDown();
        CWnd::DeleteTempMap();
    }

    // Rows go in at the end with item data 100 + row, which the sort test relies on.
    void AddRows(int count) {
        for (int row = 0; row < count; ++row) m_list.InsertItem(row, 100 + row);
    }
    // Margins default to 0 and clickable to true; the pointer returned is the one AddElement hands
    // back.
    FillElement* AddFill(int row, int column, SIZE size, COLORREF color, DWORD align, int hMargin = 0,
                         int vMargin = 0, bool clickable = true) {
        auto* element = new FillElement(size, color, clickable);
        element->m_align = align;
        element->m_hMargin = hMargin;
        element->m_vMargin = vMargin;
        return static_cast<FillElement*>(m_list.AddElement(row, column, element));
    }
    // Coordinates are list client coordinates packed as two 16-bit words, as mouse messages carry
    // them.
    void Send(UINT message, int x, int y, WPARAM wParam = 0) {
        m_list.SendMessage(message, wParam, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
    }
    // Down and up at one point with no move between, so the press and the release land on the same
    // element.
    void Click(int x, int y) {
        Send(WM_LBUTTONDOWN, x, y);
        Send(WM_LBUTTONUP, x, y);
    }
    // Each comparison adds 1 when true, so this counts the notifications with that code.
    int Count(UINT code) const {
        int count = 0;
        for (const Received& entry : Got()) count += entry.notification.hdr.code == code;
        return count;
    }

    HWND m_parentWindow = nullptr;
    CZelListCtrl m_list;
};

TEST_F(ListCtrlTest, AnElementClickSendsTheRecordToTheParent) {
    AddRows(3);
    // An unclickable 8 x 8 element at the cell's right goes in first, so the button becomes index
    // 1 in the cell and the record's index is checked against a nonzero value.
    AddFill(1, 1, {8, 8}, RGB(0, 0, 255), LCA_RIGHT, 0, 0, false);
    // Row 1, column 1: cell (60, 50)-(160, 80), shrunk (64, 52)-(156, 78).
    FillElement* button = AddFill(1, 1, {20, 10}, RGB(255, 0, 0), LCA_LEFTMARGIN | LCA_TOPMARGIN, 10, 5);
    // With left and top margins the 20 x 10 button sits at (64 + 10, 52 + 5) = (74, 57)-(94, 67),
    // so (80, 60) lands on it.
    Send(WM_LBUTTONDOWN, 80, 60);
    EXPECT_EQ(button->m_state, LCMS_PRESSED);
    EXPECT_EQ(m_list.GetPressedElement(), button);
    Send(WM_LBUTTONUP, 80, 60);

    // Only the release sends anything, and the row is not selected, so no LVN_ITEMCHANGED joins
    // it.
    ASSERT_EQ(Got().size(), 1u);
    const Received& got = Got()[0];
    EXPECT_EQ(got.notification.hdr.hwndFrom, m_list.GetSafeHwnd());
    EXPECT_EQ(got.notification.hdr.idFrom, kListId);
    EXPECT_EQ(got.notification.hdr.code, LVN_ELEMENTEVENT);
    EXPECT_EQ(static_cast<int>(got.notification.hdr.code), -98);
    EXPECT_EQ(got.notification.iItem, 1);
    EXPECT_EQ(got.notification.iSubItem, 1);
    // An element event carries no item state: all three state fields stay zero.
    EXPECT_EQ(got.notification.uNewState, 0u);
    EXPECT_EQ(got.notification.uOldState, 0u);
    EXPECT_EQ(got.notification.uChanged, 0u);
    EXPECT_EQ(got.notification.ptAction.x, 80);
    EXPECT_EQ(got.notification.ptAction.y, 60);
    ASSERT_TRUE(got.hasRecord);
    EXPECT_EQ(got.record.type, LCTYPE_BTNIMAGE);
    EXPECT_EQ(got.record.reserved, 0);
    EXPECT_EQ(got.record.index, 1);
    EXPECT_EQ(got.record.element, button);

    // Released: normal, then hovered by the release point.
    EXPECT_EQ(m_list.GetPressedElement(), nullptr);
    EXPECT_EQ(m_list.GetHoveredElement(), button);
    EXPECT_EQ(button->m_state, LCMS_HOVER);
    EXPECT_EQ(button->m_row, 1);
    EXPECT_EQ(button->m_column, 1);
    EXPECT_EQ(button->m_index, 1);
    // A press taken by an element does not select the row.
    EXPECT_EQ(m_list.GetSelection(), -1);
}

TEST_F(ListCtrlTest, ReleasingOverAnotherElementSendsNothing) {
    AddRows(2);
    FillElement* first = AddFill(0, 0, {20, 10}, RGB(255, 0, 0), LCA_LEFT | LCA_TOP);
    FillElement* second = AddFill(0, 1, {20, 10}, RGB(0, 255, 0), LCA_LEFT | LCA_TOP);
    // The first element is at (4, 22)-(24, 32) and the second at (64, 22)-(84, 32), since column
    // 1's shrunk cell starts at x 64.
    Send(WM_LBUTTONDOWN, 6, 24);
    EXPECT_EQ(first->m_state, LCMS_PRESSED);
    Send(WM_MOUSEMOVE, 66, 24);
    EXPECT_EQ(second->m_state, LCMS_HOVER);
    EXPECT_EQ(first->m_state, LCMS_PRESSED);  // never hovered, so still pressed
    // Releasing over a different element clicks neither and returns the pressed one to normal.
    Send(WM_LBUTTONUP, 66, 24);
    EXPECT_TRUE(Got().empty());
    EXPECT_EQ(first->m_state, LCMS_NORMAL);
    EXPECT_EQ(m_list.GetPressedElement(), nullptr);
    // Moving back over the first element while pressed keeps the pressed look.
    Send(WM_LBUTTONDOWN, 6, 24);
    Send(WM_MOUSEMOVE, 7, 25);
    EXPECT_EQ(first->m_state, LCMS_PRESSED);
    EXPECT_EQ(second->m_state, LCMS_NORMAL);
}

TEST_F(ListCtrlTest, ADisabledButtonImageIgnoresHoverAndPressAndThePressSelectsTheRow) {
    AddRows(2);
    auto* button = new LCBTNIMAGEELEMENT;
    button->m_base = 4;
    button->m_current = 7;
    button->m_width = 20;
    button->m_height = 10;
    // Default alignment puts the button at the shrunk cell's left and centres it in the 26 rows
    // from y 52: (26 - 10) / 2 = 8 down, so y 60..70.
    m_list.AddElement(1, 0, button);
    // Row 1: y 50..80; the button at x 4..24, y 60..70.
    Send(WM_MOUSEMOVE, 10, 65);
    EXPECT_EQ(button->m_current, 7);
    EXPECT_EQ(m_list.GetHoveredElement(), nullptr);
    Click(10, 65);
    EXPECT_EQ(button->m_current, 7);
    EXPECT_EQ(Count(LVN_ELEMENTEVENT), 0);
    // The press was not taken by the button, so it selects row 1.
    EXPECT_EQ(m_list.GetSelection(), 1);
    // The same button enabled is taken by the press and clicked.
    button->m_current = 4;
    Click(10, 65);
    EXPECT_EQ(Count(LVN_ELEMENTEVENT), 1);
    EXPECT_EQ(button->m_current, 5);  // hovered after the release
}

TEST_F(ListCtrlTest, HitTestsUseTheShrunkCellRectangle) {
    AddRows(3);
    FillElement* element = AddFill(0, 0, {10, 10}, RGB(255, 0, 0), LCA_LEFT | LCA_TOP);
    // Row 0, column 0: (0, 20)-(60, 50), shrunk (4, 22)-(56, 48).
    const struct {
        POINT point;
        int row, column, index;
    } cases[] = {
        {{3, 22}, 0, 0, -1},  {{4, 22}, 0, 0, 0},   {{13, 31}, 0, 0, 0},   {{14, 31}, 0, 0, -1},
        {{4, 21}, 0, 0, -1},  {{30, 10}, -1, 0, -1}, {{70, 10}, -1, 1, -1}, {{199, 100}, 2, 2, -1},
        {{30, 120}, -1, -1, -1},  // below the last row
    };
    // Each output starts at 9 so a miss must write -1: (3, 22) and (4, 21) fall just outside the
    // shrunk rectangle and (14, 31) just past the 10 x 10 element, header points give row -1 but
    // still a column, and (30, 120) lies below the third row's bottom at y 110.
    for (const auto& c : cases) {
        int row = 9;
        int column = 9;
        int index = 9;
        LCELEMENT* hit = m_list.HitTest(c.point, &row, &column, &index);
        EXPECT_EQ(row, c.row) << c.point.x << "," << c.point.y;
        EXPECT_EQ(column, c.column) << c.point.x << "," << c.point.y;
        EXPECT_EQ(index, c.index) << c.point.x << "," << c.point.y;
        EXPECT_EQ(hit, c.index == 0 ? element : nullptr);
    }
}

TEST_F(ListCtrlTest, AHeaderClickGoesToTheParentAsColumnClick) {
    AddRows(1);
    // (100, 8) is inside the 20-pixel header and column 1's span x 60..160.
    Click(100, 8);
    ASSERT_EQ(Got().size(), 1u);
    EXPECT_EQ(Got()[0].notification.hdr.code, LVN_COLUMNCLICK);
    EXPECT_EQ(Got()[0].notification.iItem, -1);
    EXPECT_EQ(Got()[0].notification.iSubItem, 1);
    EXPECT_EQ(Got()[0].notification.ptAction.x, 100);
    EXPECT_EQ(m_list.GetSelection(), -1);
}

TEST_F(ListCtrlTest, SelectionFollowsClicksAndArrowKeysAndIsDrawnHighlighted) {
    AddRows(3);
    // Row 2 spans y 80..110.
    Click(30, 100);  // row 2
    EXPECT_EQ(m_list.GetSelection(), 2);
    // Nothing was selected before, so only the newly selected row is reported.
    ASSERT_EQ(Count(LVN_ITEMCHANGED), 1);
    EXPECT_EQ(Got().back().notification.iItem, 2);
    EXPECT_EQ(Got().back().notification.uNewState, LVIS_SELECTED);
    // Down on the last row changes nothing and sends nothing, so the count later reaches 3: one
    // for the click and two for the up key.
    m_list.SendMessage(WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(m_list.GetSelection(), 2);  // the last row stays
    m_list.SendMessage(WM_KEYDOWN, VK_UP);
    EXPECT_EQ(m_list.GetSelection(), 1);
    // Row 1 lost nothing: row 2 deselected, row 1 selected.
    EXPECT_EQ(Count(LVN_ITEMCHANGED), 3);

    m_list.SetColor(CZelListCtrl::HighlightBack, RGB(10, 20, 200));
    PixelCanvas canvas(200, 140);
    m_list.Paint(canvas.dc());
    // Row 1 covers y 50..80, and the highlight spans the full width across all columns up to x 199
    // but stops before y 80.
    const struct {
        int x, y;
        COLORREF color;
    } pixels[] = {
        {30, 35, kBack}, {30, 50, RGB(10, 20, 200)}, {199, 79, RGB(10, 20, 200)}, {30, 80, kBack},
        {30, 5, RGB(224, 224, 224)},  // header
        {30, 19, RGB(160, 160, 160)},  // the header's bottom line
    };
    for (const auto& p : pixels) EXPECT_EQ(canvas.Color(p.x, p.y), p.color) << p.x << "," << p.y;
}

TEST_F(ListCtrlTest, TheWheelScrollsThreeRowsANotchAndTheThumbShowsTheVisibleShare) {
    AddRows(10);
    // Each row's element has its own red value, 20 * row, so a pixel tells which row is drawn
    // there.
    for (int row = 0; row < 10; ++row) AddFill(row, 0, {10, 10}, RGB(20 * row, 0, 0), LCA_LEFT | LCA_TOP);
    // (140 - 20 header) / 30 = 4 whole rows.
    EXPECT_EQ(m_list.GetVisibleRowCount(), 4);
    const struct {
        int delta;
        int top;
    } steps[] = {{-120, 3}, {-240, 6}, {120, 3}, {60, 3}, {480, 0}};
    // A 120 notch moves three rows and negative deltas scroll down: 0 to 3, 3 + 6 clamps to the
    // last top 10 - 4 = 6, back to 3, half a notch leaves 3, and four notches up clamp at 0.
    for (const auto& step : steps) {
        // The delta travels in wParam's high word; the cast to WORD keeps a negative value's bits.
        m_list.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(step.delta)), 0);
        EXPECT_EQ(m_list.GetTopIndex(), step.top) << step.delta;
    }
    m_list.SetTopIndex(3);
    PixelCanvas canvas(200, 140);
    m_list.Paint(canvas.dc());
    // Rows 3..6 in view; the scroll bar takes x 184..200 of y 20..140. Its
    // thumb is 120 * 4 / 10 = 48 high at (120 - 48) * 3 / 6 = 36 down.
    const struct {
        int x, y;
        COLORREF color;
    } pixels[] = {
        {5, 23, RGB(60, 0, 0)},      {5, 53, RGB(80, 0, 0)},      {5, 113, RGB(120, 0, 0)},
        {190, 55, RGB(240, 240, 240)}, {190, 56, RGB(160, 160, 160)}, {190, 103, RGB(160, 160, 160)},
        {190, 104, RGB(240, 240, 240)}, {185, 60, RGB(240, 240, 240)}, {183, 60, kBack},
    };
    // Row 3 draws at y 20..50, row 4 at 50..80 and row 6 at 110..140; the thumb covers y 56..103
    // and the bar starts at x 184.
    for (const auto& p : pixels) EXPECT_EQ(canvas.Color(p.x, p.y), p.color) << p.x << "," << p.y;
    // A click on the track below the thumb pages down.
    Click(190, 120);
    EXPECT_EQ(m_list.GetTopIndex(), 6);
}

TEST_F(ListCtrlTest, DrawingIsClippedToTheColumn) {
    AddRows(1);
    // The element is 100 wide from x 4 but is cut at the column's edge x 60, not at the shrunk
    // cell's x 56, so (59, 31) is still green.
    AddFill(0, 0, {100, 10}, RGB(0, 128, 0), LCA_LEFT | LCA_TOP);
    AddFill(0, 1, {10, 10}, RGB(0, 0, 128), LCA_RIGHT | LCA_BOTTOM);
    PixelCanvas canvas(200, 140);
    // The fill is a colour the list never uses, so any kBack pixel was painted by the list.
    canvas.Fill(RECT{0, 0, 200, 140}, RGB(1, 2, 3));
    m_list.Paint(canvas.dc());
    const struct {
        int x, y;
        COLORREF color;
    } pixels[] = {
        {3, 23, kBack}, {4, 22, RGB(0, 128, 0)}, {59, 31, RGB(0, 128, 0)}, {60, 25, kBack}, {4, 32, kBack},
        // Column 1's element at its shrunk cell's bottom right: (146, 38)-(156, 48).
        {146, 38, RGB(0, 0, 128)}, {155, 47, RGB(0, 0, 128)}, {156, 47, kBack}, {155, 48, kBack},
    };
    for (const auto& p : pixels) EXPECT_EQ(canvas.Color(p.x, p.y), p.color) << p.x << "," << p.y;
}

TEST_F(ListCtrlTest, EveryPaintShowsTheCurrentStateOnlyAndFollowsTheSize) {
    constexpr COLORREF kHighlight = RGB(10, 20, 200);
    constexpr COLORREF kGreen = RGB(0, 128, 0);
    constexpr COLORREF kUntouched = RGB(1, 2, 3);
    constexpr COLORREF kHeader = RGB(224, 224, 224);
    m_list.SetColor(CZelListCtrl::HighlightBack, kHighlight);
    AddRows(2);
    AddFill(1, 0, {10, 10}, kGreen, LCA_LEFT | LCA_TOP);
    m_list.SetSelection(0);
    PixelCanvas canvas(260, 200);
    struct Pixel {
        int x, y;
        COLORREF color;
    };
    // Refilling before each paint means every expected list colour came from this paint, and any
    // kUntouched pixel lies outside the list's current size.
    auto paintAndCheck = [&](const char* step, std::initializer_list<Pixel> pixels) {
        canvas.Fill(RECT{0, 0, 260, 200}, kUntouched);
        m_list.Paint(canvas.dc());
        for (const Pixel& p : pixels) EXPECT_EQ(canvas.Color(p.x, p.y), p.color) << step << " " << p.x << "," << p.y;
    };
    // Row 0 (y 20..50) selected, row 1's element at its shrunk cell's corner.
    paintAndCheck("first", {{30, 35, kHighlight}, {4, 52, kGreen}, {13, 61, kGreen}, {199, 139, kBack},
                            {200, 30, kUntouched}});
    // Nothing of the first paint is left once the rows change.
    m_list.DeleteItem(1);
    m_list.SetSelection(-1);
    paintAndCheck("changed", {{30, 35, kBack}, {4, 52, kBack}, {13, 61, kBack}, {200, 30, kUntouched}});
    // A bigger list paints all of its new size.
    ASSERT_TRUE(SetWindowPos(m_list.m_hWnd, nullptr, 0, 0, 260, 200, SWP_NOMOVE | SWP_NOZORDER));
    m_list.SetSelection(0);
    paintAndCheck("bigger", {{250, 35, kHighlight}, {250, 5, kHeader}, {259, 199, kBack}, {30, 190, kBack}});
    // And a smaller one no more than that.
    ASSERT_TRUE(SetWindowPos(m_list.m_hWnd, nullptr, 0, 0, 100, 60, SWP_NOMOVE | SWP_NOZORDER));
    // Shrunk to 100 x 60: x 99 and y 59 are the last painted pixels, and x 100 and y 60 stay
    // untouched.
    paintAndCheck("smaller", {{99, 35, kHighlight}, {100, 35, kUntouched}, {30, 60, kUntouched}, {30, 59, kBack}});
}

// Compares by tens, so 11 and 12 are equal; multiplying by direction reverses the order for -1.
int CompareData(LPARAM a, LPARAM b, LPARAM direction) {
    return static_cast<int>((a / 10 - b / 10) * direction);
}

TEST_F(ListCtrlTest, SortingUsesTheProcedureOnItemDataAndKeepsTheSelectedRow) {
    // Rows go in at the end in this data order: 30, 11, 20, 12, 40.
    for (LPARAM data : {30, 11, 20, 12, 40}) m_list.InsertItem(m_list.GetItemCount(), data);
    m_list.SetSelection(2);  // data 20
    const struct {
        LPARAM direction;
        std::vector<LPARAM> order;
        int selection;
    } cases[] = {
        {1, {11, 12, 20, 30, 40}, 2},
        {-1, {40, 30, 20, 11, 12}, 2},  // 11 and 12 compare equal: order kept
    };
    for (const auto& c : cases) {
        // wParam carries the direction, handed to the procedure as its third argument; lParam
        // carries the procedure.
        ASSERT_TRUE(m_list.SendMessage(LVM_SORTITEMS, static_cast<WPARAM>(c.direction),
                                       reinterpret_cast<LPARAM>(&CompareData)));
        std::vector<LPARAM> order;
        for (int row = 0; row < m_list.GetItemCount(); ++row) order.push_back(m_list.GetItemData(row));
        EXPECT_EQ(order, c.order);
        // The selection follows the row holding data 20, not the index it had before the sort.
        EXPECT_EQ(m_list.GetItemData(m_list.GetSelection()), 20);
    }
    EXPECT_FALSE(m_list.SortItems(nullptr, 0));
}

TEST_F(ListCtrlTest, WindowElementsFollowTheirRowsWhenTheListScrolls) {
    AddRows(10);
    std::vector<LCBUTTONELEMENT*> buttons;
    for (int row = 0; row < 10; ++row) {
        // This element type owns a child window, made when it is added and parented to the list.
        auto* button = new LCBUTTONELEMENT;
        button->m_width = 20;
        button->m_height = 10;
        buttons.push_back(static_cast<LCBUTTONELEMENT*>(m_list.AddElement(row, 1, button)));
        ASSERT_TRUE(buttons.back()->HasWindow());
        EXPECT_EQ(GetParent(buttons.back()->GetWindow()->GetSafeHwnd()), m_list.GetSafeHwnd());
    }
    // Gives a child's visibility and its top-left corner in list client coordinates.
    auto place = [&](int row) {
        HWND child = buttons[row]->GetWindow()->GetSafeHwnd();
        RECT rect{};
        GetWindowRect(child, &rect);
        POINT corner{rect.left, rect.top};
        ScreenToClient(m_list.GetSafeHwnd(), &corner);
        return std::make_pair(IsWindowVisible(child) != FALSE, corner);
    };
    // Rows 0..3 in view: column 1's shrunk cell starts at x 64; an element
    // 10 high is centred in 26 rows of cell: 8 down.
    for (int row = 0; row < 10; ++row) {
        auto [shown, corner] = place(row);
        EXPECT_EQ(shown, row < 4) << row;
        if (shown) EXPECT_EQ(corner, (POINT{64, 20 + 30 * row + 2 + 8})) << row;
    }
    // With rows 2..5 in view, each shown row's child moves up by two rows of 30 and the rest are
    // hidden.
    m_list.SetTopIndex(2);
    for (int row = 0; row < 10; ++row) {
        auto [shown, corner] = place(row);
        EXPECT_EQ(shown, row >= 2 && row < 6) << row;
        if (shown) EXPECT_EQ(corner, (POINT{64, 20 + 30 * (row - 2) + 10})) << row;
    }
    // Deleting a row destroys its element's child.
    HWND gone = buttons[3]->GetWindow()->GetSafeHwnd();
    m_list.DeleteItem(3);
    EXPECT_FALSE(IsWindow(gone));
}

TEST_F(ListCtrlTest, RowHeightComesFromTheTallestElementUnlessSet) {
    // A separate list with no SetRowHeight call, so the row height follows its elements.
    CZelListCtrl list;
    ASSERT_TRUE(list.Create(WS_VISIBLE, RECT{0, 0, 100, 100}, CWnd::FromHandle(m_parentWindow), 301));
    EXPECT_EQ(list.GetRowHeight(), CZelListCtrl::kMinRowHeight);
    list.InsertColumn(0, "", 100);
    list.InsertItem(0, 0);
    list.AddElement(0, 0, new FillElement({10, 40}, 0));
    // The 40-high element plus 2 pixels above and below for the shrunk cell gives 44.
    EXPECT_EQ(list.GetRowHeight(), 44);
    list.SetRowHeight(25);
    EXPECT_EQ(list.GetRowHeight(), 25);
    EXPECT_EQ(list.AddElement(5, 0, new FillElement({1, 1}, 0)), nullptr);  // no such row
    // This local list is destroyed here because TearDown only destroys m_list.
    list.DestroyWindow();
}

}  // namespace

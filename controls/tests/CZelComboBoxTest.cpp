// Skinned combo box: the item list and its standard messages, case-sensitive
// exact find, selection and who hears of it, the drop-down list and the edit
// field of editable combo boxes.
#include "controls/CZelComboBox.h"
#include "controls/tests/ControlTestFixture.h"

#include <string>
#include <utility>

namespace {

// The control ID the combo box's notifications carry.
constexpr UINT kComboId = 40;

class ComboBoxTest : public ControlTest {
protected:
    // As a dialog gives it: the height includes the drop-down list.
    void Make(DWORD style) {
        // The window is 150 wide and kCreateHeight high at (10, 20) in the parent's client area;
        // the height and dropped-rectangle tests rely on these numbers.
        ASSERT_TRUE(m_combo.Create(WS_VISIBLE | style, RECT{10, 20, 160, 20 + kCreateHeight}, m_parent, kComboId));
    }
    // Taller than any closed field, so the closed height and the dropped height always differ in
    // these tests.
    static constexpr int kCreateHeight = 200;
    void Fill(std::initializer_list<const char*> texts) {
        // Uses AddString, so under CBS_SORT the items end up in sorted order, not in the order
        // given.
        for (const char* text : texts) m_combo.AddString(text);
    }
    CString Text() const {
        CString text;
        m_combo.GetWindowText(text);
        return text;
    }

    static int Height(const CWnd& window) {
        RECT rect{};
        window.GetWindowRect(&rect);
        return rect.bottom - rect.top;
    }
    RECT DroppedRect() const {
        RECT rect{};
        // The message must succeed. The rectangle comes back in screen coordinates, as the
        // ClientToScreen comparison below shows.
        EXPECT_TRUE(m_combo.SendMessage(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&rect)));
        return rect;
    }
    // The edit field fills the closed field left of the arrow button.
    void ExpectEditFieldFits() {
        CZelEdit* edit = m_combo.GetEditCtrl();
        ASSERT_NE(edit, nullptr);
        RECT client{};
        RECT field{};
        m_combo.GetClientRect(&client);
        edit->GetWindowRect(&field);
        // The edit rectangle is in screen coordinates; converting it to the combo's client space
        // lets it be compared with the client rectangle.
        m_combo.ScreenToClient(&field);
        EXPECT_EQ(field.top, client.top);
        EXPECT_EQ(field.bottom, client.bottom);
        // With a client 150 wide and 20 high, the edit field would end at x = 130.
        EXPECT_EQ(field.right, client.right - client.bottom);  // a square button
    }

    CZelComboBox m_combo;
};

TEST_F(ComboBoxTest, ItemsKeepTextColourAndDataThroughInsertAndDelete) {
    Make(CBS_DROPDOWNLIST);
    EXPECT_EQ(m_combo.AddString("one"), 0);
    // The second argument is the item's colour; items added without one report kDefaultColor.
    EXPECT_EQ(m_combo.AddString("three", 0x959595), 1);
    EXPECT_EQ(m_combo.InsertString(1, "two"), 1);
    // With three items, inserting at 3 would append, so 4 is past the end and fails. -1 appends at
    // 3.
    EXPECT_EQ(m_combo.InsertString(4, "past the end"), CB_ERR);
    EXPECT_EQ(m_combo.InsertString(-1, "four"), 3);
    ASSERT_EQ(m_combo.GetCount(), 4);
    EXPECT_EQ(m_combo.GetLBText(1), "two");
    // "three" moved to index 2 when "two" went in before it, and it kept its colour.
    EXPECT_EQ(m_combo.GetItemColor(2), 0x959595u);
    EXPECT_EQ(m_combo.GetItemColor(0), CZelComboBox::kDefaultColor);
    EXPECT_EQ(m_combo.SetItemData(2, 7), CB_OKAY);
    EXPECT_EQ(m_combo.GetItemData(2), 7u);
    // Index 9 does not exist, so both the method and the message report CB_ERR.
    EXPECT_EQ(m_combo.SetItemData(9, 1), CB_ERR);
    EXPECT_EQ(static_cast<LRESULT>(m_combo.SendMessage(CB_GETITEMDATA, 9)), CB_ERR);

    // The selection follows its item when items come and go before it.
    m_combo.SetCurSel(2);
    m_combo.InsertString(0, "zero");
    // The selection was 2 ("three", data 7) and moves to 3 after an insert at 0.
    EXPECT_EQ(m_combo.GetCurSel(), 3);
    EXPECT_EQ(m_combo.GetItemData(3), 7u);
    // DeleteString answers the count left (5 items become 4), and the selection moves back to 2.
    EXPECT_EQ(m_combo.DeleteString(0), 4);
    EXPECT_EQ(m_combo.GetCurSel(), 2);
    // Deleting the selected item itself clears the selection and the text.
    EXPECT_EQ(m_combo.DeleteString(2), 3);
    EXPECT_EQ(m_combo.GetCurSel(), -1);
    EXPECT_EQ(Text(), "");
    // Only indexes 0 to 2 remain, so index 3 fails.
    EXPECT_EQ(m_combo.DeleteString(3), CB_ERR);

    m_combo.ResetContent();
    EXPECT_EQ(m_combo.GetCount(), 0);
    // An empty list gives empty text from GetLBText but CB_ERR for the length.
    EXPECT_EQ(m_combo.GetLBText(0), "");
    EXPECT_EQ(m_combo.GetLBTextLen(0), CB_ERR);
}

TEST_F(ComboBoxTest, StandardMessagesAnswerAsOnThePlatform) {
    Make(CBS_DROPDOWNLIST);
    EXPECT_EQ(m_combo.SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("alpha")), 0);
    // A null string pointer cannot be added.
    EXPECT_EQ(m_combo.SendMessage(CB_ADDSTRING, 0, 0), CB_ERR);
    EXPECT_EQ(m_combo.SendMessage(CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("first")), 0);
    EXPECT_EQ(m_combo.SendMessage(CB_GETCOUNT), 2);
    EXPECT_EQ(m_combo.SendMessage(CB_SETCURSEL, 1), 1);
    EXPECT_EQ(m_combo.SendMessage(CB_GETCURSEL), 1);
    // The length leaves out the terminator; the 6-byte buffer holds "alpha" and its terminator.
    EXPECT_EQ(m_combo.SendMessage(CB_GETLBTEXTLEN, 1), 5);
    char buffer[6] = {};
    EXPECT_EQ(m_combo.SendMessage(CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(buffer)), 5);
    EXPECT_STREQ(buffer, "alpha");
    EXPECT_EQ(m_combo.SendMessage(CB_GETLBTEXT, 2, reinterpret_cast<LPARAM>(buffer)), CB_ERR);
    EXPECT_EQ(m_combo.SendMessage(CB_SETITEMDATA, 0, 0x1234), CB_OKAY);
    EXPECT_EQ(m_combo.SendMessage(CB_GETITEMDATA, 0), 0x1234);
    // Start -1 searches from the beginning. "alpha" is at 1 because "first" went in at 0.
    EXPECT_EQ(m_combo.SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("alpha")), 1);
    // An out-of-range CB_SETCURSEL fails and also clears the selection, so CB_GETCURSEL then
    // answers CB_ERR.
    EXPECT_EQ(m_combo.SendMessage(CB_SETCURSEL, 5), CB_ERR);
    EXPECT_EQ(m_combo.SendMessage(CB_GETCURSEL), CB_ERR);
    EXPECT_EQ(m_combo.SendMessage(CB_DELETESTRING, 0), 1);
    EXPECT_EQ(m_combo.SendMessage(CB_RESETCONTENT), CB_OKAY);
    EXPECT_EQ(m_combo.SendMessage(CB_GETCOUNT), 0);
}

TEST_F(ComboBoxTest, FindStringExactIsCaseSensitiveStartsAfterTheIndexAndWraps) {
    Make(CBS_DROPDOWNLIST);
    Fill({"Alpha", "beta", "Alpha", "ALPHA"});
    struct Case {
        int start;
        const char* text;
        int expected;
    };
    // The search begins after start and wraps. From 0, "Alpha" finds 2; from 2 it wraps to 0.
    // Start 99 searches the whole list. From 1, "beta" wraps round to find itself. A prefix or a
    // null text finds nothing.
    for (const Case& c : {Case{-1, "Alpha", 0}, Case{0, "Alpha", 2}, Case{2, "Alpha", 0}, Case{-1, "alpha", -1},
                          Case{-1, "ALPHA", 3}, Case{99, "beta", 1}, Case{1, "beta", 1}, Case{-1, "Alph", -1},
                          Case{-1, nullptr, -1}}) {
        EXPECT_EQ(m_combo.FindStringExact(c.start, c.text), c.expected)
            << c.start << " " << (c.text != nullptr ? c.text : "(null)");
    }
    m_combo.ResetContent();
    // An empty list gives CB_ERR.
    EXPECT_EQ(m_combo.FindStringExact(-1, "Alpha"), CB_ERR);
}

TEST_F(ComboBoxTest, SortedComboBoxesAddInOrderIgnoringCase) {
    Make(CBS_DROPDOWNLIST | CBS_SORT);
    // Ordering ignores case, so "Bravo" falls between "alpha" and "charlie".
    Fill({"delta", "Bravo", "alpha", "charlie"});
    std::vector<std::string> order;
    for (int i = 0; i < m_combo.GetCount(); ++i) order.emplace_back(m_combo.GetLBText(i).GetString());
    EXPECT_EQ(order, (std::vector<std::string>{"alpha", "Bravo", "charlie", "delta"}));
}

TEST_F(ComboBoxTest, OnlyUserSelectionChangesNotifyTheParent) {
    Make(CBS_DROPDOWNLIST);
    Fill({"a", "b", "c"});
    // A selection set by the program updates the text but sends nothing.
    EXPECT_EQ(m_combo.SetCurSel(1), 1);
    EXPECT_EQ(Text(), "b");
    EXPECT_TRUE(CommandCodes(kComboId).empty());

    m_combo.SendMessage(WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(m_combo.GetCurSel(), 2);
    EXPECT_EQ(Text(), "c");
    // Down on the last item keeps it selected and sends nothing, so only two CBN_SELCHANGE are
    // expected.
    m_combo.SendMessage(WM_KEYDOWN, VK_DOWN);  // already the last item
    m_combo.SendMessage(WM_KEYDOWN, VK_UP);
    EXPECT_EQ(m_combo.GetCurSel(), 1);
    EXPECT_EQ(CommandCodes(kComboId), (std::vector<UINT>{CBN_SELCHANGE, CBN_SELCHANGE}));
    ASSERT_FALSE(Notes().empty());
    EXPECT_EQ(Notes().front().from, m_combo.GetSafeHwnd());
}

TEST_F(ComboBoxTest, PickingFromTheDropDownListSelectsClosesAndNotifies) {
    Make(CBS_DROPDOWNLIST);
    Fill({"a", "b", "c"});
    // A click on the closed field drops the list down.
    Click(m_combo);
    ASSERT_TRUE(m_combo.GetDroppedState());
    CZelComboList* list = m_combo.GetDropDownList();
    ASSERT_NE(list, nullptr);
    RECT comboRect{};
    RECT listRect{};
    m_combo.GetWindowRect(&comboRect);
    list->GetWindowRect(&listRect);
    // The list opens just below the combo box, lined up with its left edge, three rows high for
    // three items.
    EXPECT_EQ(listRect.top, comboRect.bottom);
    EXPECT_EQ(listRect.left, comboRect.left);
    EXPECT_EQ(listRect.bottom - listRect.top, 3 * list->GetItemHeight());
    HWND listWindow = list->GetSafeHwnd();

    // The middle of the third row: with 16-pixel rows, 2 * 16 + 8 = 40.
    int rowMiddle = list->GetItemHeight() * 2 + list->GetItemHeight() / 2;
    // Hovering makes the row the hot item before the release picks it.
    list->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, static_cast<WORD>(rowMiddle)));
    EXPECT_EQ(list->GetHotItem(), 2);
    Release(*list, 5, rowMiddle);
    EXPECT_EQ(m_combo.GetCurSel(), 2);
    EXPECT_FALSE(m_combo.GetDroppedState());
    // Closing destroys the list window, which is why its handle was taken before the pick.
    EXPECT_FALSE(IsWindow(listWindow));
    // The order is drop-down, selection accepted, close-up, then the selection change.
    EXPECT_EQ(CommandCodes(kComboId),
              (std::vector<UINT>{CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));

    // Picking the item that is selected already changes nothing.
    Notes().clear();
    // Showing the list by program still sends CBN_DROPDOWN.
    m_combo.ShowDropDown(TRUE);
    Release(*m_combo.GetDropDownList(), 5, rowMiddle);
    // No CBN_SELCHANGE here, since item 2 was already selected.
    EXPECT_EQ(CommandCodes(kComboId), (std::vector<UINT>{CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP}));
}

TEST_F(ComboBoxTest, EditableComboBoxesKeepTheirTextInTheEditField) {
    Make(CBS_DROPDOWN);
    Fill({"first", "second"});
    CZelEdit* edit = m_combo.GetEditCtrl();
    ASSERT_NE(edit, nullptr);
    // The edit field is a child of the combo box with the fixed ID kEditId.
    EXPECT_EQ(edit->GetDlgCtrlID(), static_cast<int>(CZelComboBox::kEditId));
    EXPECT_EQ(edit->GetParent(), &m_combo);

    m_combo.SetCurSel(1);
    EXPECT_EQ(Text(), "second");
    // SetWindowText on the combo box writes into the edit field without notifying the parent.
    m_combo.SetWindowText("typed by program");
    CString editText;
    edit->GetWindowText(editText);
    EXPECT_EQ(editText, "typed by program");
    EXPECT_TRUE(CommandCodes(kComboId).empty());

    // The user types: the parent hears CBN_EDITCHANGE; the limit holds.
    m_combo.SetWindowText("");
    // With a limit of 3, the fourth character typed is refused.
    ASSERT_TRUE(m_combo.LimitText(3));
    for (char ch : std::string("abcd")) edit->SendMessage(WM_CHAR, static_cast<BYTE>(ch));
    EXPECT_EQ(Text(), "abc");
    // One CBN_EDITCHANGE goes out per accepted character, none for the refused "d".
    EXPECT_EQ(CommandCodes(kComboId), (std::vector<UINT>(3, CBN_EDITCHANGE)));

    // Arrow keys in the edit field choose items.
    Notes().clear();
    // Up moves the selection to item 0 and puts its text in the field.
    edit->SendMessage(WM_KEYDOWN, VK_UP);
    EXPECT_EQ(m_combo.GetCurSel(), 0);
    EXPECT_EQ(Text(), "first");
    EXPECT_EQ(CommandCodes(kComboId), (std::vector<UINT>{CBN_SELCHANGE}));

    // The focus goes on to the edit field, and the parent hears of it.
    m_combo.SetFocus();
    EXPECT_EQ(GetFocus(), edit->GetSafeHwnd());
    EXPECT_EQ(CommandCodes(kComboId).back(), CBN_SETFOCUS);
}

TEST_F(ComboBoxTest, DropDownListsShowTheSelectionAsTheirText) {
    Make(CBS_DROPDOWNLIST);
    Fill({"first", "second"});
    EXPECT_EQ(m_combo.GetEditCtrl(), nullptr);
    // There is no edit field, so there is nothing to limit.
    EXPECT_FALSE(m_combo.LimitText(5));
    m_combo.SetCurSel(0);
    EXPECT_EQ(Text(), "first");
    // Text can only choose one of the items.
    EXPECT_EQ(m_combo.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("second")), TRUE);
    EXPECT_EQ(m_combo.GetCurSel(), 1);
    // A text that no item has clears the selection and the text, and answers CB_ERR.
    EXPECT_EQ(m_combo.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("other")), CB_ERR);
    EXPECT_EQ(m_combo.GetCurSel(), -1);
    EXPECT_EQ(Text(), "");
}

// The height a dialog gives a drop-down combo box is its height dropped
// down; closed it is as high as its selection field, which the font sets,
// and a move or a new font keeps it so.
TEST_F(ComboBoxTest, DropDownStylesAreAsHighAsTheirFieldAndDropToTheCreateHeight) {
    // large is made anew for each style and deleted at the end of its round, after the combo box
    // is destroyed.
    HFONT large = nullptr;
    for (DWORD style : {CBS_DROPDOWN, CBS_DROPDOWNLIST}) {
        SCOPED_TRACE(style);
        Make(style);
        // Index -1 asks for the selection field's height, index 0 for the list items' height.
        const int field = static_cast<int>(m_combo.SendMessage(CB_GETITEMHEIGHT, static_cast<WPARAM>(-1)));
        const int item = static_cast<int>(m_combo.SendMessage(CB_GETITEMHEIGHT, 0));
        EXPECT_GT(item, 0);
        EXPECT_GE(field, item);
        // Closed, the window is as high as the field plus kFieldEdge at the top and at the bottom.
        EXPECT_EQ(Height(m_combo), field + 2 * CZelComboBox::kFieldEdge);
        POINT origin{10, 20};
        m_parent->ClientToScreen(&origin);
        const RECT dropped = DroppedRect();
        EXPECT_EQ(dropped.left, origin.x);
        EXPECT_EQ(dropped.top, origin.y);
        // The dropped rectangle keeps the create width 150 and height kCreateHeight, in screen
        // coordinates.
        EXPECT_EQ(dropped.right, origin.x + 150);
        EXPECT_EQ(dropped.bottom, origin.y + kCreateHeight);
        if (style == CBS_DROPDOWN) ExpectEditFieldFits();

        // A larger font: a higher field, the same dropped height.
        LOGFONT font{};
        // A negative height asks for a 30-pixel character height, so the field must be at least 30
        // high.
        font.lfHeight = -30;
        large = CreateFontIndirect(&font);
        m_combo.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(large), TRUE);
        const int largeField = static_cast<int>(m_combo.SendMessage(CB_GETITEMHEIGHT, static_cast<WPARAM>(-1)));
        EXPECT_GE(largeField, 30);
        EXPECT_EQ(Height(m_combo), largeField + 2 * CZelComboBox::kFieldEdge);
        EXPECT_EQ(DroppedRect().bottom - DroppedRect().top, kCreateHeight);
        if (style == CBS_DROPDOWN) ExpectEditFieldFits();

        // Moved and sized: the new height is the dropped height.
        m_combo.MoveWindow(5, 8, 120, 300);
        EXPECT_EQ(Height(m_combo), largeField + 2 * CZelComboBox::kFieldEdge);
        EXPECT_EQ(DroppedRect().right - DroppedRect().left, 120);
        EXPECT_EQ(DroppedRect().bottom - DroppedRect().top, 300);
        if (style == CBS_DROPDOWN) ExpectEditFieldFits();
        // Destroyed so that the next style can call Create on the same object.
        m_combo.DestroyWindow();
        DeleteObject(large);
    }
}

TEST_F(ComboBoxTest, ASimpleComboBoxKeepsItsCreateHeight) {
    Make(CBS_SIMPLE);
    // CBS_SIMPLE is not shrunk to its field: the window and the dropped height both stay at 200.
    EXPECT_EQ(Height(m_combo), kCreateHeight);
    EXPECT_EQ(DroppedRect().bottom - DroppedRect().top, kCreateHeight);
}

TEST_F(ComboBoxTest, ItemHeightsAreSetForTheFieldAndTheListApart) {
    Make(CBS_DROPDOWN);
    Fill({"a", "b", "c"});
    // Index -1 sets the field's height, and the window grows to 40 + 2 * kFieldEdge.
    EXPECT_EQ(m_combo.SendMessage(CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), 40), CB_OKAY);
    EXPECT_EQ(m_combo.SendMessage(CB_GETITEMHEIGHT, static_cast<WPARAM>(-1)), 40);
    EXPECT_EQ(Height(m_combo), 40 + 2 * CZelComboBox::kFieldEdge);
    ExpectEditFieldFits();
    // Index 0 sets the list items' height separately from the field's.
    EXPECT_EQ(m_combo.SendMessage(CB_SETITEMHEIGHT, 0, 25), CB_OKAY);
    EXPECT_EQ(m_combo.SendMessage(CB_GETITEMHEIGHT, 0), 25);
    EXPECT_EQ(m_combo.SendMessage(CB_GETITEMHEIGHT, static_cast<WPARAM>(-1)), 40);
    // All four are refused: field height 0, item heights -3 and 256, and index -2.
    for (auto [index, height] : {std::pair{-1, 0}, std::pair{0, -3}, std::pair{0, 256}, std::pair{-2, 20}}) {
        EXPECT_EQ(m_combo.SendMessage(CB_SETITEMHEIGHT, static_cast<WPARAM>(index), height), CB_ERR)
            << index << " " << height;
    }
    EXPECT_EQ(m_combo.SendMessage(CB_GETITEMHEIGHT, static_cast<WPARAM>(-2)), CB_ERR);
    // A font the program gives later leaves heights it set alone.
    m_combo.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
    EXPECT_EQ(Height(m_combo), 40 + 2 * CZelComboBox::kFieldEdge);

    m_combo.ShowDropDown(TRUE);
    ASSERT_NE(m_combo.GetDropDownList(), nullptr);
    // The drop-down list uses the item height set with index 0.
    EXPECT_EQ(m_combo.GetDropDownList()->GetItemHeight(), 25);
}

// The drop-down list shows as many rows as fit between the closed field and
// the dropped height, and no more rows than there are items.
TEST_F(ComboBoxTest, TheDropDownListEndsWithinTheDroppedHeight) {
    Make(CBS_DROPDOWNLIST);
    for (int i = 0; i < 30; ++i) m_combo.AddString(std::to_string(i).c_str());
    m_combo.ShowDropDown(TRUE);
    CZelComboList* list = m_combo.GetDropDownList();
    ASSERT_NE(list, nullptr);
    RECT comboRect{};
    RECT listRect{};
    m_combo.GetWindowRect(&comboRect);
    list->GetWindowRect(&listRect);
    // The room runs from the combo's bottom edge to the dropped bottom. Thirty items need more
    // than that, so only whole rows fit: 180 pixels of room with 16-pixel rows gives 11 rows, 176
    // high.
    const int room = DroppedRect().bottom - comboRect.bottom;
    EXPECT_EQ(listRect.top, comboRect.bottom);
    EXPECT_EQ(listRect.bottom - listRect.top, room / list->GetItemHeight() * list->GetItemHeight());
    m_combo.ShowDropDown(FALSE);

    // A dropped height below the field still shows one row.
    m_combo.MoveWindow(10, 20, 150, 4);
    m_combo.ShowDropDown(TRUE);
    list = m_combo.GetDropDownList();
    ASSERT_NE(list, nullptr);
    list->GetWindowRect(&listRect);
    EXPECT_EQ(listRect.bottom - listRect.top, list->GetItemHeight());
}

}  // namespace

// Skinned edit field, static text, link and picture: typing and its limits,
// change notifications, alignment, clicks and repainting.
#include "controls/CZelEdit.h"
#include "controls/CZelLink.h"
#include "controls/CZelPicture.h"
#include "controls/CZelStatic.h"
#include "controls/tests/ControlTestFixture.h"

namespace {

// The fixture collects notifications by control id. The edit uses 60, and the static tests use 61
// and 62, so each control's codes can be read apart.
constexpr UINT kEditId = 60;
constexpr UINT kTextId = 61;

// The edit is 120 x 20 under m_parent. Make() must run before Type() or Text(), since both talk to
// that window.
class EditTest : public ControlTest {
protected:
    void Make(DWORD style) { ASSERT_TRUE(m_edit.Create(WS_VISIBLE | style, RECT{0, 0, 120, 20}, m_parent, kEditId)); }
    // Each value becomes its own WM_CHAR. So a double-byte character arrives as two messages, lead
    // byte first, and VK_BACK arrives as character 8.
    void Type(std::initializer_list<int> bytes) {
        for (int byte : bytes) m_edit.SendMessage(WM_CHAR, static_cast<WPARAM>(byte));
    }
    std::string Text() const {
        CString text;
        m_edit.GetWindowText(text);
        return text.str();
    }

    CZelEdit m_edit;
};

// The four EN_CHANGE codes are 'a', the completed two-byte character (one notice, not two), and
// the first two backspaces. The third backspace on empty text and the 0x07 character change
// nothing and send nothing.
TEST_F(EditTest, TypingAppendsAndBackspaceRemovesWholeDoubleByteCharacters) {
    Make(0);
    // "a", then U+D55C in code page 949 (0xC7 0xD1) typed as two bytes.
    Type({'a', 0xC7, 0xD1});
    EXPECT_EQ(Text(), "a\xC7\xD1");
    EXPECT_TRUE(m_edit.GetModify());
    Type({VK_BACK});
    EXPECT_EQ(Text(), "a");
    Type({VK_BACK, VK_BACK});
    EXPECT_EQ(Text(), "");
    Type({0x07});  // control characters are not text
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(CommandCodes(kEditId), (std::vector<UINT>(4, EN_CHANGE)));
}

TEST_F(EditTest, TheLimitHoldsForTypingButNotForSetText) {
    Make(0);
    EXPECT_EQ(m_edit.SendMessage(EM_GETLIMITTEXT), static_cast<LRESULT>(CZelEdit::kDefaultLimit));
    m_edit.SendMessage(EM_LIMITTEXT, 3);
    // 'a' plus the pair fill the 3-byte limit. 'b' is refused with EN_MAXTEXT, and the following
    // pair is refused whole with a single EN_MAXTEXT.
    Type({'a', 0xC7, 0xD1, 'b', 0xC7, 0xD1});
    EXPECT_EQ(Text(), "a\xC7\xD1");
    EXPECT_EQ(CommandCodes(kEditId), (std::vector<UINT>{EN_CHANGE, EN_CHANGE, EN_MAXTEXT, EN_MAXTEXT}));
    // Setting the text from the program skips the limit and clears the modify flag, but it still
    // sends EN_CHANGE.
    m_edit.SetWindowText("longer than three");
    EXPECT_EQ(Text(), "longer than three");
    EXPECT_FALSE(m_edit.GetModify());  // set by the program
    EXPECT_EQ(CommandCodes(kEditId).back(), EN_CHANGE);
    // A limit of 0 is taken as kMaximumLimit.
    m_edit.SendMessage(EM_LIMITTEXT, 0);
    EXPECT_EQ(m_edit.GetLimitText(), CZelEdit::kMaximumLimit);
}

TEST_F(EditTest, NumberAndReadOnlyStylesRefuseTyping) {
    // With ES_NUMBER only digits get through, and both bytes of the double-byte character are
    // dropped. Read-only then refuses characters and backspace alike until it is cleared.
    Make(ES_NUMBER);
    Type({'1', 'x', 0xC7, 0xD1, '2'});
    EXPECT_EQ(Text(), "12");
    m_edit.SendMessage(EM_SETREADONLY, TRUE);
    Type({'3', VK_BACK});
    EXPECT_EQ(Text(), "12");
    m_edit.SendMessage(EM_SETREADONLY, FALSE);
    Type({'3'});
    EXPECT_EQ(Text(), "123");
}

class TextControlTest : public ControlTest {};

TEST_F(TextControlTest, StaticTextAlignsByStyleAndNotifiesOnlyWithSsNotify) {
    CZelStatic left;
    CZelStatic right;
    ASSERT_TRUE(left.Create("Tetrad", WS_VISIBLE, RECT{0, 0, 200, 20}, m_parent, kTextId));
    ASSERT_TRUE(right.Create("Tetrad", WS_VISIBLE | SS_RIGHT | SS_NOTIFY, RECT{0, 30, 200, 50}, m_parent, kTextId + 1));
    // The right-aligned text must end at the control's right edge (200) and keep the same measured
    // width as the left-aligned copy.
    RECT leftText = left.GetTextRect();
    RECT rightText = right.GetTextRect();
    EXPECT_EQ(leftText.left, 0);
    EXPECT_GT(leftText.right, 0);
    EXPECT_EQ(rightText.right, 200);
    EXPECT_EQ(rightText.right - rightText.left, leftText.right - leftText.left);

    // Both statics share the same click. Only the one with SS_NOTIFY reports STN_CLICKED, under
    // its own id kTextId + 1.
    Click(left);
    Click(right);
    EXPECT_TRUE(CommandCodes(kTextId).empty());
    EXPECT_EQ(CommandCodes(kTextId + 1), (std::vector<UINT>{STN_CLICKED}));
}

TEST_F(TextControlTest, LinksNotifyEveryClickAndHoverOverTheirText) {
    CZelLink link;
    ASSERT_TRUE(link.Create("more", WS_VISIBLE, RECT{0, 0, 200, 20}, m_parent, kTextId));
    // Hover follows whether the point lies over the text itself, not the whole 200-pixel control.
    // WM_MOUSELEAVE clears it.
    link.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 5));
    EXPECT_TRUE(link.IsHover());
    link.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(190, 5));  // past the end of the text
    EXPECT_FALSE(link.IsHover());
    link.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 5));
    link.SendMessage(WM_MOUSELEAVE);
    EXPECT_FALSE(link.IsHover());
    Click(link);
    EXPECT_EQ(CommandCodes(kTextId), (std::vector<UINT>{STN_CLICKED}));
}

TEST_F(TextControlTest, PicturesRepaintOnlyWhenTheirImageChanges) {
    CZelPicture picture;
    ASSERT_TRUE(picture.Create(WS_VISIBLE, RECT{0, 0, 32, 32}, m_parent, kTextId));
    // Validating first leaves no pending update, so GetUpdateRect sees only what SetImage
    // invalidated. Setting the same name again invalidates nothing, and nullptr reads back as an
    // empty name.
    ValidateRect(picture.GetSafeHwnd(), nullptr);
    picture.SetImage("avatar_default");
    EXPECT_EQ(picture.GetImage(), "avatar_default");
    RECT update{};
    EXPECT_TRUE(GetUpdateRect(picture.GetSafeHwnd(), &update, FALSE));
    ValidateRect(picture.GetSafeHwnd(), nullptr);
    picture.SetImage("avatar_default");
    EXPECT_FALSE(GetUpdateRect(picture.GetSafeHwnd(), &update, FALSE));
    picture.SetImage(nullptr);
    EXPECT_EQ(picture.GetImage(), "");
}

}  // namespace

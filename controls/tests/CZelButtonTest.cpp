// Skinned buttons: clicks and what the parent hears of them, the face picture
// and its state, check boxes and radio button groups.
#include "controls/CZelButton.h"
#include "controls/CZelCheckBox.h"
#include "controls/CZelRadioButton.h"
#include "controls/tests/ControlTestFixture.h"

namespace {

// The control ID that CommandCodes is asked about in these tests.
constexpr UINT kButtonId = 50;

class ButtonTest : public ControlTest {};

TEST_F(ButtonTest, ClickInsideOrBmClickNotifiesTheParentOnce) {
    CZelButton button;
    ASSERT_TRUE(button.Create("OK", WS_VISIBLE, RECT{10, 10, 90, 40}, m_parent, kButtonId));
    // (5, 5) lies inside the 80 x 30 client area, so exactly one BN_CLICKED is expected.
    Click(button, 5, 5);
    ASSERT_EQ(CommandCodes(kButtonId), (std::vector<UINT>{BN_CLICKED}));
    // The notification must carry the button's own HWND as its sender.
    EXPECT_EQ(Notes().back().from, button.GetSafeHwnd());

    // Released outside: no click. A release without a press: no click.
    Press(button, 5, 5);
    EXPECT_EQ(button.GetFaceState(), CZelButton::FaceState::Pressed);
    EXPECT_EQ(button.SendMessage(BM_GETSTATE) & BST_PUSHED, static_cast<LRESULT>(BST_PUSHED));
    // (200, 5) lies past the 80-pixel width, so this release ends the press without a click and
    // the face returns to Normal.
    Release(button, 200, 5);
    EXPECT_EQ(button.GetFaceState(), CZelButton::FaceState::Normal);
    // A second release with no press before it must not count.
    Release(button, 5, 5);
    EXPECT_EQ(CommandCodes(kButtonId).size(), 1u);

    // BM_CLICK counts as a click, taking the count from 1 to 2.
    button.SendMessage(BM_CLICK);
    EXPECT_EQ(CommandCodes(kButtonId).size(), 2u);
}

TEST_F(ButtonTest, DisabledButtonsIgnoreClicks) {
    CZelButton button;
    ASSERT_TRUE(button.Create("OK", WS_VISIBLE | WS_DISABLED, RECT{10, 10, 90, 40}, m_parent, kButtonId));
    EXPECT_EQ(button.GetFaceState(), CZelButton::FaceState::Disabled);
    // All three ways to click are tried: the mouse, BM_CLICK and the Click method. None may notify
    // while the button is disabled.
    Click(button);
    button.SendMessage(BM_CLICK);
    button.Click();
    EXPECT_TRUE(CommandCodes(kButtonId).empty());
    // Disabled between press and release: the press ends without a click.
    button.EnableWindow(TRUE);
    Press(button, 5, 5);
    button.EnableWindow(FALSE);
    Release(button, 5, 5);
    EXPECT_TRUE(CommandCodes(kButtonId).empty());
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(ButtonTest, SetImageChangesTheFaceAndRepaintsTheWholeButton) {
    CZelButton button;
    ASSERT_TRUE(button.Create("", WS_VISIBLE, RECT{10, 10, 90, 40}, m_parent, kButtonId));
    // Validating first means any update region found afterwards comes from SetImage alone.
    ValidateRect(button.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(button.HasImage());

    ASSERT_TRUE(button.SetImage("/skin/btn_help_3d.png"));
    EXPECT_EQ(button.GetImagePath(), "/skin/btn_help_3d.png");
    RECT update{};
    ASSERT_TRUE(GetUpdateRect(button.GetSafeHwnd(), &update, FALSE));
    // The whole 80 x 30 client area (from the 10..90 by 10..40 window rectangle) must be invalid,
    // not just part of it.
    EXPECT_EQ(update, (RECT{0, 0, 80, 30}));
    UpdateWindow(button.GetSafeHwnd());
    // One UpdateWindow gives exactly one paint.
    EXPECT_EQ(button.GetPaintCount(), 1);

    // A missing path keeps the face it had.
    EXPECT_FALSE(button.SetImage(""));
    EXPECT_FALSE(button.SetImage(nullptr));
    EXPECT_EQ(button.GetImagePath(), "/skin/btn_help_3d.png");
}

TEST_F(ButtonTest, CheckBoxesToggleBeforeTheyNotify) {
    CZelCheckBox check;
    ASSERT_TRUE(check.Create("premium", WS_VISIBLE, RECT{10, 10, 90, 30}, m_parent, kButtonId));
    EXPECT_EQ(check.SendMessage(BM_GETCHECK), static_cast<LRESULT>(BST_UNCHECKED));
    Click(check);
    // The state flips before BN_CLICKED goes out, so the note records the new state.
    EXPECT_EQ(check.GetCheck(), static_cast<int>(BST_CHECKED));
    ASSERT_EQ(Notes().size(), 1u);
    EXPECT_EQ(Notes().back().check, static_cast<LRESULT>(BST_CHECKED));  // the parent sees the new state
    Click(check);
    EXPECT_EQ(check.GetCheck(), static_cast<int>(BST_UNCHECKED));
    EXPECT_EQ(Notes().back().check, static_cast<LRESULT>(BST_UNCHECKED));

    // BM_SETCHECK shows up in the check bit of BM_GETSTATE as well.
    check.SendMessage(BM_SETCHECK, BST_CHECKED);
    EXPECT_EQ(check.SendMessage(BM_GETSTATE) & BST_CHECKED, static_cast<LRESULT>(BST_CHECKED));
    check.SetCheck(BST_UNCHECKED);
    EXPECT_EQ(check.GetCheck(), static_cast<int>(BST_UNCHECKED));
    EXPECT_EQ(Notes().size(), 2u);  // set by the program: no notification
}

class RadioGroupTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // Group 1: radios 1-3 with a check box among them; group 2: radio 4.
        ASSERT_TRUE(m_radios[0].Create("a", WS_VISIBLE | WS_GROUP, RECT{0, 0, 50, 20}, m_parent, 1));
        ASSERT_TRUE(m_radios[1].Create("b", WS_VISIBLE, RECT{0, 20, 50, 40}, m_parent, 2));
        ASSERT_TRUE(m_check.Create("c", WS_VISIBLE, RECT{0, 40, 50, 60}, m_parent, 9));
        ASSERT_TRUE(m_radios[2].Create("d", WS_VISIBLE, RECT{0, 60, 50, 80}, m_parent, 3));
        ASSERT_TRUE(m_radios[3].Create("e", WS_VISIBLE | WS_GROUP, RECT{0, 80, 50, 100}, m_parent, 4));
        // The check box and radio 4 start checked, so the tests can see that group changes leave
        // both alone.
        m_check.SetCheck(BST_CHECKED);
        m_radios[3].SetCheck(BST_CHECKED);
    }

    std::vector<int> Checks() const {
        std::vector<int> checks;
        // GetCheck values in radio order: 1 for checked, 0 for unchecked.
        for (const CZelRadioButton& radio : m_radios) checks.push_back(radio.GetCheck());
        return checks;
    }

    CZelRadioButton m_radios[4];
    CZelCheckBox m_check;
};

TEST_F(RadioGroupTest, CheckingOneUnchecksTheOthersOfItsGroupOnly) {
    Click(m_radios[1]);
    // Radio 2 becomes checked, while radio 4 in the other group stays 1.
    EXPECT_EQ(Checks(), (std::vector<int>{0, 1, 0, 1}));
    Click(m_radios[2]);
    EXPECT_EQ(Checks(), (std::vector<int>{0, 0, 1, 1}));
    // A click on the checked one keeps it checked and still notifies.
    Click(m_radios[2]);
    EXPECT_EQ(Checks(), (std::vector<int>{0, 0, 1, 1}));
    // Both clicks on radio 3 notify, the second one without any change.
    EXPECT_EQ(CommandCodes(3), (std::vector<UINT>{BN_CLICKED, BN_CLICKED}));
    // BM_SETCHECK keeps the group exclusive too.
    m_radios[0].SendMessage(BM_SETCHECK, BST_CHECKED);
    EXPECT_EQ(Checks(), (std::vector<int>{1, 0, 0, 1}));
    // Unchecking through SetCheck checks no other radio, so the group can be left with none
    // checked.
    m_radios[0].SetCheck(BST_UNCHECKED);
    EXPECT_EQ(Checks(), (std::vector<int>{0, 0, 0, 1}));
    EXPECT_EQ(m_check.GetCheck(), static_cast<int>(BST_CHECKED));
}

}  // namespace

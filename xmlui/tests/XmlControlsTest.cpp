// Skinned controls built from window descriptors: every control type made
// from a window file (class, placement, caption through the string tables,
// styles, face images, combo items, font), and user actions on them reaching
// the command handler through the "COMMAND" records of their window.
#include <filesystem>

#include "action/CZelVariant.h"
#include "xmlui/XmlButton.h"
#include "xmlui/XmlCheck.h"
#include "xmlui/XmlComboBox.h"
#include "xmlui/XmlEdit.h"
#include "xmlui/XmlFormatDraw.h"
#include "xmlui/XmlImageInfo.h"
#include "xmlui/XmlImageSystem.h"
#include "xmlui/XmlLink.h"
#include "controls/CZelTRTimer.h"
#include "xmlui/XmlPicture.h"
#include "xmlui/XmlRadio.h"
#include "xmlui/XmlStringTSystem.h"
#include "xmlui/XmlText.h"
#include "xmlui/tests/XmlWndFixture.h"

namespace {

// Each COMMAND ties a message and notification from a named control to a method of the "Box"
// action. cboTitle, rdoA, txtTitle, picAvatar and picSpinner have no COMMAND. An x or y ending in
// '#' is measured from the right or bottom of the 400 × 300 box.
const char* const kBox = R"(
<CONTAINER name="Box" type="CTRL_TYPE_NORMAL" style="WS_POPUP">
    <COORD x="0" y="0" cx="400" cy="300"/>
    <COMMAND msg="WM_COMMAND" notify="BN_CLICKED" name="btnOK" action="Box" method="OnOK"/>
    <COMMAND msg="WM_COMMAND" notify="CBN_SELCHANGE" name="cboCount" action="Box" method="OnSelChangeCount"/>
    <COMMAND msg="WM_COMMAND" notify="BN_CLICKED" name="chkFlag" action="Box" method="OnCheckFlag"/>
    <COMMAND msg="WM_COMMAND" notify="BN_CLICKED" name="rdoB" action="Box" method="OnRadioB"/>
    <COMMAND msg="WM_COMMAND" notify="STN_CLICKED" name="lnkMore" action="Box" method="OnMore"/>
    <COMMAND msg="WM_COMMAND" notify="EN_CHANGE" name="edtName" action="Box" method="OnNameChange"/>
    <COMMAND msg="WM_NOTIFY" notify="NM_CLICK" name="fmtCard" action="Box" method="OnCardLink"/>
    <CONTROL name="btnOK" type="CTRL_TYPE_BUTTON" caption="IDS_OK" style="WS_CHILD | WS_VISIBLE | WS_TABSTOP">
        <COORD x="70#" y="30#" cx="60" cy="20"/>
        <BG image="btn_ok"/>
        <FONT name="Nanum Gothic" size="12" bold="true"/>
    </CONTROL>
    <CONTROL name="cboCount" type="CTRL_TYPE_COMBOBOX" style="WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST">
        <COORD x="10" y="10" cx="100" cy="20"/>
        <ITEM text="IDS_TWO_SEATS" data="2"/>
        <ITEM text="3 seats" data="3"/>
    </CONTROL>
    <CONTROL name="cboTitle" type="CTRL_TYPE_COMBOBOX" style="WS_CHILD | WS_VISIBLE | CBS_DROPDOWN">
        <COORD x="10" y="40" cx="100" cy="20"/>
    </CONTROL>
    <CONTROL name="chkFlag" type="CTRL_TYPE_CHECK" caption="flag" style="WS_CHILD | WS_VISIBLE">
        <COORD x="10" y="70" cx="80" cy="16"/>
        <BG image="chk_flag"/>
    </CONTROL>
    <CONTROL name="rdoA" type="CTRL_TYPE_RADIO" caption="A" style="WS_CHILD | WS_VISIBLE | WS_GROUP">
        <COORD x="10" y="90" cx="40" cy="16"/>
    </CONTROL>
    <CONTROL name="rdoB" type="CTRL_TYPE_RADIO" caption="B" style="WS_CHILD | WS_VISIBLE">
        <COORD x="60" y="90" cx="40" cy="16"/>
    </CONTROL>
    <CONTROL name="txtTitle" type="CTRL_TYPE_TEXT" caption="IDS_TITLE" style="WS_CHILD | WS_VISIBLE | SS_CENTER">
        <COORD x="0" y="0" cx="200" cy="16"/>
    </CONTROL>
    <CONTROL name="lnkMore" type="CTRL_TYPE_LINK" caption="more" style="WS_CHILD | WS_VISIBLE">
        <COORD x="10" y="110" cx="60" cy="16"/>
    </CONTROL>
    <CONTROL name="picAvatar" type="CTRL_TYPE_PICTURE" style="WS_CHILD | WS_VISIBLE">
        <COORD x="300" y="10" cx="48" cy="48"/>
        <BG image="avatar_default"/>
    </CONTROL>
    <CONTROL name="picSpinner" type="CTRL_TYPE_PICTURE" style="WS_CHILD | WS_VISIBLE">
        <COORD x="300" y="60" cx="16" cy="16"/>
        <DRAWMODE mode="DRAW_MODE_TRTIMER"/>
    </CONTROL>
    <CONTROL name="edtName" type="CTRL_TYPE_EDIT" caption="start" style="WS_CHILD | WS_VISIBLE | ES_NUMBER">
        <COORD x="10" y="130" cx="100" cy="20"/>
    </CONTROL>
    <CONTROL name="fmtCard" type="CTRL_TYPE_FORMATDRAW" style="WS_CHILD | WS_VISIBLE">
        <COORD x="120" y="60" cx="200" cy="100"/>
    </CONTROL>
</CONTAINER>)";

class XmlControlsTest : public XmlWndFixture {
protected:
    // The strings and the btn_ok image are registered after the base SetUp and before Make, so the
    // built controls find them.
    void SetUp() override {
        XmlWndFixture::SetUp();
        XmlStringTSystem::GetInstance()->SetString("IDS_OK", "Make");
        XmlStringTSystem::GetInstance()->SetString("IDS_TWO_SEATS", "2 seats");
        XmlStringTSystem::GetInstance()->SetString("IDS_TITLE", "New room");
        // The image entry is added directly rather than from a file; its name is the one the
        // button's BG element refers to.
        CZelPtr<XmlImageInfo> image(new XmlImageInfo);
        image->m_name = "btn_ok";
        image->m_file = "button/btn_ok.png";
        XmlImageSystem::GetInstance()->AddImage(image);
        // Every test uses m_box, so a box that Make could not build stops the test here.
        LoadGui(kBox);
        m_box = Make("Box");
        ASSERT_NE(m_box, nullptr);
    }

    template <class T>
    T* Control(const char* name) const {
        // dynamic_cast yields nullptr both for a missing child and for a child of another class,
        // so callers test the class by comparing with nullptr.
        return dynamic_cast<T*>(m_box->FindChild(name));
    }

    // Press and release of the left button at a point of a control.
    static void Click(CWnd* control, int x = 3, int y = 3) {
        ASSERT_NE(control, nullptr);
        // The point is in the control's client coordinates, cut to WORD for MAKELPARAM. The
        // default 3,3 lies inside even the smallest control, which is 16 × 16.
        const LPARAM point = MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
        // Down then up, because buttons report BN_CLICKED on release.
        control->SendMessage(WM_LBUTTONDOWN, 0, point);
        control->SendMessage(WM_LBUTTONUP, 0, point);
    }

    XmlWnd* m_box = nullptr;
};

TEST_F(XmlControlsTest, EveryControlTypeIsMadeFromItsDescriptor) {
    // Twelve is the number of CONTROL elements in kBox.
    ASSERT_EQ(m_box->GetChildren().size(), 12u);
    struct Case {
        const char* name;
        bool ofItsClass;
    };
    // The casts run while the array is built, before the loop. Each case records only whether the
    // child has the class its descriptor type names.
    const Case cases[] = {
        {"btnOK", Control<XmlButton>("btnOK") != nullptr},
        {"cboCount", Control<XmlComboBox>("cboCount") != nullptr},
        {"cboTitle", Control<XmlComboBox>("cboTitle") != nullptr},
        {"chkFlag", Control<XmlCheck>("chkFlag") != nullptr},
        {"rdoA", Control<XmlRadio>("rdoA") != nullptr},
        {"rdoB", Control<XmlRadio>("rdoB") != nullptr},
        {"txtTitle", Control<XmlText>("txtTitle") != nullptr},
        {"lnkMore", Control<XmlLink>("lnkMore") != nullptr},
        {"picAvatar", Control<XmlPicture>("picAvatar") != nullptr},
        {"picSpinner", Control<XmlPicture>("picSpinner") != nullptr},
        {"edtName", Control<XmlEdit>("edtName") != nullptr},
        {"fmtCard", Control<XmlFormatDraw>("fmtCard") != nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.ofItsClass);
        XmlWnd* child = m_box->FindChild(c.name);
        ASSERT_NE(child, nullptr);
        HWND window = child->GetXmlHwnd();
        ASSERT_TRUE(IsWindow(window));
        EXPECT_EQ(GetParent(window), m_box->GetXmlHwnd());
        // Each control's id is the one IdOf gives for its full name, "Box." followed by its own
        // name.
        EXPECT_EQ(GetDlgCtrlID(window), static_cast<int>(IdOf(("Box." + std::string(c.name)).c_str())));
        EXPECT_TRUE(child->IsSubclassed());
        // Looking the control up by full name under the box must return the very window the child
        // holds.
        EXPECT_EQ(XmlUISystem::GetInstance()->FindWindow(child->GetFullName(), m_box->GetWnd()), child->GetWnd());
        // The descriptor's font reached the drawn control.
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessage(window, WM_GETFONT, 0, 0)), child->GetXmlFont());
    }
}

TEST_F(XmlControlsTest, DescriptorsGiveRectangleCaptionStylesFaceAndItems) {
    XmlButton* button = Control<XmlButton>("btnOK");
    ASSERT_NE(button, nullptr);
    RECT rect{};
    GetWindowRect(button->GetSafeHwnd(), &rect);
    // The box lies at 0,0 and is 400 × 300, so x = 400 − 70 = 330, y = 300 − 30 = 270, and adding
    // cx 60 and cy 20 gives 390 and 290.
    EXPECT_EQ(rect, (RECT{330, 270, 390, 290}));  // anchored to the right and bottom
    CString caption;
    button->GetWindowText(caption);
    // The caption IDS_OK is looked up in the string table, giving "Make".
    EXPECT_EQ(caption, "Make");
    // The face is the image's file, found through the image system.
    const std::string face = button->GetImagePath().str();
    EXPECT_EQ(face, XmlImageSystem::GetInstance()->GetImagePath("btn_ok").str());
    EXPECT_TRUE(face.ends_with("button/btn_ok.png")) << face;
    LOGFONT font{};
    ASSERT_GT(GetObject(button->GetFont(), sizeof font, &font), 0);
    // A negative height is the character height in pixels: −16 matches 12 points at 96 dots per
    // inch (12 × 96 / 72). bold gives weight 700.
    EXPECT_EQ(font.lfHeight, -16);
    EXPECT_EQ(font.lfWeight, 700);
    // An image name the image system does not know is taken as a path.
    EXPECT_EQ(Control<XmlCheck>("chkFlag")->GetImagePath(), "chk_flag");
    // The picture's image name has no entry either and is kept as written.
    EXPECT_EQ(Control<XmlPicture>("picAvatar")->GetImage(), "avatar_default");

    CString title;
    Control<XmlText>("txtTitle")->GetWindowText(title);
    EXPECT_EQ(title, "New room");
    EXPECT_TRUE(Control<XmlText>("txtTitle")->GetStyle() & SS_CENTER);

    XmlComboBox* count = Control<XmlComboBox>("cboCount");
    ASSERT_EQ(count->GetCount(), 2);
    // The first item's id resolves to "2 seats", while "3 seats" has no entry and stays literal.
    // Each data attribute becomes the item data.
    EXPECT_EQ(count->GetLBText(0), "2 seats");
    EXPECT_EQ(count->GetItemData(0), 2u);
    EXPECT_EQ(count->GetLBText(1), "3 seats");
    EXPECT_EQ(count->GetItemData(1), 3u);
    // No item is selected after building.
    EXPECT_EQ(count->GetCurSel(), -1);
    // CBS_DROPDOWNLIST gives no edit field, while cboTitle's CBS_DROPDOWN gives one.
    EXPECT_EQ(count->GetEditCtrl(), nullptr);
    EXPECT_NE(Control<XmlComboBox>("cboTitle")->GetEditCtrl(), nullptr);

    CString start;
    Control<XmlEdit>("edtName")->GetWindowText(start);
    // "start" is not a known id and is kept as the text.
    EXPECT_EQ(start, "start");
    EXPECT_TRUE(Control<XmlEdit>("edtName")->GetStyle() & ES_NUMBER);
}

// The drawing mode comes from "DRAWMODE"; the timer of that mode starts only
// once the picture has more than one frame.
TEST_F(XmlControlsTest, APicturesDrawModeElementChoosesTheTimerThatAnimatesIt) {
    XmlPicture* plain = Control<XmlPicture>("picAvatar");
    XmlPicture* spinner = Control<XmlPicture>("picSpinner");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(plain->GetDrawMode(), 0u);
    // No DRAWMODE element gives mode 0; DRAW_MODE_TRTIMER reads as 2.
    EXPECT_EQ(spinner->GetDrawMode(), 2u);
    EXPECT_EQ(spinner->GetTimer(), nullptr);
    spinner->SetFrameCount(2);
    // Once made, the timer is a CZelTRTimer.
    EXPECT_NE(dynamic_cast<CZelTRTimer*>(spinner->GetTimer()), nullptr);
}

TEST_F(XmlControlsTest, UserActionsReachTheCommandHandlerThroughTheWindowsCommands) {
    Click(Control<XmlButton>("btnOK"));
    // Methods() lists the called methods in order. The click gives exactly one call, and its
    // window is the box because the action is "Box".
    EXPECT_EQ(m_handler.Methods(), (std::vector<std::string>{"OnOK"}));
    ASSERT_EQ(m_handler.calls.size(), 1u);
    EXPECT_EQ(m_handler.calls[0].window, m_box->GetWnd());

    m_handler.calls.clear();
    // VK_DOWN in a closed drop-down list moves the selection from none to item 0, which sends
    // CBN_SELCHANGE.
    Control<XmlComboBox>("cboCount")->SendMessage(WM_KEYDOWN, VK_DOWN);
    Click(Control<XmlCheck>("chkFlag"));
    // rdoA still becomes checked, and clicking rdoB then unchecks it, since both lie in the group
    // that rdoA's WS_GROUP starts.
    Click(Control<XmlRadio>("rdoA"));  // no command of its own
    Click(Control<XmlRadio>("rdoB"));
    Click(Control<XmlLink>("lnkMore"));
    // '7' passes the ES_NUMBER filter, so the text changes and EN_CHANGE is sent.
    Control<XmlEdit>("edtName")->SendMessage(WM_CHAR, '7');
    // The expected list follows the order of the actions above, and only controls with a COMMAND
    // record appear in it.
    EXPECT_EQ(m_handler.Methods(), (std::vector<std::string>{"OnSelChangeCount", "OnCheckFlag", "OnRadioB", "OnMore",
                                                             "OnNameChange"}));
    EXPECT_EQ(Control<XmlCheck>("chkFlag")->GetCheck(), static_cast<int>(BST_CHECKED));
    EXPECT_EQ(Control<XmlRadio>("rdoA")->GetCheck(), static_cast<int>(BST_UNCHECKED));
    EXPECT_EQ(Control<XmlRadio>("rdoB")->GetCheck(), static_cast<int>(BST_CHECKED));

    // A link of the format-drawing control, through WM_NOTIFY.
    m_handler.calls.clear();
    XmlFormatDraw* card = Control<XmlFormatDraw>("fmtCard");
    // The description holds a single LINK item at index 0. The one layout run shows it was laid
    // out, and a click at 2,2 near the control's origin must land on it, sending NM_CLICK through
    // WM_NOTIFY.
    CZelVariant description;
    *description.Child(0)->Child("type") = "LINK";
    *description.Child(0)->Child("text") = "Seoul";
    *description.Child(0)->Child("target") = "#location";
    card->SetFormat(description);
    ASSERT_EQ(card->GetLayout().GetRuns().size(), 1u);
    Click(card, 2, 2);
    EXPECT_EQ(m_handler.Methods(), (std::vector<std::string>{"OnCardLink"}));
}

TEST_F(XmlControlsTest, AControlWithoutAParentWindowIsNotMade) {
    // Without a parent window no control is made. The window list for the descriptor keeps only
    // the button made with the box.
    EXPECT_EQ(XmlUISystem::GetInstance()->CreateWindow("Box.btnOK", nullptr), nullptr);
    EXPECT_EQ(XmlUISystem::GetInstance()->GetWindows("Box.btnOK").size(), 1u);
}

// The make-room dialog of the sample skin, made without its element: its
// controls as the dialog finds them by name.
class SampleMakeRoom : public XmlWndFixture {
protected:
    void SetUp() override {
        XmlWndFixture::SetUp();
        // The sample folder serves as both the root and the specific folder, given with the
        // trailing separator that Initialize expects.
        const std::string resources =
            std::string(TETRAD_SAMPLE_RESOURCES) + "/";
        // FirstReason's text is attached to the failure message when loading fails.
        ASSERT_EQ(XmlScriptSystem::GetInstance()->Initialize(resources.c_str(), resources.c_str(), "main.xml"), 1)
            << FirstReason();
        m_dialog = Make("MakeRoom");
        ASSERT_NE(m_dialog, nullptr);
    }

    XmlWnd* m_dialog = nullptr;
};

TEST_F(SampleMakeRoom, ItsControlsAreSkinnedControlsAndTheOkButtonRunsOnMakeRoom) {
    auto* seats = dynamic_cast<XmlComboBox*>(m_dialog->FindChild("cboUserCount"));
    ASSERT_NE(seats, nullptr);
    ASSERT_EQ(seats->GetCount(), 4);
    // The four seat items carry data from 5 at the first down to 2 at the fourth.
    EXPECT_EQ(seats->GetItemData(0), 5u);
    EXPECT_EQ(seats->GetItemData(3), 2u);
    auto* title = dynamic_cast<XmlComboBox*>(m_dialog->FindChild("cboRoomTitle"));
    ASSERT_NE(title, nullptr);
    // The editable title box has an edit field and four items; its read-only twin must also be a
    // combo box.
    EXPECT_NE(title->GetEditCtrl(), nullptr);
    EXPECT_EQ(title->GetCount(), 4);
    EXPECT_NE(dynamic_cast<XmlComboBox*>(m_dialog->FindChild("cboRoomTitleReadOnly")), nullptr);
    EXPECT_NE(dynamic_cast<XmlCheck*>(m_dialog->FindChild("chkNoDouble")), nullptr);

    auto* ok = dynamic_cast<XmlButton*>(m_dialog->FindChild("btnOK"));
    ASSERT_NE(ok, nullptr);
    // BM_CLICK runs the button's own click handling, so BN_CLICKED reaches the dialog's COMMAND
    // record without a mouse message.
    ok->SendMessage(BM_CLICK);
    ASSERT_EQ(m_handler.Methods(), (std::vector<std::string>{"OnMakeRoom"}));
    EXPECT_EQ(m_handler.calls[0].window, m_dialog->GetWnd());
}

// Each combo box is as high as its font's field, and the height the skin
// gives it is how far it drops down: laid out one below the other, the
// closed boxes leave the controls under them free.
TEST_F(SampleMakeRoom, ItsControlsDoNotOverlapAndTheComboBoxesDropToTheirSkinHeight) {
    std::vector<std::pair<std::string, RECT>> placed;
    RECT client{};
    m_dialog->GetWnd()->GetClientRect(&client);
    for (XmlWnd* child : m_dialog->GetChildren()) {
        const std::string name = child->GetDescriptor()->GetProperty()->m_name.str();
        RECT rect{};
        child->GetWnd()->GetWindowRect(&rect);
        // The screen rectangle is moved into dialog client coordinates so it can be compared with
        // the client area and the skin's coordinates.
        m_dialog->GetWnd()->ScreenToClient(&rect);
        // Every control lies whole inside the dialog (a bottom-anchored
        // button must be anchored by at least its own height).
        EXPECT_TRUE(rect.left >= client.left && rect.top >= client.top && rect.right <= client.right &&
                    rect.bottom <= client.bottom)
            << name << " leaves the dialog";
        if (auto* combo = dynamic_cast<XmlComboBox*>(child)) {
            SCOPED_TRACE(name);
            const XmlAnchoredRect& skin = child->GetDescriptor()->GetProperty()->m_coord;
            EXPECT_EQ(rect.top, skin.m_rect.top);
            // The closed height is the selection field's item height (index −1) plus an edge above
            // and below. Staying under 30 shows the skin's larger height was not used for the
            // closed box.
            EXPECT_EQ(rect.bottom - rect.top, combo->GetItemHeight(-1) + 2 * CZelComboBox::kFieldEdge);
            EXPECT_LT(rect.bottom - rect.top, 30);
            RECT dropped{};
            combo->GetDroppedControlRect(&dropped);
            // The skin height becomes how far the list drops.
            EXPECT_EQ(dropped.bottom - dropped.top, skin.Height());
            if (CZelEdit* edit = combo->GetEditCtrl()) {
                RECT field{};
                edit->GetWindowRect(&field);
                // A drop-down's edit field fills the closed box's height and more than half its
                // width.
                EXPECT_EQ(field.bottom - field.top, rect.bottom - rect.top);
                EXPECT_GT(field.right - field.left, (rect.right - rect.left) / 2);
            }
        }
        // The two title boxes share their place: the dialog shows one.
        if (name != "cboRoomTitleReadOnly") placed.emplace_back(name, rect);
    }
    // At least ten placed controls ensure the pairwise check covers most of the dialog.
    ASSERT_GE(placed.size(), 10u);
    for (size_t i = 0; i < placed.size(); ++i) {
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const RECT& a = placed[i].second;
            const RECT& b = placed[j].second;
            // Right and bottom edges are exclusive, so two rectangles that only touch, as at
            // a.right = b.left = 100, count as apart.
            const bool apart = a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
            EXPECT_TRUE(apart) << placed[i].first << " overlaps " << placed[j].first;
        }
    }
}

}  // namespace

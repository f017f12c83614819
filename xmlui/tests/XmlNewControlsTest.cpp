// The control types drawn by the newer controls, made from window
// descriptors: each becomes a window of its own class, and each takes what
// its type elements say (direction and messages, alignment, scroll styles,
// colours, address, picture).
#include "controls/CZelTRTimer.h"
#include "platform/WinGdi.h"
#include "platform/WinUserCommonControls.h"
#include "xmlui/XmlAvatar.h"
#include "xmlui/XmlGroup.h"
#include "xmlui/XmlNumberDraw.h"
#include "xmlui/XmlProgress.h"
#include "xmlui/XmlRichEdit.h"
#include "xmlui/XmlScroll.h"
#include "xmlui/XmlSelectColor.h"
#include "xmlui/XmlStringTSystem.h"
#include "xmlui/XmlTextDraw.h"
#include "xmlui/XmlTicker.h"
#include "xmlui/XmlToolTip.h"
#include "xmlui/XmlWeb.h"
#include "xmlui/tests/XmlWndFixture.h"

namespace {

// Twelve controls, one for each type, plus a second number draw. ndMoney has no ALIGN and ndLeft
// has one. tipHelp is the only control without WS_VISIBLE.
const char* const kPanel = R"(
<CONTAINER name="Panel" type="CTRL_TYPE_NORMAL" style="WS_POPUP">
    <COORD x="0" y="0" cx="400" cy="300"/>
    <CONTROL name="redChat" type="CTRL_TYPE_RICHEDIT" style="WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY">
        <COORD x="0" y="0" cx="200" cy="80"/>
        <STRING align="HALIGN_RIGHT" text="IDS_WELCOME"/>
        <SCROLL type="SBS_VERT" image="scroll_v.bmp"/>
    </CONTROL>
    <CONTROL name="grpRules" type="CTRL_TYPE_GROUP" caption="IDS_RULES" style="WS_CHILD | WS_VISIBLE">
        <COORD x="0" y="90" cx="100" cy="60"/>
    </CONTROL>
    <CONTROL name="avtMe" type="CTRL_TYPE_AVATAR" style="WS_CHILD | WS_VISIBLE">
        <COORD x="210" y="0" cx="48" cy="48"/>
        <BG image="avatar_none"/>
    </CONTROL>
    <CONTROL name="tckNews" type="CTRL_TYPE_TICKER" style="WS_CHILD | WS_VISIBLE">
        <COORD x="0" y="160" cx="300" cy="18"/>
        <SCROLLINFO type="TICKER_TYPE_BOTTOM2TOP"/>
        <MESSAGE text="IDS_WELCOME" timeout="5000"/>
        <MESSAGE text="second" timeout="INFINITE"/>
    </CONTROL>
    <CONTROL name="selColour" type="CTRL_TYPE_SELCOLOR" style="WS_CHILD | WS_VISIBLE">
        <COORD x="260" y="0" cx="80" cy="20"/>
    </CONTROL>
    <CONTROL name="scrPage" type="CTRL_TYPE_SCROLL" style="WS_CHILD | WS_VISIBLE">
        <COORD x="380" y="0" cx="16" cy="200"/>
        <SCROLL type="SBS_VERT" image="scroll_v.bmp"/>
    </CONTROL>
    <CONTROL name="tipHelp" type="CTRL_TYPE_TOOLTIP" caption="IDS_RULES" style="WS_CHILD">
        <COORD x="0" y="0" cx="60" cy="16"/>
    </CONTROL>
    <CONTROL name="webNews" type="CTRL_TYPE_WEB" caption="http://127.0.0.1/news" style="WS_CHILD | WS_VISIBLE">
        <COORD x="110" y="90" cx="150" cy="60"/>
    </CONTROL>
    <CONTROL name="tdName" type="CTRL_TYPE_TEXTDRAW" caption="IDS_RULES" style="WS_CHILD | WS_VISIBLE">
        <COORD x="0" y="190" cx="100" cy="20"/>
        <ALIGN align="TDA_HCENTER | TDA_BOTTOM"/>
        <BG color="#102030"/>
    </CONTROL>
    <CONTROL name="ndMoney" type="CTRL_TYPE_NUMBERDRAW" caption="1234567" style="WS_CHILD | WS_VISIBLE">
        <COORD x="0" y="220" cx="100" cy="20"/>
    </CONTROL>
    <CONTROL name="ndLeft" type="CTRL_TYPE_NUMBERDRAW" caption="5" style="WS_CHILD | WS_VISIBLE">
        <COORD x="0" y="250" cx="100" cy="20"/>
        <ALIGN align="TDA_LEFTMARGIN | TDA_TOP"/>
    </CONTROL>
    <CONTROL name="prgLoad" type="CTRL_TYPE_PROGRESS" style="WS_CHILD | WS_VISIBLE | PBS_SMOOTH">
        <COORD x="110" y="250" cx="100" cy="12"/>
        <COLORS highlight="#FF0000" face3d="#0000FF"/>
    </CONTROL>
</CONTAINER>)";

class XmlNewControlsTest : public XmlWndFixture {
protected:
    // The strings are set before LoadGui so that captions and texts naming IDS_WELCOME or
    // IDS_RULES resolve. A failing ASSERT in SetUp skips the test body.
    void SetUp() override {
        XmlWndFixture::SetUp();
        XmlStringTSystem::GetInstance()->SetString("IDS_WELCOME", "Welcome");
        XmlStringTSystem::GetInstance()->SetString("IDS_RULES", "Rules");
        LoadGui(kPanel);
        m_panel = Make("Panel");
        ASSERT_NE(m_panel, nullptr);
    }
    template <class T>
    T* Control(const char* name) const {
        return dynamic_cast<T*>(m_panel->FindChild(name));
    }
    // A null window gives an empty text, so a missing control fails the comparison that uses it.
    static CString Text(CWnd* window) {
        CString text;
        if (window != nullptr) window->GetWindowText(text);
        return text;
    }

    XmlWnd* m_panel = nullptr;
};

TEST_F(XmlNewControlsTest, EachTypeBecomesAWindowOfItsClass) {
    // Twelve children, even though ndLeft is left out of the class table below.
    EXPECT_EQ(m_panel->GetChildren().size(), 12u);
    // Each class check is evaluated while the table is built, on the panel made in SetUp.
    const struct {
        const char* name;
        bool ofItsClass;
    } cases[] = {
        {"redChat", Control<XmlRichEdit>("redChat") != nullptr},
        {"grpRules", Control<XmlGroup>("grpRules") != nullptr},
        {"avtMe", Control<XmlAvatar>("avtMe") != nullptr},
        {"tckNews", Control<XmlTicker>("tckNews") != nullptr},
        {"selColour", Control<XmlSelectColor>("selColour") != nullptr},
        {"scrPage", Control<XmlScroll>("scrPage") != nullptr},
        {"tipHelp", Control<XmlToolTip>("tipHelp") != nullptr},
        {"webNews", Control<XmlWeb>("webNews") != nullptr},
        {"tdName", Control<XmlTextDraw>("tdName") != nullptr},
        {"ndMoney", Control<XmlNumberDraw>("ndMoney") != nullptr},
        {"prgLoad", Control<XmlProgress>("prgLoad") != nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.ofItsClass) << c.name;
        XmlWnd* child = m_panel->FindChild(c.name);
        ASSERT_NE(child, nullptr) << c.name;
        // Each control must be a live window whose parent is the panel's window.
        EXPECT_TRUE(IsWindow(child->GetXmlHwnd())) << c.name;
        EXPECT_EQ(GetParent(child->GetXmlHwnd()), m_panel->GetXmlHwnd()) << c.name;
    }
}

TEST_F(XmlNewControlsTest, TypeElementsReachTheControls) {
    auto* ticker = Control<XmlTicker>("tckNews");
    ASSERT_NE(ticker, nullptr);
    // The SCROLLINFO type sets the direction. Each MESSAGE becomes one message, with its text
    // resolved through the string table.
    EXPECT_EQ(ticker->GetDirection(), TICKER_TYPE_BOTTOM2TOP);
    ASSERT_EQ(ticker->GetMessageCount(), 2u);
    EXPECT_STREQ(ticker->GetMessageText(0), "Welcome");
    EXPECT_STREQ(ticker->GetMessageText(1), "second");
    EXPECT_GT(ticker->GetMessageSize(0).cx, 0);  // measured once the window had its font
    // The ticker is expected to be running already after the panel is made.
    EXPECT_TRUE(ticker->IsRunning());

    auto* chat = Control<XmlRichEdit>("redChat");
    ASSERT_NE(chat, nullptr);
    // The STRING element gives one line, and its HALIGN_RIGHT becomes the DT_RIGHT line format.
    ASSERT_EQ(chat->GetLines().size(), 1u);
    EXPECT_STREQ(chat->GetLines()[0], "Welcome");
    EXPECT_EQ(chat->GetLineFormat(), DT_RIGHT);
    ASSERT_NE(chat->GetScrollBar(), nullptr);
    // The SCROLL element's image name appears in the image of the rich edit's scroll bar.
    EXPECT_TRUE(chat->GetScrollBar()->GetImage().Find("scroll_v.bmp") >= 0);

    EXPECT_STREQ(Text(Control<XmlGroup>("grpRules")), "Rules");
    EXPECT_STREQ(Text(Control<XmlToolTip>("tipHelp")), "Rules");
    // Its style lacks WS_VISIBLE, so the tooltip window stays hidden.
    EXPECT_FALSE(Control<XmlToolTip>("tipHelp")->IsWindowVisible());
    // The web control's caption becomes its location.
    EXPECT_STREQ(Control<XmlWeb>("webNews")->GetLocationURL(), "http://127.0.0.1/news");
    EXPECT_TRUE(Control<XmlScroll>("scrPage")->IsVertical());
    // The BG image becomes the avatar's image path, and no picture is set yet.
    EXPECT_TRUE(Control<XmlAvatar>("avtMe")->GetImagePath().Find("avatar_none") >= 0);
    EXPECT_FALSE(Control<XmlAvatar>("avtMe")->HasPicture());

    EXPECT_EQ(Control<XmlTextDraw>("tdName")->GetAlign(), TDA_HCENTER | TDA_BOTTOM);
    // ndMoney has no ALIGN, so it gets the default; ndLeft takes the flags it names.
    EXPECT_EQ(Control<XmlNumberDraw>("ndMoney")->GetAlign(), NDA_RIGHT | NDA_VCENTER);  // no ALIGN: the default
    EXPECT_EQ(Control<XmlNumberDraw>("ndLeft")->GetAlign(), NDA_LEFTMARGIN | NDA_TOP);

    auto* progress = Control<XmlProgress>("prgLoad");
    ASSERT_NE(progress, nullptr);
    // PBS_SMOOTH comes through from the style attribute. The highlight colour sets the bar and
    // face3d sets the background.
    EXPECT_TRUE(progress->GetStyle() & PBS_SMOOTH);
    EXPECT_EQ(progress->GetBarColor(), RGB(0xFF, 0, 0));
    EXPECT_EQ(progress->GetBkColor(), RGB(0, 0, 0xFF));
}

}  // namespace

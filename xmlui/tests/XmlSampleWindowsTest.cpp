// The sample skin's windows come alive: the module's dialog and alert window
// are built with their controls, and clicking a control runs the method that
// the skin binds to it.
#include <filesystem>

#include "xmlui/XmlDialog.h"
#include "xmlui/XmlNormalWnd.h"
#include "xmlui/tests/XmlWndFixture.h"

namespace {

const std::string kResources =
    std::string(TETRAD_SAMPLE_RESOURCES) + "/";

class XmlSampleWindowsTest : public XmlWndFixture {
protected:
    void SetUp() override {
        XmlWndFixture::SetUp();
        ASSERT_EQ(XmlScriptSystem::GetInstance()->Initialize(kResources.c_str(), kResources.c_str(), "main.xml"), 1)
            << FirstReason();
    }

    // Clicks the named child of a window through the loop.
    void Click(XmlWnd* window, const char* child) {
        XmlWnd* control = window->FindChild(child);
        ASSERT_NE(control, nullptr) << child;
        PostMessage(window->GetXmlHwnd(), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(control->GetControlID()), BN_CLICKED),
                    reinterpret_cast<LPARAM>(control->GetXmlHwnd()));
        Pump();
    }
};

TEST_F(XmlSampleWindowsTest, TheMakeRoomDialogRunsItsElementsMethodsForItsControls) {
    // Without the module's factory the descriptor's own class is used.
    XmlWnd* dialog = Make("MakeRoom");
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dynamic_cast<XmlDialog*>(dialog), nullptr);
    EXPECT_EQ(m_factory.asked, std::vector<std::string>{"ContainerMakeRoomBox"});
    for (const char* name : {"cboRoomTitle", "cboUserCount", "chkNoDouble", "btnOK"})
        EXPECT_NE(dialog->FindChild(name), nullptr) << name;

    Click(dialog, "btnOK");
    Click(dialog, "chkNoDouble");
    ASSERT_EQ(m_handler.Methods(), (std::vector<std::string>{"OnMakeRoom", "OnCheckNoDouble"}));
    EXPECT_EQ(m_handler.calls[0].window, dialog->GetWnd());
}

TEST_F(XmlSampleWindowsTest, TheAlertWindowIsShapedLayeredAndBindsItsButtons) {
    XmlWnd* alert = Make("MastersChannelAlert");
    ASSERT_NE(alert, nullptr);
    EXPECT_NE(dynamic_cast<XmlNormalWnd*>(alert), nullptr);
    EXPECT_TRUE(GetWindowLongPtr(alert->GetXmlHwnd(), GWL_EXSTYLE) & WS_EX_LAYERED);
    EXPECT_EQ(alert->GetChildren().size(), 6u);

    Click(alert, "btnExit");
    Click(alert, "lnkMasters");
    EXPECT_EQ(m_handler.Methods(), (std::vector<std::string>{"OnClose", "OnMoveMastersChannel"}));
}

}  // namespace

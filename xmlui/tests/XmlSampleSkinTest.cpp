// The sample resource set loads in full, and its windows and menus hold what
// the host and the module look up by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "xmlui/XmlButtonControl.h"
#include "xmlui/XmlIDGenerator.h"
#include "xmlui/XmlMenuSystem.h"
#include "xmlui/tests/XmlUIFixture.h"

namespace {

// The plain sources of the set; the reader takes a plain main file too.
const std::string kResources =
    std::string(TETRAD_SAMPLE_RESOURCES) + "/";

// Every test here runs against the sample set already opened; a failed ASSERT in SetUp is fatal,
// so gtest skips the test body instead of running it on a half-loaded set.
class SampleSkin : public XmlUIFixture {
protected:
    void SetUp() override {
        XmlUIFixture::SetUp();
        // Root and specific folder are the same sample folder, so main.xml and every include
        // resolve there whatever folder flag they carry; on failure the message adds the file of
        // the first recorded failure, or nothing when none was recorded.
        ASSERT_EQ(XmlScriptSystem::GetInstance()->Initialize(kResources.c_str(), kResources.c_str(), "main.xml"), 1)
            << FirstReason() << " in " << (m_diagnostics.Failures().empty() ? "" : m_diagnostics.Failures()[0].file);
    }

    // The full names of a descriptor's children.
    static std::set<std::string> ChildNames(const char* fullName) {
        std::set<std::string> names;
        // The std::set drops duplicates, so count() on the result is always 0 or 1; Descriptor
        // must find fullName, because its result is dereferenced without a check.
        for (const auto& child : Descriptor(fullName)->GetChildren()) names.insert(child->GetProperty()->m_name.str());
        return names;
    }
};

TEST_F(SampleSkin, TheHostsMainWindowHasTheWindowsTheModuleNames) {
    // A dotted name walks from a top-level window down through its children; the next lookup goes
    // three levels deep.
    EXPECT_TRUE(Descriptor("MainWindow.wndGameTalkView"));
    XmlUISystem::DescriptorPtr help = Descriptor("MainWindow.wndGameBottomWindowRight.btnHelp");
    ASSERT_TRUE(help);
    // The help button's descriptor must be built as an XmlButtonControl; Get() yields the raw
    // pointer held by the DescriptorPtr.
    EXPECT_NE(dynamic_cast<XmlButtonControl*>(help.Get()), nullptr);
    EXPECT_EQ(help->GetProperty()->m_bgImage, "btn_help.png");
}

TEST_F(SampleSkin, TheModulesWindowsAreCustomWindowsWithTheControlsTheyBind) {
    XmlUISystem::DescriptorPtr alert = Descriptor("MastersChannelAlert");
    ASSERT_TRUE(alert);
    // m_customWnd holds the class name the window is bound to, and the command test below expects
    // the same name as the action of each of its commands.
    EXPECT_EQ(alert->GetProperty()->m_customWnd, "ContainerMastersChannelAlert");
    // The streamed name tells which child is missing when a check fails.
    for (const char* name : {"picIcon", "btnOk", "btnExit", "lnkMasters", "fxAlert", "picLinkImage"})
        EXPECT_EQ(ChildNames("MastersChannelAlert").count(name), 1u) << name;

    XmlUISystem::DescriptorPtr dialog = Descriptor("MakeRoom");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->GetProperty()->m_customWnd, "ContainerMakeRoomBox");
    EXPECT_EQ(dialog->GetProperty()->m_controlType, 2u);  // a dialog
    for (const char* name : {"cboRoomTitle", "cboRoomTitleReadOnly", "cboUserCount", "cboBbingMoney", "cboLimitMoney",
                             "cboOption", "cboBettingOption", "chkNoDouble", "btnOK"})
        EXPECT_EQ(ChildNames("MakeRoom").count(name), 1u) << name;
    // Option lists are kept as raw elements on the property; GetAttribute returns a C string, so
    // EXPECT_STREQ compares text rather than pointers.
    const XmlDescriptorProperty& seats = *Descriptor("MakeRoom.cboUserCount")->GetProperty();
    ASSERT_NE(seats.FindElement("ITEM"), nullptr);
    EXPECT_STREQ(seats.FindElement("ITEM")->GetAttribute("data"), "5");
}

// Every command of the skin calls an element and names a control that the
// dispatch can match: a child of its window, or a full dotted name.
TEST_F(SampleSkin, EveryCommandReachesAMethodAndATarget) {
    // The methods each module window's commands may call; a method outside its window's set fails
    // the test.
    const std::set<std::string> makeRoomMethods = {"OnMakeRoom", "OnSelChangeRoomTitle", "OnSelChangeLimitMoney",
                                                   "OnSelChangeBBingMoney", "FreeChannelPassword", "OnCheckNoDouble"};
    const std::set<std::string> alertMethods = {"Create", "OnClose", "OnMoveMastersChannel"};
    int commands = 0;
    for (const char* window : {"MainWindow", "MastersChannelAlert", "MakeRoom"}) {
        for (const XmlCommand& command : Descriptor(window)->GetProperty()->m_commands) {
            SCOPED_TRACE(std::string(window) + " -> " + command.name.str());
            ++commands;
            EXPECT_FALSE(command.action.IsEmpty());
            EXPECT_FALSE(command.method.IsEmpty());
            // A target passes if it is a direct child name of the window, or a dotted name to
            // which the ID generator has given a nonzero ID; FindID yields 0 for names it has
            // never seen.
            bool child = ChildNames(window).count(command.name.str()) == 1;
            bool fullName = XmlIDGenerator::GetInstance()->FindID(command.name) != 0;
            EXPECT_TRUE(child || fullName);
            // MainWindow's commands get only the general checks; the module's two windows must
            // also route every command to their own custom window class.
            if (std::string(window) == "MakeRoom") {
                EXPECT_EQ(command.action, "ContainerMakeRoomBox");
                EXPECT_EQ(makeRoomMethods.count(command.method.str()), 1u);
            }
            if (std::string(window) == "MastersChannelAlert") {
                EXPECT_EQ(command.action, "ContainerMastersChannelAlert");
                EXPECT_EQ(alertMethods.count(command.method.str()), 1u);
            }
        }
    }
    // Requiring more than six commands keeps the loop from passing when the windows have empty
    // command lists.
    EXPECT_GT(commands, 6);
}

TEST_F(SampleSkin, MenusAreRegisteredWithNumberedItems) {
    // GetMenu returns null for an unregistered name, which ASSERT_TRUE catches before main is
    // used.
    XmlMenuSystem::MenuPtr main = XmlMenuSystem::GetInstance()->GetMenu("Main");
    ASSERT_TRUE(main);
    EXPECT_TRUE(XmlMenuSystem::GetInstance()->GetMenu("UserList"));
    // FindChild steps one menu level by short name; Main must have a File item for this line to
    // reach Exit.
    CZelPtr<XmlMenuDescriptor> exit = main->FindChild("File")->FindChild("Exit");
    ASSERT_TRUE(exit);
    // Menu items draw on the generator's ID space: the item's ID must equal the one registered for
    // its dotted path.
    EXPECT_EQ(exit->GetID(), XmlIDGenerator::GetInstance()->FindID("Main.File.Exit"));
}

}  // namespace

// Fixture for the make-room dialog: a fresh framework with a make-room skin
// loaded from text, the dialog made as an element instance by the host's
// custom window factory (as the host's UI system makes it), its skin's
// commands delivered to its methods by name, the stand-ins of
// MakeRoomTestHost.h, a registry file of its own and a hand-set clock.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "controls/CZelCheckBox.h"
#include "controls/CZelComboBox.h"
#include "host/HostCustomWndFactory.h"
#include "lobby/ContainerMakeRoomBox.h"
#include "lobby/tests/MakeRoomTestHost.h"
#include "platform/WindowSystem.h"
#include "xmlui/XmlStringTSystem.h"
#include "xmlui/tests/XmlWndFixture.h"

namespace make_room_test {

// The dialog with its end result in view.
class ObservedMakeRoomBox : public ContainerMakeRoomBox {
public:
    // IDOK once the make-room step closed the dialog; -1 while it is open.
    int EndResult() const { return m_nModalResult; }
};

constexpr LONG kServerSerial = 3;
constexpr LONG kChannelSerial = 7;
constexpr const char* kDirectInput = "(type a title)";

struct SkinOptions {
    // Like the sample skin's: the direct-input item last.
    std::vector<std::string> titles = {"Friday game", "Beginners welcome", "Manners only",
                                       "IDS_DIRECT_INPUT_ROOMTITLE"};
    bool controls = true;  // false: the dialog has no controls at all
};

inline std::string Items(const std::vector<std::string>& texts) {
    std::string items;
    for (const std::string& text : texts) items += "<ITEM text=\"" + text + "\"/>";
    return items;
}

inline std::string MakeRoomSkin(const SkinOptions& options) {
    std::string skin = R"(
<CONTAINER name="MakeRoomBox" type="CTRL_TYPE_DIALOG" customwnd="ContainerMakeRoomBox" style="WS_POPUP | WS_VISIBLE">
    <COORD x="0" y="0" cx="320" cy="270"/>
    <COMMAND msg="WM_COMMAND" notify="CBN_SELCHANGE" name="cboRoomTitle" method="OnSelChangeRoomTitle"/>
    <COMMAND msg="WM_COMMAND" notify="CBN_SELCHANGE" name="cboRoomTitleReadOnly" method="OnSelChangeRoomTitle"/>
    <COMMAND msg="WM_COMMAND" notify="CBN_SELCHANGE" name="cboLimitMoney" method="OnSelChangeLimitMoney"/>
    <COMMAND msg="WM_COMMAND" notify="CBN_SELCHANGE" name="cboBbingMoney" method="OnSelChangeBBingMoney"/>
    <COMMAND msg="WM_COMMAND" notify="BN_CLICKED" name="chkNoDouble" method="OnCheckNoDouble"/>
    <COMMAND msg="WM_COMMAND" notify="BN_CLICKED" name="btnOK" method="OnMakeRoom"/>)";
    if (options.controls) {
        skin += R"(
    <CONTROL name="cboRoomTitle" type="CTRL_TYPE_COMBOBOX" style="WS_CHILD | WS_TABSTOP | CBS_DROPDOWN">
        <COORD x="100" y="38" cx="200" cy="160"/>)" +
                Items(options.titles) + R"(
    </CONTROL>
    <CONTROL name="cboRoomTitleReadOnly" type="CTRL_TYPE_COMBOBOX" style="WS_CHILD | WS_TABSTOP | CBS_DROPDOWNLIST">
        <COORD x="100" y="38" cx="200" cy="160"/>
        <ITEM text="Fixed title"/>
    </CONTROL>
    <CONTROL name="cboUserCount" type="CTRL_TYPE_COMBOBOX" style="WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST">
        <COORD x="100" y="68" cx="200" cy="120"/>
        <ITEM text="5" data="5"/><ITEM text="4" data="4"/><ITEM text="2" data="2"/>
    </CONTROL>
    <CONTROL name="cboLimitMoney" type="CTRL_TYPE_COMBOBOX" style="WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST">
        <COORD x="100" y="98" cx="200" cy="200"/>
    </CONTROL>
    <CONTROL name="cboBbingMoney" type="CTRL_TYPE_COMBOBOX" style="WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST">
        <COORD x="100" y="128" cx="200" cy="200"/>
    </CONTROL>
    <CONTROL name="cboOption" type="CTRL_TYPE_COMBOBOX" style="WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST">
        <COORD x="100" y="158" cx="200" cy="120"/>
    </CONTROL>
    <CONTROL name="cboBettingOption" type="CTRL_TYPE_COMBOBOX" style="WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST">
        <COORD x="100" y="188" cx="200" cy="120"/>
    </CONTROL>
    <CONTROL name="chkNoDouble" type="CTRL_TYPE_CHECK" caption="Premium host" style="WS_CHILD | WS_VISIBLE">
        <COORD x="16" y="218" cx="140" cy="18"/>
    </CONTROL>
    <CONTROL name="btnOK" type="CTRL_TYPE_BUTTON" caption="OK" style="WS_CHILD | WS_VISIBLE">
        <COORD x="166" y="230" cx="68" cy="24"/>
    </CONTROL>)";
    }
    return skin + "\n</CONTAINER>";
}

class MakeRoomBoxFixture : public XmlWndFixture {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/makeroom-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_directory = pattern;
        setenv("TETRAD_REGISTRY", (m_directory + "/registry").c_str(), 1);
        Host() = MakeRoomHostState();
        lobby_test::LobbyHostState::Bind(&Host());
        Host().channelInfo.Child("SSN")->SetNumber(kServerSerial);
        Host().channelInfo.Child("CSN")->SetNumber(kChannelSerial);
        XmlWndFixture::SetUp();
        m_lobby = std::make_unique<InProcessLobby>();
        RegisterMakeRoomHost(*m_lobby);
        m_lobby->Register<ObservedMakeRoomBox>();
        m_lobby->Open();
        m_customWnds = std::make_unique<HostCustomWndFactory>(*ActionFactory::GetInstance());
        XmlUIFactory::GetInstance()->SetCustomWndFactory(m_customWnds.get());
        // The host's command handler: the skin's command calls the method
        // of the dialog that fired it.
        m_handler.onExecute = [](const XmlCommand& command, CWnd* window) {
            if (auto* dialog = dynamic_cast<ContainerMakeRoomBox*>(window))
                dialog->Invoke(command.method, nullptr, nullptr);
        };
        XmlStringTSystem::GetInstance()->SetString("IDS_DIRECT_INPUT_ROOMTITLE", kDirectInput);
        SetTick(1000);
    }
    void TearDown() override {
        XmlWndFixture::TearDown();
        m_customWnds.reset();
        m_lobby.reset();
        WindowSystem::Get().Clock().UseRealTime();
        lobby_test::LobbyHostState::Bind(nullptr);
        Host() = MakeRoomHostState();
        unsetenv("TETRAD_REGISTRY");
        std::filesystem::remove_all(m_directory);
    }

    static void SetTick(ULONGLONG tick) { WindowSystem::Get().Clock().UseManualTime(tick); }

    // Loads the skin and opens the dialog (modeless); null when it fails.
    ObservedMakeRoomBox* Open(const SkinOptions& options = SkinOptions()) {
        if (!m_loaded) {
            LoadGui(MakeRoomSkin(options));
            m_loaded = true;
        }
        XmlWnd* window = Make("MakeRoomBox");
        return window != nullptr ? dynamic_cast<ObservedMakeRoomBox*>(window) : nullptr;
    }

    // Picks an item as the user would: the box notifies its dialog.
    static void Pick(CZelComboBox* box, int index) {
        ASSERT_NE(box, nullptr);
        box->PickItem(index);
    }
    static std::vector<std::string> Texts(const CZelComboBox* box) {
        std::vector<std::string> texts;
        for (int i = 0; box != nullptr && i < box->GetCount(); ++i) texts.push_back(box->GetLBText(i).str());
        return texts;
    }
    static std::string WindowText(const CWnd* window) {
        CString text;
        window->GetWindowText(text);
        return text.str();
    }

    std::unique_ptr<InProcessLobby> m_lobby;
    std::unique_ptr<HostCustomWndFactory> m_customWnds;
    std::string m_directory;
    bool m_loaded = false;
};

}  // namespace make_room_test

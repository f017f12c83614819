// The host's side of the click statistics: the fingerprint of the own user
// information, the item button element, the per-user registry values, and
// the module's element running against the host's elements and registry.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/lobby/tests/LobbyTestHost.h"
#include "lobby/ContainerClickStat.h"
#include "lobby/UserRegistryKey.h"
#include "net/testing/TestHttpServer.h"
#include "platform/WinReg.h"
#include "xmlui/XmlConfigSystem.h"
#include "xmlui/XmlStringTSystem.h"

namespace lobby_test {
namespace {

// The small lobby with a fingerprint and an item bar for the signed-in user.
std::string ClickLobby() {
    // Replacing the first <ME id="me"> tag adds the fingerprint and the item bar and keeps the
    // rest of kSmallLobby. btnGameItem1 has no active attribute, and the button test reads it as
    // 0.
    std::string text = kSmallLobby;
    const std::string me = R"(<ME id="me">)";
    text.replace(text.find(me), me.size(),
                 R"(<ME id="me" fingerprint="1768435200|A1B2">
    <ITEMBUTTON name="btnGameItem0" active="1"/>
    <ITEMBUTTON name="btnGameItem1"/>)");
    return text;
}

class ClickStatHostTest : public LobbyTestHost {
protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX suffix in place, so pattern then names the new directory.
        char pattern[] = "/tmp/clickstat-host-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_directory = pattern;
        // The variable is set before the host's own setup and cleared only after its teardown, so
        // the host runs with one value throughout.
        setenv("TETRAD_REGISTRY", (m_directory + "/registry").c_str(), 1);
        LobbyTestHost::SetUp();
        // The module's element is registered with the factory before the host elements are entered
        // and the lobby is loaded, so the tests can call it by name like the host's own elements.
        RegisterElementClass<ContainerClickStat>(*ActionFactory::GetInstance());
        m_host->EnterHostElements();
        LoadLobby(ClickLobby());
    }
    void TearDown() override {
        // The directory is removed only after the host is torn down.
        LobbyTestHost::TearDown();
        unsetenv("TETRAD_REGISTRY");
        std::filesystem::remove_all(m_directory);
    }

    // The registry value of user 7 (the signed-in user), or "(none)".
    static std::string UserValue(const char* name) {
        // User 7 is the signed-in user of this lobby. A missing key and a missing value both read
        // as "(none)", while a value written empty reads as "".
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Tamarin\\Veldt\\Users\\7", 0, KEY_READ, &key) !=
            ERROR_SUCCESS)
            return "(none)";
        char text[128] = {};
        DWORD size = sizeof text;
        LONG status = RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size);
        RegCloseKey(key);
        return status == ERROR_SUCCESS ? text : "(none)";
    }

    std::string m_directory;
};

TEST_F(ClickStatHostTest, MyInfoCarriesSerialAndFingerPrint) {
    CZelVariant out;
    // GetMyInfo answers 1 and gives the record's address as the pointer payload of out.
    ASSERT_EQ(Call("ContainerUserInfo", "GetMyInfo", nullptr, &out), 1);
    auto* info = reinterpret_cast<CZelVariant*>(out.GetPtr());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Child("USN")->GetLong(), 7);
    EXPECT_STREQ(info->Child("sFingerPrint")->GetString(), "1768435200|A1B2");

    // Reloading without the attribute makes the fingerprint read as an empty string.
    LoadLobby();  // a lobby file without a fingerprint
    CZelVariant plain;
    ASSERT_EQ(Call("ContainerUserInfo", "GetMyInfo", nullptr, &plain), 1);
    EXPECT_STREQ(reinterpret_cast<CZelVariant*>(plain.GetPtr())->Child("sFingerPrint")->GetString(), "");
}

TEST_F(ClickStatHostTest, LobbyFileRejectsBadItemButtons) {
    for (const char* button : {R"(<ITEMBUTTON name="btnGameItem0"/><ITEMBUTTON name="btnGameItem0"/>)",
                               R"(<ITEMBUTTON active="1"/>)", R"(<ITEMBUTTON name="b" on="1"/>)",
                               R"(<ITEMBUTTON name="b" active="2"/>)"}) {
        std::string text = kSmallLobby;
        // Replacing zero characters inserts the markup before the first <FRIEND. The cases are a
        // duplicate name, a missing name, an unknown attribute and active="2".
        text.replace(text.find("<FRIEND"), 0, button);
        // Each case loads into its own model, so the host's lobby is untouched.
        LobbyModel model;
        std::string error;
        EXPECT_FALSE(LobbyFile::LoadText(text.data(), text.size(), "lobby", model, error)) << button;
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(ClickStatHostTest, ItemButtonsAnswerNameAndActivity) {
    struct Case {
        const char* name;  // null: no child
        LONG result;
        LONG active;
    } cases[] = {{"btnGameItem0", 0, 1}, {"btnGameItem1", 0, 0}, {"btngameitem0", E_FAIL, -1},
                 {"btnGameItem2", E_FAIL, -1}, {nullptr, E_FAIL, -1}};
    // Names match case-sensitively. An unknown or missing name fails and leaves out without
    // "active".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name != nullptr ? c.name : "(no name)");
        CZelVariant in, out;
        if (c.name != nullptr) in.Child("name")->SetString(c.name);
        EXPECT_EQ(Call("ContainerGameItemButton", "IsActive", &in, &out), c.result);
        if (c.result != 0) {
            EXPECT_FALSE(out.HasChild("active"));
            continue;
        }
        EXPECT_STREQ(out.Child("name")->GetString(), c.name);
        EXPECT_EQ(out.Child("active")->GetLong(), c.active);
    }
    // Without a lobby, even a known button fails.
    m_scope.reset();
    CZelVariant in, out;
    in.Child("name")->SetString("btnGameItem0");
    EXPECT_EQ(Call("ContainerGameItemButton", "IsActive", &in, &out), E_FAIL);
}

TEST_F(ClickStatHostTest, SetUserValueWritesUnderTheUsersKey) {
    CZelVariant in;
    in.Child("name")->SetString("ClickStat");
    in.Child("value")->SetString("TRUE");
    EXPECT_EQ(Call("ContainerRegistryInfo", "SetUserValue", &in), 0);
    EXPECT_EQ(UserValue("ClickStat"), "TRUE");
    // UserRegistryKey gives the same key that UserValue opens.
    EXPECT_EQ(UserRegistryKey(7), "Software\\Tamarin\\Veldt\\Users\\7");

    CZelVariant noValue;
    noValue.Child("name")->SetString("Other");
    // A missing value is written as an empty string.
    EXPECT_EQ(Call("ContainerRegistryInfo", "SetUserValue", &noValue), 0);
    EXPECT_EQ(UserValue("Other"), "");

    CZelVariant noName;
    noName.Child("value")->SetString("x");
    EXPECT_EQ(Call("ContainerRegistryInfo", "SetUserValue", &noName), E_FAIL);
    CZelVariant emptyName;
    emptyName.Child("name")->SetString("");
    EXPECT_EQ(Call("ContainerRegistryInfo", "SetUserValue", &emptyName), E_FAIL);
    // No input at all fails, just as a missing name does.
    EXPECT_EQ(Call("ContainerRegistryInfo", "SetUserValue"), E_FAIL);
    m_scope.reset();  // no lobby, no signed-in user
    EXPECT_EQ(Call("ContainerRegistryInfo", "SetUserValue", &in), E_FAIL);
}

// The module's element against the host's elements: the masters and silgam
// channel, the item bar, the membership, the level, and the mark that the
// host writes and the element reads back.
TEST_F(ClickStatHostTest, ModuleElementUploadsOnceThroughTheHost) {
    // The sample skin names the portal's page and samples one user in ten.
    EXPECT_EQ(XmlConfigSystem::GetInstance()->GetConfigInfo(ContainerClickStat::kStatUrlKey),
              ContainerClickStat::kDefaultStatUrl);
    EXPECT_EQ(XmlStringTSystem::GetInstance()->GetString("IDS_FORMAT_CLICK_KEI"),
              "1,20260101000000,20270101000000,10");
    TestHttpServer server({"HTTP/1.0 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"},
                          TestHttpServer::Gate::kOpen);
    ASSERT_NE(server.Port(), 0);
    XmlConfigSystem::GetInstance()->SetConfigInfo(ContainerClickStat::kStatUrlKey, server.Url("/stat").c_str());
    // The test server's URL replaces the configured statistics page, and the last field of the
    // click format is changed from 10 to 7.
    XmlStringTSystem::GetInstance()->SetString("IDS_FORMAT_CLICK_KEI", "1,20260101000000,20270101000000,7");

    ASSERT_TRUE(Model().SelectChannel(2));  // masters and silgam
    // Three clicks are recorded before SendStat: the entry-money button, the item button named in
    // the input, and make-room.
    EXPECT_EQ(Call("ContainerClickStat", "OnClickEntryMoney2"), 0);
    CZelVariant button;
    button.Child("name")->SetString("btnGameItem0");
    EXPECT_EQ(Call("ContainerClickStat", "OnClickGameItems", &button), 0);
    EXPECT_EQ(Call("ContainerClickStat", "OnClickMakeRoom"), 0);
    EXPECT_EQ(Call("ContainerClickStat", "SendStat"), 0);

    std::string counters;
    // Of the 80 counters, only the three set by the clicks above read 1.
    for (int code = 1; code <= 80; ++code) counters += code == 2 || code == 55 || code == 66 ? "|1" : "|0";
    // The forms are posted by the element's upload thread.
    ASSERT_TRUE(server.WaitForRequests(1));
    ASSERT_EQ(server.Bodies().size(), 1u);
    // 22 and 2 are the server and channel serials of channel 2, 7 is the user serial, VE the
    // membership code and 12 the level, as HostLobbyElementsTest reads them from the same small
    // lobby.
    EXPECT_EQ(server.Bodies()[0], "strinfo=22|7|VE|2|12" + counters);
    EXPECT_EQ(UserValue("ClickStat"), "TRUE");  // IDS_CLICK_REGISTRY of the sample skin

    // Once the ClickStat mark is written, a further round posts nothing.
    EXPECT_EQ(Call("ContainerClickStat", "OnClickMakeRoom"), 0);
    EXPECT_EQ(Call("ContainerClickStat", "SendStat"), 0);
    EXPECT_EQ(server.Bodies().size(), 1u);
}

// tetrad-host reaches the module's element by name.
TEST_F(ClickStatHostTest, HostProgramCallsTheModulesElement) {
    // The program path is quoted for the shell and stderr is merged into the pipe, so the messages
    // of a failing run appear in the assertion output.
    std::string command = std::string("'") + TETRAD_HOST_PROGRAM + "' call ContainerClickStat OnClickMakeRoom 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    // Reads until fread returns 0, so output holds the whole of the program's output.
    for (size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, read);
    EXPECT_EQ(pclose(pipe), 0) << output;
    EXPECT_EQ(output, "{\"result\":0,\"out\":{\"type\":\"empty\"}}\n");
}

}  // namespace
}  // namespace lobby_test

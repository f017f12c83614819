// What the host's lobby does when the alert moves the user to the masters
// channel: the link code is read back, the channel is left and the room
// forgotten, and the user menu request moves the user.
#include <gtest/gtest.h>

#include <string>

#include "host/lobby/MastersLinkCode.h"
#include "host/lobby/tests/LobbyTestHost.h"

namespace lobby_test {
namespace {

class MastersLinkHostTest : public LobbyTestHost {
protected:
    void SetUp() override {
        LobbyTestHost::SetUp();
        LoadLobby();
    }
    static LONG Request(LONG type, const char* value) {
        CZelVariant in;
        in.Child("type")->SetNumber(type);
        in.Child("value")->SetString(value);
        in.Child("msg")->SetString("");
        return Call("ContainerAgent_UserMenu", "Request", &in);
    }
    static LONG SetChannel(CZelVariant& channel) { return Call("ContainerNetworkInfo", "SetCHSInfo", &channel); }
};

TEST(MastersLinkCodeParseTest, ReadsTheServerSerialOfWellFormedCodesOnly) {
    const struct {
        const char* code;
        bool ok;
        LONG serial;
    } cases[] = {
        {"#cGGAAFH/0/0", true, 5},       {"#cGGABlH/0/0", true, 101}, {"#cGGBAAAH/0/0", true, 262144},
        {"#cGGA//H/0/0", true, 4095},    {"#cGGH/0/0", false, 0},     {"#cGGAAFX/0/0", false, 0},
        {"#cGGA*FH/0/0", false, 0},      {"#cGGAAFH/0/1", false, 0},  {"cGGAAFH/0/0", false, 0},
        {"#cGGCAAAAAH/0/0", false, 0},   {"", false, 0},
    };
    for (const auto& c : cases) {
        LONG serial = -1;
        EXPECT_EQ(ParseMastersLinkCode(c.code, serial), c.ok) << c.code;
        if (c.ok) {
            EXPECT_EQ(serial, c.serial) << c.code;
        }
    }
    LONG untouched = 0;
    EXPECT_FALSE(ParseMastersLinkCode(nullptr, untouched));
}

TEST_F(MastersLinkHostTest, LeavingTheChannelAndTheRoom) {
    CZelVariant leave;
    leave.Child("SSN")->SetNumber(-1);
    leave.Child("CSN")->SetPtr(0xFFFFFFFFu);
    leave.Child("GCIID")->SetPtr(0xFFFFFFFFu);
    EXPECT_EQ(SetChannel(leave), 0);
    EXPECT_EQ(Model().CurrentChannel(), nullptr);
    CZelVariant none;
    EXPECT_EQ(Call("ContainerNetworkInfo", "GetCHSInfo", nullptr, &none), 0) << "no current channel";

    CZelVariant room;
    room.Child("GRIID")->SetPtr(0xFFFFFFFFu);
    EXPECT_EQ(Call("ContainerNetworkInfo", "SetGLSInfo", &room), 0);
    CZelVariant info;
    EXPECT_EQ(Call("ContainerNetworkInfo", "GetGLSInfo", nullptr, &info), 0);
    EXPECT_EQ(info.Child("GRIID")->GetPtr(), 0xFFFFFFFFu);

    // A channel's serial selects it; an unknown one changes nothing.
    CZelVariant second;
    second.Child("CSN")->SetNumber(2);
    EXPECT_EQ(SetChannel(second), 0);
    ASSERT_NE(Model().CurrentChannel(), nullptr);
    EXPECT_EQ(Model().CurrentChannel()->serial, 2);
    CZelVariant unknown;
    unknown.Child("CSN")->SetNumber(99);
    EXPECT_EQ(SetChannel(unknown), E_INVALIDARG);
    CZelVariant empty;
    EXPECT_EQ(SetChannel(empty), E_INVALIDARG);
    EXPECT_EQ(Model().CurrentChannel()->serial, 2);
}

TEST_F(MastersLinkHostTest, LinkRequestMovesTheUserToTheMastersChannel) {
    CZelVariant leave;
    leave.Child("CSN")->SetPtr(0xFFFFFFFFu);
    ASSERT_EQ(SetChannel(leave), 0);
    // The small lobby's masters channel is channel 2 on server 22 ("W").
    EXPECT_EQ(Request(25, "#cGGAAWH/0/0"), 0);
    ASSERT_NE(Model().CurrentChannel(), nullptr);
    EXPECT_EQ(Model().CurrentChannel()->serial, 2);
    // A server without a masters channel of its own: the lobby's first one.
    ASSERT_TRUE(Model().SelectChannel(1));
    EXPECT_EQ(Request(25, "#cGGAALH/0/0"), 0);
    EXPECT_EQ(Model().CurrentChannel()->serial, 2);

    ASSERT_EQ(Model().UserMenuRequests().size(), 2u);
    EXPECT_EQ(Model().UserMenuRequests()[0].type, 25);
    EXPECT_EQ(Model().UserMenuRequests()[0].value.str(), "#cGGAAWH/0/0");
}

TEST_F(MastersLinkHostTest, OtherRequestsAreRecordedAndChangeNothing) {
    EXPECT_EQ(Request(24, "#cGGAAWH/0/0"), E_INVALIDARG);
    EXPECT_EQ(Request(25, "not a code"), E_INVALIDARG);
    EXPECT_EQ(Call("ContainerAgent_UserMenu", "Request", nullptr), E_INVALIDARG);
    EXPECT_EQ(Model().CurrentChannel()->serial, 1);
    EXPECT_EQ(Model().UserMenuRequests().size(), 3u);

    m_scope.reset();  // a host without a lobby
    EXPECT_EQ(Request(25, "#cGGAAWH/0/0"), E_FAIL);
}

}  // namespace
}  // namespace lobby_test

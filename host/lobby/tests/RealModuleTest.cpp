// The host's lobby over the real TetradExt module: the module is loaded once
// for the suite (a module that has converted text on a thread cannot be
// loaded again into the same process), the sample lobby is active, and the
// room list control, the room panel and the cards go through calls by name
// into the module and back into the host's lobby elements.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/lobby/ProfileCards.h"
#include "host/lobby/RoomInfoPanel.h"
#include "host/lobby/RoomListControl.h"
#include "host/lobby/tests/LobbyTestHost.h"

namespace lobby_test {
namespace {

struct RealModuleHost {
    std::unique_ptr<HostServices> services;
    std::unique_ptr<LobbyModel> model;
    std::unique_ptr<LobbyModel::Scope> scope;
    std::unique_ptr<ModuleHost> host;
    std::string error;
};

class RealModuleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ActionFactory::Release();
        s_host = new RealModuleHost;
        ActionFactory& factory = *ActionFactory::GetInstance();
        s_host->services = std::make_unique<HostServices>(factory);
        if (s_host->services->LoadResources(kResources, HostServices::kMainFile) == 0) {
            s_host->error = "the sample resources did not load";
            return;
        }
        RegisterHostLobbyElements(factory);
        s_host->model = std::make_unique<LobbyModel>();
        if (!LobbyFile::Load(kResources + "/lobby.xml", *s_host->model, s_host->error)) return;
        s_host->scope = std::make_unique<LobbyModel::Scope>(*s_host->model);
        s_host->host = std::make_unique<ModuleHost>();
        s_host->host->EnterHostElements();
        if (!s_host->host->LoadModuleFolder(TETRAD_MODULE_DIR, s_host->error)) return;
        s_host->host->InitializeModules();
    }
    // Modules unload before the lobby and the framework they were handed.
    static void TearDownTestSuite() {
        s_host->host.reset();
        s_host->scope.reset();
        s_host->model.reset();
        s_host->services.reset();
        delete s_host;
        s_host = nullptr;
        ActionFactory::Release();
    }
    void SetUp() override {
        ASSERT_TRUE(s_host->error.empty()) << s_host->error;
        ASSERT_TRUE(Model().SelectChannel(1));
    }
    static LobbyModel& Model() { return *s_host->model; }

    static RealModuleHost* s_host;
};

RealModuleHost* RealModuleTest::s_host = nullptr;

TEST_F(RealModuleTest, RoomListThroughTheModule) {
    RoomListControl control(Model());
    ASSERT_EQ(control.Fill(), Model().ChannelRooms().size()) << "every room of the channel has a row";
    EXPECT_TRUE(control.Failed().empty());
    const RoomListControl::Row& first = control.Rows().front();
    EXPECT_EQ(first.itemKey, Model().LastRoomId());
    // The last room carries the last-room mark (right margin, -8).
    CZelVariant cells = first.cells;
    bool lastRoomMark = false;
    for (LONG i = 0; cells.HasChild(std::to_string(i).c_str()); ++i)
        lastRoomMark |= cells.Child(i)->Child("HAlignValue")->GetLong() == -8;
    EXPECT_TRUE(lastRoomMark);

    ASSERT_TRUE(control.Sort(5, 1));
    EXPECT_EQ(control.Rows().front().itemKey, Model().LastRoomId());
    EXPECT_EQ(control.Rows().size(), Model().ChannelRooms().size());
}

TEST_F(RealModuleTest, PanelAndCardsThroughTheModule) {
    RoomRecord* lastRoom = Model().LastRoom();
    ASSERT_NE(lastRoom, nullptr);
    std::vector<RoomInfoPanel::Piece> pieces = RoomInfoPanel::Describe(*lastRoom);
    ASSERT_FALSE(pieces.empty());
    for (RoomInfoPanel::Piece& piece : pieces) {
        EXPECT_EQ(piece.result, 0) << piece.method;
        if (std::string(piece.method) == "GetOldRoomEntryMoney") {
            EXPECT_EQ(piece.out.GetType(), VT_I8);
            EXPECT_EQ(piece.out.GetInt64(), 50000000);  // 5000만, read back from the host's text
        }
    }

    ProfileCards::Card own = ProfileCards::UserCard(*Model().Me());
    ASSERT_EQ(own.result, 0);
    EXPECT_EQ(own.format.Child("3")->Child("type")->GetString(), std::string("LINKIMAGE"));
    ProfileCards::Card game = ProfileCards::GameCard(*Model().Me());
    ASSERT_EQ(game.result, 0);
    EXPECT_EQ(Utf8ToAnsi("1억5000만원"), game.format.Child("1")->Child("text")->GetString());
}

}  // namespace
}  // namespace lobby_test

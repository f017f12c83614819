// The make-room dialog of the sample skin, made by the host's UI system
// through its custom window factory, against the host's own lobby
// elements: the lists are the channel's, OK hands the room to the game
// server information, and the choices and the title come back in the next
// dialog through the client values.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "controls/CZelCheckBox.h"
#include "controls/CZelComboBox.h"
#include "host/HostCustomWndFactory.h"
#include "host/lobby/tests/LobbyTestHost.h"
#include "platform/CWinThread.h"
#include "platform/WindowSystem.h"
#include "lobby/ContainerMakeRoomBox.h"
#include "lobby/MakeRoomOptionText.h"
#include "lobby/RoomTitleText.h"
#include "xmlui/XmlStringTSystem.h"
#include "xmlui/XmlUISystem.h"

namespace lobby_test {
namespace {

class MakeRoomDialogHostTest : public LobbyTestHost {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/makeroom-host-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_directory = pattern;
        setenv("TETRAD_REGISTRY", (m_directory + "/registry").c_str(), 1);
        LobbyTestHost::SetUp();
        // The dialog's element, compiled into this program, joins the
        // directory the host's elements are in.
        RegisterElementClass<ContainerMakeRoomBox>(*ActionFactory::GetInstance());
        m_host = std::make_unique<ModuleHost>();
        m_host->EnterHostElements();
        LoadLobby();
    }
    void TearDown() override {
        WindowSystem::Get().Clock().UseRealTime();
        for (HWND window : m_opened)
            if (::IsWindow(window)) ::DestroyWindow(window);
        LobbyTestHost::TearDown();
        unsetenv("TETRAD_REGISTRY");
        std::filesystem::remove_all(m_directory);
    }

    ContainerMakeRoomBox* Open() {
        XmlWnd* window = XmlUISystem::GetInstance()->CreateWindow("MakeRoom", nullptr, nullptr);
        if (window == nullptr) return nullptr;
        m_opened.push_back(window->GetXmlHwnd());
        return dynamic_cast<ContainerMakeRoomBox*>(window);
    }
    static std::vector<std::string> Texts(const CZelComboBox* box) {
        std::vector<std::string> texts;
        for (int i = 0; box != nullptr && i < box->GetCount(); ++i)
            texts.push_back(AnsiToUtf8(box->GetLBText(i).str()));
        return texts;
    }

    std::string m_directory;
    std::vector<HWND> m_opened;
};

TEST_F(MakeRoomDialogHostTest, ARoomMadeInTheSampleDialogReachesTheHostAndItsChoicesComeBack) {
    ContainerMakeRoomBox* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetServerSerial(), 11);
    EXPECT_EQ(dialog->GetChannelSerial(), 1);
    EXPECT_EQ(Texts(dialog->LimitMoneyBox()), (std::vector<std::string>{"제한 없음", "10만", "500만", "1억"}));
    EXPECT_EQ(dialog->LimitMoneyBox()->GetItemColor(3), ContainerMakeRoomBox::kUnaffordableColor);
    EXPECT_EQ(Texts(dialog->BettingMoneyBox()), (std::vector<std::string>{"100", "1천", "1만"}));
    EXPECT_EQ(dialog->BettingRuleBox()->GetCurSel(), 2);  // the channel's default betting rule
    // A premium-host channel, and the user lacks the item.
    ASSERT_NE(dialog->PremiumHostCheck(), nullptr);
    EXPECT_EQ(dialog->PremiumHostCheck()->GetCheck(), BST_UNCHECKED);

    dialog->LimitMoneyBox()->PickItem(2);
    dialog->BettingMoneyBox()->PickItem(1);
    dialog->OptionBox()->PickItem(1);
    dialog->TitleBox()->SetWindowText("Friday game");
    // OK through the skin: the host's command handler calls the element.
    dialog->FindChild("btnOK")->GetWnd()->SendMessage(BM_CLICK, 0, 0);

    const char* option = "GM=0|AM=1|LEM=2|ABM=1|FBR=2|PH=0|";
    CZelVariant& server = Model().GameServerInfo();
    EXPECT_STREQ(server.Child("ROOMTITLE")->GetString(), "Friday game");
    EXPECT_STREQ(server.Child("USERCOUNT")->GetString(), "5");
    EXPECT_STREQ(server.Child("GAMEOPTION")->GetString(), option);
    CString saved;
    ASSERT_TRUE(ReadSavedChoices(11, 1, saved));
    EXPECT_EQ(saved.str(), option);
    dialog->DestroyWindow();

    ContainerMakeRoomBox* again = Open();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->HasSavedChoices());
    EXPECT_EQ(again->LimitMoneyBox()->GetCurSel(), 2);
    EXPECT_EQ(again->BettingMoneyBox()->GetCurSel(), 1);
    EXPECT_EQ(again->OptionBox()->GetCurSel(), 1);
    EXPECT_EQ(again->BettingRuleBox()->GetCurSel(), 2);
    // The favourite title is not one of the skin's: it comes first.
    EXPECT_EQ(again->TitleBox()->GetCurSel(), 0);
    EXPECT_EQ(again->TitleBox()->GetLBText(0).str(), "Friday game");
}

// The title box of the sample dialog is closed as high as its font's field;
// its edit field fills that field, left of the arrow button, less the five
// pixels the dialog takes off.
TEST_F(MakeRoomDialogHostTest, TheTitleEditFieldFillsTheClosedTitleBox) {
    ContainerMakeRoomBox* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    CZelComboBox* title = dialog->TitleBox();
    ASSERT_NE(title, nullptr);
    ASSERT_NE(title->GetEditCtrl(), nullptr);
    RECT box{};
    RECT field{};
    title->GetWindowRect(&box);
    title->GetEditCtrl()->GetWindowRect(&field);
    const int height = box.bottom - box.top;
    EXPECT_EQ(height, title->GetItemHeight(-1) + 2 * CZelComboBox::kFieldEdge);
    EXPECT_EQ(field.top, box.top);
    EXPECT_EQ(field.bottom - field.top, height);
    EXPECT_EQ(field.left, box.left);
    EXPECT_EQ(field.right - field.left, (box.right - box.left) - height - 5);
}

// Without a favourite title the dialog starts on one of the skin's titles,
// whichever the clock gives; the direct-input item is no title and must
// never be the one it starts on.
TEST_F(MakeRoomDialogHostTest, AFreshDialogNeverStartsOnTheDirectInputItem) {
    const std::string directInput = XmlStringTSystem::GetInstance()->GetString("IDS_DIRECT_INPUT_ROOMTITLE").str();
    ASSERT_NE(directInput, "IDS_DIRECT_INPUT_ROOMTITLE");  // the sample string table has it
    for (ULONGLONG tick = 6000; tick < 6006; ++tick) {
        SCOPED_TRACE(tick);
        WindowSystem::Get().Clock().UseManualTime(tick);
        ContainerMakeRoomBox* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        CZelComboBox* title = dialog->TitleBox();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->FindStringExact(-1, directInput.c_str()), title->GetCount() - 1);
        ASSERT_GE(title->GetCurSel(), 0);
        CString text;
        title->GetWindowText(text);
        EXPECT_NE(text.str(), directInput);
        dialog->DestroyWindow();
    }
}

// The thread object while a modal dialog runs: at the first idle time of
// the dialog's loop it runs `step` on the dialog.
class StepOnModalIdle : public CWinThread {
public:
    using Step = std::function<void(ContainerMakeRoomBox&)>;

    explicit StepOnModalIdle(Step step) : m_step(std::move(step)) {
        ThreadRegistry& threads = WindowSystem::Get().Threads();
        m_previous = threads.ThreadObject(m_nThreadID);
        threads.SetThreadObject(m_nThreadID, this);
    }
    ~StepOnModalIdle() override { WindowSystem::Get().Threads().SetThreadObject(m_nThreadID, m_previous); }

    BOOL OnModalIdle(CWnd* modal, LONG /*count*/) override {
        auto* dialog = dynamic_cast<ContainerMakeRoomBox*>(modal);
        if (m_step && dialog != nullptr) {
            shown = dialog->IsWindowVisible() != FALSE;
            Step step = std::move(m_step);
            m_step = nullptr;
            step(*dialog);
        }
        return FALSE;
    }

    bool shown = false;

private:
    Step m_step;
    CWinThread* m_previous = nullptr;
};

TEST_F(MakeRoomDialogHostTest, TheModalDialogEndsWithOkOrCancelAndItsElementEndsWithIt) {
    struct Case {
        const char* what;
        StepOnModalIdle::Step step;
        INT_PTR result;
    };
    const Case cases[] = {
        {"OK button",
         [](ContainerMakeRoomBox& dialog) {
             dialog.TitleBox()->SetWindowText("Friday game");
             dialog.FindChild("btnOK")->GetWnd()->SendMessage(BM_CLICK, 0, 0);
         },
         IDOK},
        {"close", [](ContainerMakeRoomBox& dialog) { dialog.PostMessage(WM_CLOSE, 0, 0); }, IDCANCEL},
        {"Esc", [](ContainerMakeRoomBox& dialog) { dialog.SeatBox()->PostMessage(WM_KEYDOWN, VK_ESCAPE, 0); },
         IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StepOnModalIdle thread(c.step);
        INT_PTR result = INTPTR_MIN;
        // The element's window goes inside CreateWindow; the element is
        // bound to it, so it drops out of its factory there, while the UI
        // system still holds the object (AddressSanitizer sees a use after
        // free if the object goes before CreateWindow lets go of it).
        EXPECT_EQ(XmlUISystem::GetInstance()->CreateWindow("MakeRoom", nullptr, &result), nullptr);
        EXPECT_EQ(result, c.result);
        EXPECT_TRUE(thread.shown) << "the dialog is shown while its loop runs";
        EXPECT_TRUE(XmlUISystem::GetInstance()->GetWindows("MakeRoom").empty());
        EXPECT_EQ(m_services->CustomWnds().MadeCount(), 0u);
        ActionFactory::ElementListPtr instances =
            ActionFactory::GetInstance()->GetInstances(ContainerMakeRoomBox::kElementName);
        EXPECT_TRUE(!instances || instances->GetCount() == 0) << "the element ended with its window";
    }
    EXPECT_STREQ(Model().GameServerInfo().Child("ROOMTITLE")->GetString(), "Friday game");
}

}  // namespace
}  // namespace lobby_test

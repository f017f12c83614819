// The make-room dialog against stand-ins for the host: its methods without
// a window, the chained option lists, the initial title, the saved choices,
// the premium-host check and the make-room step with each way it stops.
#include <string>
#include <vector>

#include "lobby/MakeRoomOptionText.h"
#include "lobby/RoomTitleText.h"
#include "lobby/ServerRegistryKey.h"
#include "lobby/tests/MakeRoomBoxFixture.h"
#include "platform/WinReg.h"

namespace make_room_test {
namespace {

using Strings = std::vector<std::string>;

void SaveChoices(const char* text, DWORD type = REG_SZ) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, ServerRegistryKey(kServerSerial), 0, nullptr, 0, KEY_WRITE, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(key, SavedChoicesName(kChannelSerial), 0, type, reinterpret_cast<const BYTE*>(text),
                             static_cast<DWORD>(std::string(text).size() + 1)),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

using MakeRoomBoxTest = MakeRoomBoxFixture;

// A box built without a window must refuse each handler with E_ABORT, while FreeChannelPassword
// answers 1 either way. The empty host call log shows that the refusals come before any call to
// the host.
TEST_F(MakeRoomBoxTest, WithoutALiveWindowTheMethodsAbortAndFreeChannelPasswordAnswersOne) {
    ContainerMakeRoomBox box;
    for (const char* method : {"OnMakeRoom", "OnSelChangeRoomTitle", "OnSelChangeLimitMoney",
                               "onselchangebbingmoney", "OnCheckNoDouble"})
        EXPECT_EQ(box.Invoke(method, nullptr, nullptr), E_ABORT) << method;
    EXPECT_EQ(box.Invoke("FreeChannelPassword", nullptr, nullptr), 1);
    EXPECT_TRUE(Host().calls.empty());

    // A live dialog whose skin has no controls: the methods that need one
    // abort, and the make-room step stops at the empty title.
    SkinOptions bare;
    // With controls off, the dialog opens without the combo boxes and check that the handlers look
    // up, so each handler that needs one of them stops at the lookup.
    bare.controls = false;
    ObservedMakeRoomBox* dialog = Open(bare);
    ASSERT_NE(dialog, nullptr);
    for (const char* method : {"OnSelChangeRoomTitle", "OnSelChangeLimitMoney", "OnSelChangeBBingMoney",
                               "OnCheckNoDouble"})
        EXPECT_EQ(dialog->Invoke(method, nullptr, nullptr), E_ABORT) << method;
    EXPECT_EQ(dialog->Invoke("FreeChannelPassword", nullptr, nullptr), 1);
    // OnMakeRoom answers 0 rather than E_ABORT here: it gets as far as the title check, finds no
    // title, shows one message box and stops before SetGLSInfo. An EndResult of -1 is how these
    // tests tell that the dialog did not end.
    EXPECT_EQ(dialog->Invoke("OnMakeRoom", nullptr, nullptr), 0);
    EXPECT_EQ(Host().CountOf("MessageBox"), 1);
    EXPECT_EQ(Host().CountOf("SetGLSInfo"), 0);
    EXPECT_EQ(dialog->EndResult(), -1);
}

TEST_F(MakeRoomBoxTest, TheDialogIsAnElementInstanceForTheLifeOfItsWindow) {
    // The lambda counts the instances the factory holds under the element name, and counts a null
    // list as 0.
    auto instances = [] {
        ActionFactory::ElementListPtr list =
            ActionFactory::GetInstance()->GetInstances(ContainerMakeRoomBox::kElementName);
        return list ? list->GetCount() : 0;
    };
    ObservedMakeRoomBox* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(instances(), 1);
    EXPECT_TRUE(dialog->IsWindowBound());
    // The element's window must be the dialog object itself, so a call that names the dialog's
    // window finds this instance.
    EXPECT_EQ(dialog->ActionElement::GetWindow(), static_cast<CWnd*>(dialog));
    // A call leaves it registered.
    EXPECT_EQ(CallElement(ContainerMakeRoomBox::kElementName, "FreeChannelPassword", nullptr, nullptr), 1);
    EXPECT_EQ(instances(), 1);
    dialog->DestroyWindow();
    // Destroying the window is what removes the instance from the factory.
    EXPECT_EQ(instances(), 0);
}

// A call by name while no dialog is open makes an instance without a window
// for the call only; it must not stay and spoil the calls of a later dialog.
TEST_F(MakeRoomBoxTest, ACallByNameWhileNoDialogIsOpenLeavesNoInstanceBehind) {
    const char* name = ContainerMakeRoomBox::kElementName;
    // With no dialog open, the name still resolves to a windowless instance, so the answers match
    // the windowless box in the first test.
    EXPECT_EQ(CallElement(name, "OnMakeRoom", nullptr, nullptr), E_ABORT);
    EXPECT_EQ(CallElement(name, "FreeChannelPassword", nullptr, nullptr), 1);
    // IsNull rather than a count of zero: the factory keeps no list at all for the name
    // afterwards.
    EXPECT_TRUE(ActionFactory::GetInstance()->GetInstances(name).IsNull());

    // A favourite makes the title non-empty, so only a working instance bound to this dialog can
    // reach IDOK. A leftover windowless instance would answer E_ABORT.
    Host().clientInfo.Child("FavoriteString")->SetString("Friday game");
    ObservedMakeRoomBox* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(CallElement(name, "OnMakeRoom", nullptr, nullptr), 0);
    EXPECT_EQ(dialog->EndResult(), IDOK);
}

TEST_F(MakeRoomBoxTest, ACallByNameActsOnlyInTheDialogWhoseWindowItNames) {
    Host().clientInfo.Child("FavoriteString")->SetString("Friday game");
    ObservedMakeRoomBox* first = Open();
    ObservedMakeRoomBox* second = Open();
    ASSERT_TRUE(first && second);
    // As the host's command handler calls: every instance gets the call.
    CZelVariant in;
    // The target window travels as a pointer in the "hwnd" child of the input variant.
    in.Child("hwnd")->SetPtr(second->GetSafeHwnd());
    EXPECT_EQ(CallElement(ContainerMakeRoomBox::kElementName, "OnMakeRoom", &in, nullptr), 0);
    EXPECT_EQ(second->EndResult(), IDOK);
    // The first dialog stays open and the entry-money check ran once, so the first instance
    // ignored a call naming another window.
    EXPECT_EQ(first->EndResult(), -1);
    EXPECT_EQ(Host().CountOf("CheckRoomEntryMoney"), 1);
    // A control of the dialog counts as the dialog.
    in.Child("hwnd")->SetPtr(first->LimitMoneyBox()->GetSafeHwnd());
    EXPECT_EQ(first->Invoke("OnMakeRoom", &in, nullptr), 0);
    EXPECT_EQ(first->EndResult(), IDOK);
}

TEST_F(MakeRoomBoxTest, TheListsAreFilledInChainWithTheChannelAndTheChoicesTheyDependOn) {
    ObservedMakeRoomBox* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetServerSerial(), kServerSerial);
    EXPECT_EQ(dialog->GetChannelSerial(), kChannelSerial);

    CZelComboBox* limit = dialog->LimitMoneyBox();
    ASSERT_NE(limit, nullptr);
    // The limit list shows the host's limits as given, in order.
    EXPECT_EQ(Texts(limit), Host().limits);
    EXPECT_EQ(limit->GetCurSel(), 0);
    // Limits the user's 5000000 reach keep the text colour (500만 included);
    // above them: grey.
    EXPECT_EQ(limit->GetItemColor(2), CZelComboBox::kDefaultColor);
    EXPECT_EQ(limit->GetItemColor(3), ContainerMakeRoomBox::kUnaffordableColor);

    // All three start from limit 0, so every item carries /0, /00 or /000.
    EXPECT_EQ(Texts(dialog->BettingMoneyBox()), (Strings{"A0/0", "A1/0", "A2/0"}));
    EXPECT_EQ(Texts(dialog->OptionBox()), (Strings{"O0/00", "O1/00"}));
    EXPECT_EQ(Texts(dialog->BettingRuleBox()), (Strings{"R0/000", "R1/000", "R2/000", "R3/000"}));
    EXPECT_EQ(dialog->BettingMoneyBox()->GetCurSel(), 0);
    EXPECT_EQ(dialog->OptionBox()->GetCurSel(), 0);
    EXPECT_EQ(dialog->BettingRuleBox()->GetCurSel(), 2);  // the rule's default

    // The betting rule request: the channel as VT_UI4 and the three lists
    // it depends on, in order.
    CZelVariant* rule = nullptr;
    // Of all GetMakeOptionRule requests, the one whose IDX_OPTIONLIST is 4 is the betting-rule
    // request. If several match, the last one is kept.
    for (CZelVariant* in : Host().InputsOf("GetMakeOptionRule"))
        if (in->Child("IDX_OPTIONLIST")->GetLong() == 4) rule = in;
    ASSERT_NE(rule, nullptr);
    // The type is checked as well as the value: CSN must be sent as VT_UI4.
    EXPECT_EQ(rule->Child("CSN")->GetType(), VT_UI4);
    EXPECT_EQ(rule->Child("CSN")->GetLong(), kChannelSerial);
    EXPECT_EQ(rule->Child("IDX_VALUE")->GetLong(), 0);
    CZelVariant* condition = rule->Child("CONDITION");
    // The condition holds exactly three entries, keyed "0" to "2", with the values 0, 1 and 3.
    EXPECT_EQ(condition->Child("0")->GetLong(), 0);
    EXPECT_EQ(condition->Child("1")->GetLong(), 1);
    EXPECT_EQ(condition->Child("2")->GetLong(), 3);
    EXPECT_FALSE(condition->HasChild("3"));
    // The earliest request carries no CONDITION child at all, not even an empty one.
    EXPECT_FALSE(Host().InputsOf("GetMakeOptionRule").front()->HasChild("CONDITION"));
}

TEST_F(MakeRoomBoxTest, AnEntryMoneyLimitAboveTheUsersMoneyGoesBackToTheFirstAndTheDependentListsFollow) {
    ObservedMakeRoomBox* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // Picking limit 2 refills the betting list, whose items now end in /2. Picking betting 1 then
    // refills options with /21, and the rules start at R0/210.
    Pick(dialog->LimitMoneyBox(), 2);  // 500만: reachable
    EXPECT_EQ(dialog->LimitMoneyBox()->GetCurSel(), 2);
    EXPECT_EQ(Texts(dialog->BettingMoneyBox()), (Strings{"A0/2", "A1/2", "A2/2"}));
    Pick(dialog->BettingMoneyBox(), 1);
    EXPECT_EQ(Texts(dialog->OptionBox()), (Strings{"O0/21", "O1/21"}));
    EXPECT_EQ(dialog->BettingRuleBox()->GetLBText(0).str(), "R0/210");

    Pick(dialog->LimitMoneyBox(), 3);  // 1억: out of reach
    // The unreachable pick is undone to limit 0, and every dependent list is refetched for /0 and
    // back to its first item. The rule list returns to its default, 2.
    EXPECT_EQ(dialog->LimitMoneyBox()->GetCurSel(), 0);
    EXPECT_EQ(Texts(dialog->BettingMoneyBox()), (Strings{"A0/0", "A1/0", "A2/0"}));
    EXPECT_EQ(dialog->BettingMoneyBox()->GetCurSel(), 0);
    EXPECT_EQ(Texts(dialog->OptionBox()), (Strings{"O0/00", "O1/00"}));
    EXPECT_EQ(dialog->BettingRuleBox()->GetCurSel(), 2);
}

TEST_F(MakeRoomBoxTest, AFavouriteTitleIsSelectedAndOneNotInTheListIsInsertedCut) {
    // With a favourite in the default four titles, it is selected in place: "Beginners welcome" is
    // item 1. Any other favourite is inserted at the top and selected, giving five items. The
    // 20-byte text is cut to 15 bytes, "A title of 20 b". The third is cut to 14, "Fourteen
    // bytes", rather than split the double-byte character.
    struct Case {
        const char* favourite;
        int count;  // items afterwards
        const char* first;
        int selected;
    };
    // "\xB0\xA1" is one double-byte character; at bytes 14-15 it would be
    // cut in half.
    const Case cases[] = {
        {"Beginners welcome", 4, "Friday game", 1},
        {"A title of 20 bytes.", 5, "A title of 20 b", 0},
        {"Fourteen bytes\xB0\xA1 more", 5, "Fourteen bytes", 0},
        {"Short", 5, "Short", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.favourite);
        Host().clientInfo.Child("FavoriteString")->SetString(c.favourite);
        ObservedMakeRoomBox* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        CZelComboBox* title = dialog->TitleBox();
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(title->IsWindowVisible());
        EXPECT_EQ(title->GetCount(), c.count);
        EXPECT_EQ(title->GetLBText(0).str(), c.first);
        EXPECT_EQ(title->GetCurSel(), c.selected);
        // Each case destroys its dialog so the next Open starts from a single instance.
        dialog->DestroyWindow();
    }
}

TEST_F(MakeRoomBoxTest, WithoutAFavouriteTheInitialTitleIsNeverTheLastItem) {
    // Without client info there is no favourite, so the tick picks the title. 3000, 3001, 3002 and
    // 3005 modulo 3 give 0, 1, 2 and 2. That stays within the first three of the four items and
    // never reaches the direct-input item.
    Host().hasClientInfo = false;
    for (ULONGLONG tick : {3000ull, 3001ull, 3002ull, 3005ull}) {
        SetTick(tick);
        ObservedMakeRoomBox* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->TitleBox()->GetCurSel(), static_cast<int>(tick % 3)) << tick;
        EXPECT_NE(WindowText(dialog->TitleBox()), kDirectInput) << tick;
        dialog->DestroyWindow();
    }
    // Called directly, InitialTitleIndex gives 0 for a second argument of 1 whatever the tick, and
    // -1 (no selection) for 0.
    EXPECT_EQ(InitialTitleIndex(12345, 1), 0);
    EXPECT_EQ(InitialTitleIndex(12345, 0), -1);
}

TEST_F(MakeRoomBoxTest, InARestrictedChannelTheReadOnlyTitleBoxIsUsedAndNoFavouriteIsRead) {
    // A restricted channel swaps in a separate read-only title box holding "Fixed title" and hides
    // cboRoomTitle. GetClientInfo is never called, so the favourite "Mine" is not read.
    Host().titleRestrict = 1;
    Host().clientInfo.Child("FavoriteString")->SetString("Mine");
    ObservedMakeRoomBox* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsTitleRestricted());
    ASSERT_NE(dialog->TitleBox(), nullptr);
    EXPECT_EQ(dialog->TitleBox()->GetLBText(0).str(), "Fixed title");
    EXPECT_TRUE(dialog->TitleBox()->IsWindowVisible());
    EXPECT_FALSE(dialog->FindChild("cboRoomTitle")->GetWnd()->IsWindowVisible());
    EXPECT_EQ(Host().CountOf("GetClientInfo"), 0);
    // The restriction is asked with the channel serial.
    ASSERT_EQ(Host().CountOf("GetRoomTitleRestrict"), 1);
    EXPECT_EQ(Host().InputsOf("GetRoomTitleRestrict")[0]->GetLong(), kChannelSerial);

    // A negative answer counts as not restricted.
    Host().titleRestrict = -1;
    ObservedMakeRoomBox* open = Open();
    ASSERT_NE(open, nullptr);
    EXPECT_FALSE(open->IsTitleRestricted());
}

TEST_F(MakeRoomBoxTest, SavedChoicesAreRestoredFromTheRegistry) {
    // The saved text maps LEM to the limit, AM to the betting amount, ABM to the option and FBR to
    // the rule. In the second row, LEM=3 is out of reach and AM=9 has no item, so both go to 0,
    // while ABM=1 and FBR=3 stand. In the third row, LEM=99 and ABM=-4 go to 0.
    struct Case {
        const char* saved;
        int limit, betting, option, rule;
    };
    const Case cases[] = {
        {"GM=0|AM=2|LEM=2|ABM=1|FBR=1|PH=0|", 2, 2, 1, 1},
        // A limit out of the user's reach, and indexes no box has.
        {"GM=0|AM=9|LEM=3|ABM=1|FBR=3|PH=0|", 0, 0, 1, 3},
        {"GM=0|AM=1|LEM=99|ABM=-4|FBR=0|PH=0|", 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        SaveChoices(c.saved);
        ObservedMakeRoomBox* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->HasSavedChoices());
        EXPECT_EQ(dialog->LimitMoneyBox()->GetCurSel(), c.limit);
        EXPECT_EQ(dialog->BettingMoneyBox()->GetCurSel(), c.betting);
        EXPECT_EQ(dialog->OptionBox()->GetCurSel(), c.option);
        EXPECT_EQ(dialog->BettingRuleBox()->GetCurSel(), c.rule);
        // The dependent lists were asked with the restored choices.
        EXPECT_EQ(dialog->BettingRuleBox()->GetLBText(0).str(),
                  "R0/" + std::to_string(c.limit) + std::to_string(c.betting) + std::to_string(c.option));
        dialog->DestroyWindow();
    }

    // Longer than 127 characters: as if nothing were saved.
    SaveChoices((std::string("GM=0|AM=2|LEM=2|ABM=1|FBR=1|PH=0|") + std::string(100, 'x')).c_str());
    ObservedMakeRoomBox* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->HasSavedChoices());
    EXPECT_EQ(dialog->LimitMoneyBox()->GetCurSel(), 0);
    EXPECT_EQ(dialog->BettingRuleBox()->GetCurSel(), 2);
}

TEST_F(MakeRoomBoxTest, ASavedTextHasAtMost127Characters) {
    CString text;
    // The 127-character limit is checked at its edge: 127 are read back whole, and 128 make the
    // read fail. An REG_EXPAND_SZ value is read as it was written, and another channel serial
    // finds no value.
    EXPECT_FALSE(ReadSavedChoices(kServerSerial, kChannelSerial, text));  // no key yet
    const std::string longest(127, 'x');
    SaveChoices(longest.c_str());
    ASSERT_TRUE(ReadSavedChoices(kServerSerial, kChannelSerial, text));
    EXPECT_EQ(text.str(), longest);
    SaveChoices((longest + "y").c_str());
    EXPECT_FALSE(ReadSavedChoices(kServerSerial, kChannelSerial, text));
    SaveChoices("GM=0|", REG_EXPAND_SZ);
    ASSERT_TRUE(ReadSavedChoices(kServerSerial, kChannelSerial, text));
    EXPECT_EQ(text.str(), "GM=0|");
    EXPECT_FALSE(ReadSavedChoices(kServerSerial, kChannelSerial + 1, text));
}

TEST_F(MakeRoomBoxTest, TickingThePremiumHostCheckWithoutTheItemClearsItAndOffersTheShop) {
    ObservedMakeRoomBox* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    CZelCheckBox* check = dialog->PremiumHostCheck();
    ASSERT_NE(check, nullptr);

    // Without the item, a tick is undone and a buy box is shown. With the host's default answer,
    // the shop is not opened.
    check->SendMessage(BM_CLICK, 0, 0);  // the user answers no
    EXPECT_EQ(check->GetCheck(), BST_UNCHECKED);
    ASSERT_EQ(Host().CountOf("BuyMessageBox"), 1);
    // The buy box must have the dialog itself as its parent, passed as a pointer.
    CZelVariant* box = Host().InputsOf("BuyMessageBox")[0];
    EXPECT_EQ(box->Child("type")->GetLong(), 4);
    EXPECT_STREQ(box->Child("message")->GetString(), "IDS_PREMIUMHOSTITEM_BUYINFO");
    EXPECT_STREQ(box->Child("caption")->GetString(), "IDS_PREMIUMHOSTITEM_CAPTION");
    EXPECT_EQ(box->Child("parent")->GetPtr(), reinterpret_cast<ULONG_PTR>(static_cast<CWnd*>(dialog)));
    EXPECT_EQ(Host().shopOpened, 0);

    // With the yes answer, the shop opens once, but the check is still cleared because the item is
    // still missing.
    Host().buyAnswer = 6;  // yes
    check->SendMessage(BM_CLICK, 0, 0);
    EXPECT_EQ(check->GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(Host().shopOpened, 1);

    // Holding the item, the tick stands. The buy-box count stays at 2, so no box is shown.
    Host().haveItem = 1;  // with the item the user's choice stands
    check->SendMessage(BM_CLICK, 0, 0);
    EXPECT_EQ(check->GetCheck(), BST_CHECKED);
    EXPECT_EQ(Host().CountOf("BuyMessageBox"), 2);
}

TEST_F(MakeRoomBoxTest, InAPremiumHostChannelTheCheckShowsWhetherTheUserHoldsTheItem) {
    // The check starts ticked only when the channel is a premium-host channel and the user holds
    // the item. The item alone, in another channel, leaves it clear.
    Host().premiumChannel = 1;
    Host().haveItem = 1;
    ObservedMakeRoomBox* holder = Open();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->PremiumHostCheck()->GetCheck(), BST_CHECKED);
    Host().premiumChannel = 0;
    ObservedMakeRoomBox* elsewhere = Open();
    ASSERT_NE(elsewhere, nullptr);
    EXPECT_EQ(elsewhere->PremiumHostCheck()->GetCheck(), BST_UNCHECKED);
}

// Any non-zero answer is a yes; "no such element or method" is a no.
TEST_F(MakeRoomBoxTest, PremiumHostAnswersReadAsYesOrNo) {
    const struct {
        LONG premiumChannel, haveItem;
        int check;
    } cases[] = {
        {-1, static_cast<LONG>(E_FAIL), BST_CHECKED},
        {1, static_cast<LONG>(E_NOTIMPL), BST_UNCHECKED},
        {static_cast<LONG>(E_NOTIMPL), 1, BST_UNCHECKED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.premiumChannel << " " << c.haveItem);
        Host().premiumChannel = c.premiumChannel;
        Host().haveItem = c.haveItem;
        ObservedMakeRoomBox* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->PremiumHostCheck()->GetCheck(), c.check);
    }
}

TEST_F(MakeRoomBoxTest, PickingDirectInputClearsTheTitleForTyping) {
    Host().clientInfo.Child("FavoriteString")->SetString("Friday game");
    ObservedMakeRoomBox* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    CZelComboBox* title = dialog->TitleBox();
    // Picking a listed title shows its text. Picking item 3, the direct-input item, empties the
    // text and puts focus in the title box, or in the edit control that is a child window of the
    // combo.
    Pick(title, 1);
    EXPECT_EQ(WindowText(title), "Beginners welcome");
    Pick(title, 3);
    EXPECT_EQ(WindowText(title), "");
    HWND focus = GetFocus();
    EXPECT_TRUE(focus == title->GetSafeHwnd() || IsChild(title->GetSafeHwnd(), focus));
}

TEST_F(MakeRoomBoxTest, MakingARoomHandsTheTitleSeatsAndOptionTextToTheHostAndCloses) {
    Host().haveItem = 1;
    Host().clientInfo.Child("FavoriteString")->SetString("Friday game");
    ObservedMakeRoomBox* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // The picks set limit 1, betting 2, option 0 and rule 3, premium is ticked, and seat item 1 is
    // sent as USERCOUNT "4". The same choices come out as the option text below, with the keys in
    // the order GM, AM, LEM, ABM, FBR, PH.
    Pick(dialog->LimitMoneyBox(), 1);
    Pick(dialog->BettingMoneyBox(), 2);
    Pick(dialog->OptionBox(), 0);
    Pick(dialog->BettingRuleBox(), 3);
    Pick(dialog->SeatBox(), 1);
    dialog->PremiumHostCheck()->SendMessage(BM_CLICK, 0, 0);
    ASSERT_EQ(dialog->PremiumHostCheck()->GetCheck(), BST_CHECKED);

    dialog->FindChild("btnOK")->GetWnd()->SendMessage(BM_CLICK, 0, 0);

    const char* option = "GM=0|AM=2|LEM=1|ABM=0|FBR=3|PH=1|";
    EXPECT_EQ(dialog->EndResult(), IDOK);
    EXPECT_EQ(Host().gameServer["ROOMTITLE"], "Friday game");
    EXPECT_EQ(Host().gameServer["USERCOUNT"], "4");
    EXPECT_EQ(Host().gameServer["GAMEOPTION"], option);
    // The title goes back as the new favourite, and the option text is stored twice under
    // CATE_OPTION_7, besides being sent as GAMEOPTION.
    EXPECT_EQ(Host().clientValues["FavoriteString"], "Friday game");
    EXPECT_EQ(Host().clientValues["CATE_OPTION_7"], option);
    EXPECT_EQ(Host().privateSettings["CATE_OPTION_7"], option);
    // The entry-money check was given the betting amount's selection.
    ASSERT_EQ(Host().CountOf("CheckRoomEntryMoney"), 1);
    // The check receives the selected index of the betting box, as VT_I4, not the amount's text.
    EXPECT_EQ(Host().InputsOf("CheckRoomEntryMoney")[0]->GetLong(), 2);
    EXPECT_EQ(Host().InputsOf("CheckRoomEntryMoney")[0]->GetType(), VT_I4);
}

TEST_F(MakeRoomBoxTest, TheTalkFilterMayReplaceTheTitleWithTheSuggestion) {
    struct Case {
        Strings titles;
        ULONGLONG tick;
        std::string expected;
    };
    // The cases fit a suggestion index of the tick modulo the item count. 4002 % 4 is 2, "Third".
    // 4000 % 4 is 0, taken as 1, "Second". With one item there is no item 1. 4001 % 3 is 2, the
    // direct-input item. Both of those last cases fall back to the default suggestion.
    const Case cases[] = {
        {{"a forbidden title", "Second", "Third", "Fourth"}, 4002, "Third"},
        {{"a forbidden title", "Second", "Third", "Fourth"}, 4000, "Second"},  // 0 taken as 1
        {{"a forbidden title"}, 4000, kDefaultRoomTitleSuggestion},            // item 1 does not exist
        // The direct-input item is no title to give a room.
        {{"a forbidden title", "Second", kDirectInput}, 4001, kDefaultRoomTitleSuggestion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        ObservedMakeRoomBox* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        CZelComboBox* title = dialog->TitleBox();
        // The fixture's titles are replaced so each case controls exactly which items exist.
        title->ResetContent();
        for (const std::string& text : c.titles) title->AddString(text.c_str());
        title->SetWindowText("a forbidden title");
        SetTick(c.tick);
        EXPECT_EQ(dialog->Invoke("OnMakeRoom", nullptr, nullptr), 0);
        EXPECT_EQ(Host().gameServer["ROOMTITLE"], c.expected);
        // The replacement, not the typed text, is also what becomes the favourite.
        EXPECT_EQ(Host().clientValues["FavoriteString"], c.expected);
        dialog->DestroyWindow();
    }
}

TEST_F(MakeRoomBoxTest, ABlankTitleIsRefusedAndTheDialogStaysOpen) {
    ObservedMakeRoomBox* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // This text, with a trailing tab, must count as blank, as an empty title does.
    dialog->TitleBox()->SetWindowText("\xA1\xA1\xA1\xA1\t");
    EXPECT_EQ(dialog->Invoke("OnMakeRoom", nullptr, nullptr), 0);
    ASSERT_EQ(Host().CountOf("MessageBox"), 1);
    CZelVariant* box = Host().InputsOf("MessageBox")[0];
    EXPECT_EQ(box->Child("type")->GetLong(), 0);
    EXPECT_STREQ(box->Child("message")->GetString(), "IDS_INFO_NOROOMTITLE");
    EXPECT_STREQ(box->Child("caption")->GetString(), "IDS_INFO_CAPTION");
    EXPECT_EQ(box->Child("parent")->GetPtr(), reinterpret_cast<ULONG_PTR>(static_cast<CWnd*>(dialog)));
    // A blank title stops before the talk filter and before anything is sent to the host, and
    // focus goes back to the title box.
    EXPECT_EQ(Host().CountOf("SetGLSInfo"), 0);
    EXPECT_EQ(Host().CountOf("FilterRoomTitleMsg"), 0);
    EXPECT_EQ(dialog->EndResult(), -1);
    HWND focus = GetFocus();
    EXPECT_TRUE(focus == dialog->TitleBox()->GetSafeHwnd() || IsChild(dialog->TitleBox()->GetSafeHwnd(), focus));
}

TEST_F(MakeRoomBoxTest, EachFailingStepKeepsTheDialogOpenAndStopsTheRest) {
    struct Case {
        // Failing the money check, by an answer of 0 or by E_NOTIMPL, sends nothing. A failing
        // SetGLSInfo key is not recorded and stops the keys after it. Together these cases give
        // the order: entry money, ROOMTITLE, USERCOUNT, GAMEOPTION.
        const char* failing;  // "SetGLSInfo" key, or the entry-money check
        Strings sent;         // what reached the host
        LONG entryMoneyAnswer = 1;
    };
    const Case cases[] = {
        {"money", {}, 0},
        {"money: no such element or method", {}, static_cast<LONG>(E_NOTIMPL)},
        {"ROOMTITLE", {}},
        {"USERCOUNT", {"ROOMTITLE"}},
        {"GAMEOPTION", {"ROOMTITLE", "USERCOUNT"}},
    };
    Host().clientInfo.Child("FavoriteString")->SetString("Friday game");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        Host().gameServer.clear();
        Host().entryMoneyOk = c.entryMoneyAnswer;
        Host().failingKey = c.failing;
        ObservedMakeRoomBox* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Invoke("OnMakeRoom", nullptr, nullptr), 0);
        EXPECT_EQ(dialog->EndResult(), -1);
        // Besides EndResult -1, the window still exists, so the dialog stayed open rather than
        // being closed without a result.
        EXPECT_TRUE(IsWindow(dialog->GetSafeHwnd()));
        Strings sent;
        for (const auto& [key, value] : Host().gameServer) sent.push_back(key);
        EXPECT_EQ(sent, c.sent);
        dialog->DestroyWindow();
    }
}

TEST_F(MakeRoomBoxTest, WithoutASeatSelectionTheStepStopsBeforeTheSeats) {
    Host().clientInfo.Child("FavoriteString")->SetString("Friday game");
    ObservedMakeRoomBox* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // With no seat selected, the title has already been sent when the step stops, so the seat is
    // read only after ROOMTITLE.
    dialog->SeatBox()->SetCurSel(-1);
    EXPECT_EQ(dialog->Invoke("OnMakeRoom", nullptr, nullptr), 0);
    EXPECT_EQ(dialog->EndResult(), -1);
    EXPECT_EQ(Host().gameServer.count("ROOMTITLE"), 1u);
    EXPECT_EQ(Host().gameServer.count("USERCOUNT"), 0u);
}

}  // namespace
}  // namespace make_room_test

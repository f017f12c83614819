/*
 * The make-room dialog. OnInitDialog picks the title box by the channel's title restriction, reads
 * the channel serials and loads the saved choices. It then fills four cascading combo boxes (limit
 * money, betting money, option, betting rule), whose contents depend on the choices above them
 * through ConditionUpTo. The selection-change methods refill every list below the one that
 * changed. OnOK sends title, seat count and options to the network info element in that order,
 * stopping at the first failure, and closes the dialog only when all succeed. Element methods
 * answer E_ABORT when the dialog or the control is gone, and 0 for messages meant for another
 * window.
 */
#include "lobby/ContainerMakeRoomBox.h"

#include <cstdio>

#include "action/CallElement.h"
#include "action/YesNoAnswer.h"
#include "controls/CZelCheckBox.h"
#include "controls/CZelComboBox.h"
#include "lobby/MakeRoomOptionText.h"
#include "lobby/RoomTitleText.h"
#include "net/ParseMoneyText.h"
#include "platform/WinBase.h"
#include "xmlui/XmlStringTSystem.h"

namespace {

// These three values are the standard Windows message-box codes: an OK box, a Yes/No box, and the
// Yes answer.
constexpr LONG kMessageBoxOk = 0;
constexpr LONG kMessageBoxYesNo = 4;
constexpr LONG kAnswerYes = 6;
// The title box's edit field is this much narrower than the room it has.
constexpr int kEditFieldInset = 5;

LONGLONG UserMoney() {
    CZelVariant money;
    CallElement("ContainerMoneyFormat", "GetMoney", nullptr, &money);
    return money.GetInt64();
}

bool Affordable(const char* limitText, LONGLONG money) {
    const ULONGLONG amount = ParseMoneyText(limitText);
    // A negative balance affords nothing. For example, money 500 against a parsed limit of 1000 is
    // unaffordable.
    return money >= 0 && static_cast<ULONGLONG>(money) >= amount;
}

bool IsLiveControl(const CWnd* control) { return control != nullptr && ::IsWindow(control->GetSafeHwnd()); }

CString SelectedText(const CZelComboBox* box) {
    return box != nullptr ? box->GetLBText(box->GetCurSel()) : CString();
}

void SelectOrFirst(CZelComboBox* box, int index) {
    if (box == nullptr) return;
    // A negative or too-large index selects the first item. A saved index of 7 in a 5-item box
    // selects item 0.
    box->SetCurSel(index >= 0 && index < box->GetCount() ? index : 0);
}

void FillBox(CZelComboBox* box, const std::vector<CString>& texts) {
    box->ResetContent();
    for (const CString& text : texts) box->AddString(text);
}

// The title box's item that stands for typing a title of one's own.
bool IsDirectInputText(const CString& text) {
    XmlStringTSystem* strings = XmlStringTSystem::GetInstance();
    // Without a string system no text counts as the direct-input item.
    return strings != nullptr && text == strings->GetString("IDS_DIRECT_INPUT_ROOMTITLE");
}

LONG CallWithNothing(const char* element, const char* method) {
    return CallElement(element, method, nullptr, nullptr);
}

}  // namespace

ContainerMakeRoomBox::ContainerMakeRoomBox() {
    RegisterMethod("OnMakeRoom", &ContainerMakeRoomBox::OnMakeRoom);
    RegisterMethod("OnSelChangeRoomTitle", &ContainerMakeRoomBox::OnSelChangeRoomTitle);
    RegisterMethod("OnSelChangeLimitMoney", &ContainerMakeRoomBox::OnSelChangeLimitMoney);
    RegisterMethod("OnSelChangeBBingMoney", &ContainerMakeRoomBox::OnSelChangeBBingMoney);
    RegisterMethod("FreeChannelPassword", &ContainerMakeRoomBox::FreeChannelPassword);
    RegisterMethod("OnCheckNoDouble", &ContainerMakeRoomBox::OnCheckNoDouble);
}

// ---- controls ----

CZelComboBox* ContainerMakeRoomBox::ComboBox(const char* name) const {
    // An empty name gives null without a lookup. Title-box lookups therefore find nothing until
    // BindTitleBox has set m_titleBoxName.
    if (name == nullptr || *name == '\0') return nullptr;
    XmlWnd* child = FindChild(name);
    // The cast gives null when the named child is not a combo box, so callers only need to check
    // for null.
    return child != nullptr ? dynamic_cast<CZelComboBox*>(child->GetWnd()) : nullptr;
}

CZelComboBox* ContainerMakeRoomBox::TitleBox() const { return ComboBox(m_titleBoxName); }

CZelCheckBox* ContainerMakeRoomBox::PremiumHostCheck() const {
    XmlWnd* child = FindChild("chkNoDouble");
    return child != nullptr ? dynamic_cast<CZelCheckBox*>(child->GetWnd()) : nullptr;
}

bool ContainerMakeRoomBox::IsLive() const { return ::IsWindow(GetSafeHwnd()) != FALSE; }

bool ContainerMakeRoomBox::IsForAnotherWindow(CZelVariant* in) const {
    if (in == nullptr || !in->HasChild("hwnd")) return false;
    HWND window = reinterpret_cast<HWND>(in->Child("hwnd")->GetPtr());
    // A message without "hwnd", or with a null one, applies to this dialog. The dialog's own
    // window and any of its descendants also count as its own.
    return window != nullptr && window != GetSafeHwnd() && !::IsChild(GetSafeHwnd(), window);
}

// ---- initialisation ----

BOOL ContainerMakeRoomBox::OnInitDialog() {
    XmlDialog::OnInitDialog();
    // The skin gives the seat items; the first is the choice until the
    // user makes another, so the make-room step always has a seat count.
    if (CZelComboBox* seats = SeatBox(); seats != nullptr && seats->GetCurSel() < 0) seats->SetCurSel(0);
    // The order matters. BindTitleBox must come before any TitleBox use, and ReadChannel before
    // LoadSavedChoices, which reads by the serials. The lists are filled top-down because each
    // fill reads the selections above it. Saved choices are restored only after every list exists.
    BindTitleBox();
    ReadChannel();
    LoadSavedChoices();
    if (!m_titleRestricted) SelectInitialTitle();
    FillLimitMoney();
    FillBettingMoney();
    FillOption();
    FillBettingRule();
    if (m_lastOptionsLoaded != 0) RestoreSavedChoices();

    CZelCheckBox* premium = PremiumHostCheck();
    if (premium != nullptr && AskYesNo("ContainerClientInfo", "IsPremiumHostChannel"))
        premium->SetCheck(AskYesNo("ContainerItemFormat", "HaveItemPremiumHost") ? BST_CHECKED
                                                                                             : BST_UNCHECKED);
    FitTitleEditField();
    // The instance now lives as long as its window: bound to it, it goes at
    // WM_NCDESTROY, and never after a call.
    m_destroyAfterCall = 0;
    AttachWindow(this);
    return TRUE;
}

void ContainerMakeRoomBox::BindTitleBox() {
    CZelVariant channel;
    CallElement("ContainerNetworkInfo", "GetCHSInfo", nullptr, &channel);
    CZelVariant serial;
    // Without a "CSN" child an empty variant is passed as the serial.
    if (channel.HasChild("CSN")) serial = *channel.Child("CSN");
    // 1 is restricted; anything else (a negative answer too) is not.
    m_titleRestricted = CallElement("ContainerGameOptionConfig", "GetRoomTitleRestrict", &serial, nullptr) == 1;
    m_titleBoxName = m_titleRestricted ? "cboRoomTitleReadOnly" : "cboRoomTitle";
    // Only the chosen box is shown; the other one stays as the skin left it.
    if (CZelComboBox* title = TitleBox()) title->ShowWindow(SW_SHOW);
}

void ContainerMakeRoomBox::ReadChannel() {
    CZelVariant channel;
    CallElement("ContainerNetworkInfo", "GetCHSInfo", nullptr, &channel);
    m_serverSerial = channel.HasChild("SSN") ? channel.Child("SSN")->GetLong() : 0;
    m_channelSerial = channel.HasChild("CSN") ? channel.Child("CSN")->GetLong() : 0;
}

void ContainerMakeRoomBox::LoadSavedChoices() {
    CString text;
    // Nothing saved for this server and channel leaves m_lastOptions unloaded, and OnInitDialog
    // then skips RestoreSavedChoices.
    if (!ReadSavedChoices(m_serverSerial, m_channelSerial, text)) return;
    CZelVariant input;
    input.SetString(text);
    // The variant is reset before parsing so no child of an earlier parse survives.
    m_lastOptions = CZelVariant();
    CallElement("ContainerGameOptionConfig", "ParseGameOption", &input, &m_lastOptions);
    m_lastOptionsLoaded = 1;
}

void ContainerMakeRoomBox::SelectInitialTitle() {
    CZelComboBox* title = TitleBox();
    if (title == nullptr) return;
    CString favorite;
    if (CZelVariant* info = CallElementForAddress<CZelVariant>("ContainerRegistryInfo", "GetClientInfo")) {
        if (info->HasChild("FavoriteString")) favorite = info->Child("FavoriteString")->GetString();
    }
    if (favorite.IsEmpty()) {
        // Without a favorite the starting title is picked from the tick count. A negative index
        // leaves the box without a selection.
        const int index = InitialTitleIndex(GetTickCount(), title->GetCount());
        if (index >= 0) title->SetCurSel(index);
        return;
    }
    int index = title->FindStringExact(-1, favorite);
    // A favorite that is not among the items is inserted at the top, shortened by CutRoomTitle. If
    // the insertion fails, nothing is selected.
    if (index == CB_ERR) index = title->InsertString(0, CutRoomTitle(favorite));
    if (index != CB_ERR) title->SetCurSel(index);
}

void ContainerMakeRoomBox::RestoreSavedChoices() {
    if (CZelComboBox* limit = LimitMoneyBox()) {
        // The limit is restored first and made affordable. Each lower list is then refilled and
        // restored in turn, because its contents depend on the selections just made above it.
        SelectOrFirst(limit, m_lastOptions.HasChild("LEM") ? m_lastOptions.Child("LEM")->GetLong() : 0);
        KeepLimitAffordable();
    }
    FillBettingMoney();
    SelectSaved(BettingMoneyBox(), MakeOptionLists::kBettingMoney, "AM");
    FillOption();
    SelectSaved(OptionBox(), MakeOptionLists::kOption, "ABM");
    FillBettingRule();
    SelectSaved(BettingRuleBox(), MakeOptionLists::kBettingRule, "FBR");
}

void ContainerMakeRoomBox::SelectSaved(CZelComboBox* box, LONG list, const char* keyword) {
    if (box == nullptr) return;
    const LONG saved = m_lastOptions.HasChild(keyword) ? m_lastOptions.Child(keyword)->GetLong() : 0;
    // The saved index is turned into text under the current condition and matched against the
    // items without regard to case. When no item matches, the first is selected.
    const CString text = MakeOptionLists(m_channelSerial).Text(list, ConditionUpTo(list), saved);
    int found = 0;
    for (int index = 0; index < box->GetCount(); ++index) {
        if (box->GetLBText(index).CompareNoCase(text) == 0) {
            found = index;
            break;
        }
    }
    box->SetCurSel(found);
}

void ContainerMakeRoomBox::FitTitleEditField() {
    CZelComboBox* title = TitleBox();
    CZelEdit* edit = title != nullptr ? title->GetEditCtrl() : nullptr;
    if (edit == nullptr || !::IsWindow(edit->GetSafeHwnd())) return;
    RECT rect{};
    edit->GetWindowRect(&rect);
    title->ScreenToClient(&rect);
    // The screen rectangle is converted into the combo box's client coordinates, because
    // MoveWindow on a child takes its parent's coordinates. Only the width shrinks, by
    // kEditFieldInset pixels.
    edit->MoveWindow(rect.left, rect.top, rect.right - rect.left - kEditFieldInset, rect.bottom - rect.top);
}

// ---- the option lists ----

LONG ContainerMakeRoomBox::ChosenIndex(const CZelComboBox* box, LONG list) const {
    return MakeOptionLists(m_channelSerial).IndexOf(list, SelectedText(box));
}

// Collects the chosen index of each list above `list`. kLimitMoney gets an empty condition,
// kBettingMoney gets the limit, kOption gets limit and betting money, and kBettingRule gets all
// three.
MakeOptionLists::Condition ContainerMakeRoomBox::ConditionUpTo(LONG list) const {
    MakeOptionLists::Condition condition;
    if (list == MakeOptionLists::kLimitMoney) return condition;
    condition.emplace_back(MakeOptionLists::kLimitMoney, ChosenIndex(LimitMoneyBox(), MakeOptionLists::kLimitMoney));
    if (list == MakeOptionLists::kBettingMoney) return condition;
    condition.emplace_back(MakeOptionLists::kBettingMoney,
                           ChosenIndex(BettingMoneyBox(), MakeOptionLists::kBettingMoney));
    if (list == MakeOptionLists::kOption) return condition;
    condition.emplace_back(MakeOptionLists::kOption, ChosenIndex(OptionBox(), MakeOptionLists::kOption));
    return condition;
}

void ContainerMakeRoomBox::FillLimitMoney() {
    CZelComboBox* box = LimitMoneyBox();
    if (box == nullptr) return;
    const LONGLONG money = UserMoney();
    box->ResetContent();
    for (const CString& text : MakeOptionLists(m_channelSerial).Texts(MakeOptionLists::kLimitMoney, {}))
        box->AddString(text, Affordable(text, money) ? CZelComboBox::kDefaultColor : kUnaffordableColor);
    box->SetCurSel(0);
}

void ContainerMakeRoomBox::FillBettingMoney() {
    CZelComboBox* box = BettingMoneyBox();
    if (box == nullptr) return;
    const LONG list = MakeOptionLists::kBettingMoney;
    FillBox(box, MakeOptionLists(m_channelSerial).Texts(list, ConditionUpTo(list)));
    box->SetCurSel(0);
}

void ContainerMakeRoomBox::FillOption() {
    CZelComboBox* box = OptionBox();
    if (box == nullptr) return;
    const LONG list = MakeOptionLists::kOption;
    FillBox(box, MakeOptionLists(m_channelSerial).Texts(list, ConditionUpTo(list)));
    box->SetCurSel(0);
}

void ContainerMakeRoomBox::FillBettingRule() {
    CZelComboBox* box = BettingRuleBox();
    if (box == nullptr) return;
    const MakeOptionLists lists(m_channelSerial);
    const MakeOptionLists::Condition condition = ConditionUpTo(MakeOptionLists::kBettingRule);
    FillBox(box, lists.Texts(MakeOptionLists::kBettingRule, condition));
    // The default betting rule depends on the choices above it. A default outside the list falls
    // back to the first item.
    SelectOrFirst(box, lists.DefaultBettingRule(condition));
}

void ContainerMakeRoomBox::KeepLimitAffordable() {
    CZelComboBox* box = LimitMoneyBox();
    // Called after every limit change and after restoring the saved limit, so an unaffordable
    // limit does not stay selected.
    if (box != nullptr && !Affordable(SelectedText(box), UserMoney())) box->SetCurSel(0);
}

// ---- element methods ----

LONG ContainerMakeRoomBox::OnMakeRoom(CZelVariant* in, CZelVariant*) {
    if (!IsLive()) return E_ABORT;
    if (IsForAnotherWindow(in)) return 0;
    OnOK();
    return 0;
}

LONG ContainerMakeRoomBox::OnSelChangeRoomTitle(CZelVariant* in, CZelVariant*) {
    CZelComboBox* title = TitleBox();
    if (!IsLive() || !IsLiveControl(title)) return E_ABORT;
    if (IsForAnotherWindow(in)) return 0;
    CString text;
    title->GetWindowText(text);
    if (IsDirectInputText(text)) {
        // Choosing the direct-input item empties the box's text and gives it the focus, so the
        // user can type a title.
        title->SetWindowText("");
        title->SetFocus();
    }
    return 0;
}

LONG ContainerMakeRoomBox::OnSelChangeLimitMoney(CZelVariant* in, CZelVariant*) {
    if (!IsLive() || !IsLiveControl(LimitMoneyBox())) return E_ABORT;
    if (IsForAnotherWindow(in)) return 0;
    // A limit change affects all three lists below it, so each is refilled and its selection
    // reset.
    KeepLimitAffordable();
    FillBettingMoney();
    FillOption();
    FillBettingRule();
    return 0;
}

LONG ContainerMakeRoomBox::OnSelChangeBBingMoney(CZelVariant* in, CZelVariant*) {
    if (!IsLive() || !IsLiveControl(BettingMoneyBox())) return E_ABORT;
    if (IsForAnotherWindow(in)) return 0;
    FillOption();
    FillBettingRule();
    return 0;
}

// Answers 1 whatever the input.
LONG ContainerMakeRoomBox::FreeChannelPassword(CZelVariant*, CZelVariant*) { return 1; }

LONG ContainerMakeRoomBox::OnCheckNoDouble(CZelVariant* in, CZelVariant*) {
    CZelCheckBox* check = PremiumHostCheck();
    if (!IsLive() || !IsLiveControl(check)) return E_ABORT;
    if (IsForAnotherWindow(in)) return 0;
    // A user who owns the item keeps the box checked.
    if (AskYesNo("ContainerItemFormat", "HaveItemPremiumHost")) return 0;
    // Otherwise the check is cleared first, and the purchase offer follows; a Yes opens the item
    // mall popup.
    check->SetCheck(BST_UNCHECKED);
    CZelVariant box;
    box.Child("type")->SetNumber(kMessageBoxYesNo);
    box.Child("message")->SetString("IDS_PREMIUMHOSTITEM_BUYINFO");
    box.Child("caption")->SetString("IDS_PREMIUMHOSTITEM_CAPTION");
    box.Child("parent")->SetPtr(static_cast<CWnd*>(this));
    if (CallElement("ContainerBuyMessageBox", "Create", &box, nullptr) == kAnswerYes)
        CallWithNothing("ContainerWebClientBox", "ShowGameItemmallPopup");
    return 0;
}

// ---- the make-room step ----

void ContainerMakeRoomBox::OnOK() {
    // The steps short-circuit. A failed step leaves the dialog open, but whatever the earlier
    // steps sent has already reached the network info element.
    if (!CheckEntryMoney() || !SendTitle() || !SendSeats() || !SendOptions()) return;
    CDialog::OnOK();
}

bool ContainerMakeRoomBox::CheckEntryMoney() {
    CZelComboBox* betting = BettingMoneyBox();
    CZelVariant selection;
    // Without a betting box CB_ERR is passed, and the sequence element decides.
    selection.SetNumber(betting != nullptr ? betting->GetCurSel() : CB_ERR);
    return AskYesNo("ContainerSequenceGameStateEx", "CheckRoomEntryMoney", &selection);
}

void ContainerMakeRoomBox::ShowNoTitleMessage() {
    CZelVariant box;
    box.Child("type")->SetNumber(kMessageBoxOk);
    box.Child("message")->SetString("IDS_INFO_NOROOMTITLE");
    box.Child("caption")->SetString("IDS_INFO_CAPTION");
    box.Child("parent")->SetPtr(static_cast<CWnd*>(this));
    CallElement("ContainerMessageBox", "Create", &box, nullptr);
}

bool ContainerMakeRoomBox::SendTitle() {
    CZelComboBox* title = TitleBox();
    CString text;
    if (title != nullptr) title->GetWindowText(text);
    // A blank title shows a message, puts the focus on the title box and keeps the dialog open.
    if (IsBlankRoomTitle(text)) {
        ShowNoTitleMessage();
        if (IsLiveControl(title)) title->SetFocus();
        return false;
    }
    CString suggestion = kDefaultRoomTitleSuggestion;
    if (title != nullptr) {
        // The suggestion is an item picked by the tick count. The direct-input item, or no item at
        // all, leaves kDefaultRoomTitleSuggestion.
        const int index = SuggestionIndex(GetTickCount(), title->GetCount());
        // The direct-input item is no title: the filter may give the room
        // its suggestion.
        if (index >= 0 && !IsDirectInputText(title->GetLBText(index))) suggestion = title->GetLBText(index);
    }
    CZelVariant filter;
    filter.Child("Text")->SetString(text);
    filter.Child("RecommandTitle")->SetString(suggestion);
    // The filter writes its result back into the same variant, and its "Text" child is the title
    // that is actually used.
    CallElement("ContainerTalkMessage", "FilterRoomTitleMsg", &filter, &filter);
    const CString roomTitle = filter.Child("Text")->GetString();

    CZelVariant favorite;
    favorite.Child("name")->SetString("FavoriteString");
    favorite.Child("value")->SetString(roomTitle);
    // The filtered title is stored as the favorite, which SelectInitialTitle reads the next time
    // the dialog opens.
    CallElement("ContainerRegistryInfo", "SetClientValue", &favorite, nullptr);

    CZelVariant info;
    info.Child("ROOMTITLE")->SetString(roomTitle);
    return CallElement("ContainerNetworkInfo", "SetGLSInfo", &info, nullptr) == 0;
}

bool ContainerMakeRoomBox::SendSeats() {
    CZelComboBox* seats = SeatBox();
    if (seats == nullptr) return false;
    const int selection = seats->GetCurSel();
    if (selection < 0 || selection >= seats->GetCount()) return false;
    char count[24];
    // The chosen item's data is the seat count, sent as decimal text; 24 bytes hold any unsigned
    // long.
    std::snprintf(count, sizeof count, "%lu", static_cast<unsigned long>(seats->GetItemData(selection)));
    CZelVariant info;
    info.Child("USERCOUNT")->SetString(count);
    return CallElement("ContainerNetworkInfo", "SetGLSInfo", &info, nullptr) == 0;
}

bool ContainerMakeRoomBox::SendOptions() {
    MakeRoomChoices choices;
    choices.bettingMoney = ChosenIndex(BettingMoneyBox(), MakeOptionLists::kBettingMoney);
    choices.limitMoney = ChosenIndex(LimitMoneyBox(), MakeOptionLists::kLimitMoney);
    choices.option = ChosenIndex(OptionBox(), MakeOptionLists::kOption);
    choices.bettingRule = ChosenIndex(BettingRuleBox(), MakeOptionLists::kBettingRule);
    const CZelCheckBox* premium = PremiumHostCheck();
    choices.premiumHost = premium != nullptr && premium->GetCheck() == BST_CHECKED ? 1 : 0;
    const CString text = FormatRoomOptionText(choices);

    CZelVariant saved;
    // The option text is stored under a per-channel name, both in the private game setting and in
    // the registry. It is sent to the network info element only after both stores, whatever their
    // results.
    saved.Child("name")->SetString(SavedChoicesName(m_channelSerial));
    saved.Child("value")->SetString(text);
    CallElement("ContainerPrivateGameSetting", "ModPrivateGameSetting", &saved, nullptr);
    CallElement("ContainerRegistryInfo", "SetClientValue", &saved, nullptr);

    CZelVariant info;
    info.Child("GAMEOPTION")->SetString(text);
    return CallElement("ContainerNetworkInfo", "SetGLSInfo", &info, nullptr) == 0;
}

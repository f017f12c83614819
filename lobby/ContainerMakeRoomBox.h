// The make-room dialog: an XML dialog (descriptor "customwnd"
// "ContainerMakeRoomBox") and an element whose methods the dialog's skin
// binds to its controls' events.
//
// It offers the host's make options in five chained lists (entry-money
// limit, betting amount, game option, betting rule, and the betting rule's
// default), restores the choices last made in the channel from the
// registry, and on OK checks the entry money and the title and hands the
// new room's title, seat count and option text to the host's game server
// information ("SetGLSInfo"). Any failing step keeps the dialog open.
//
// Controls are found by name among the dialog's children whenever a step
// needs one, so a control the skin does not define, or one whose window has
// gone, is simply skipped.
#pragma once

#include "action/ActionElementImpl.h"
#include "lobby/MakeOptionLists.h"
#include "xmlui/XmlDialog.h"

class CZelCheckBox;
class CZelComboBox;

class ContainerMakeRoomBox : public XmlDialog, public ActionElementImpl<ContainerMakeRoomBox> {
public:
    static constexpr const char* kElementName = "ContainerMakeRoomBox";
    // The grey of an entry-money limit above the user's money.
    static constexpr COLORREF kUnaffordableColor = 0x959595;

    ContainerMakeRoomBox();

    // Element methods; outputs are not used. A call by name reaches every
    // open dialog: one whose input names the window of another dialog
    // ("hwnd", as the host's command handler passes it) does nothing (0).
    LONG OnMakeRoom(CZelVariant* in, CZelVariant* out);
    LONG OnSelChangeRoomTitle(CZelVariant* in, CZelVariant* out);
    LONG OnSelChangeLimitMoney(CZelVariant* in, CZelVariant* out);
    LONG OnSelChangeBBingMoney(CZelVariant* in, CZelVariant* out);
    LONG FreeChannelPassword(CZelVariant* in, CZelVariant* out);
    LONG OnCheckNoDouble(CZelVariant* in, CZelVariant* out);

    // The framework's initialisation, then the lists, the saved choices and
    // the initial title. TRUE.
    BOOL OnInitDialog() override;
    // The make-room step; the dialog closes with OK only when it succeeds.
    void OnOK() override;

    // What initialisation found.
    bool IsTitleRestricted() const { return m_titleRestricted; }
    LONG GetServerSerial() const { return m_serverSerial; }
    LONG GetChannelSerial() const { return m_channelSerial; }
    bool HasSavedChoices() const { return m_lastOptionsLoaded != 0; }

    // The controls (null when the skin has none of that name).
    CZelComboBox* TitleBox() const;
    CZelComboBox* SeatBox() const { return ComboBox("cboUserCount"); }
    CZelComboBox* BettingMoneyBox() const { return ComboBox("cboBbingMoney"); }
    CZelComboBox* LimitMoneyBox() const { return ComboBox("cboLimitMoney"); }
    CZelComboBox* OptionBox() const { return ComboBox("cboOption"); }
    CZelComboBox* BettingRuleBox() const { return ComboBox("cboBettingOption"); }
    CZelCheckBox* PremiumHostCheck() const;

private:
    CZelComboBox* ComboBox(const char* name) const;
    bool IsLive() const;
    // Whether the input's "hwnd" is neither this dialog nor one of its
    // controls.
    bool IsForAnotherWindow(CZelVariant* in) const;

    // Initialisation steps.
    void BindTitleBox();
    void ReadChannel();
    void LoadSavedChoices();
    void SelectInitialTitle();
    void RestoreSavedChoices();
    void FitTitleEditField();

    // The lists: entry money (list 0) and the lists that depend on it.
    void FillLimitMoney();
    void FillBettingMoney();
    void FillOption();
    void FillBettingRule();
    // Selects item 0 of the entry-money box when its selected limit is
    // above the user's money.
    void KeepLimitAffordable();
    // The index of a box's current text in its list.
    LONG ChosenIndex(const CZelComboBox* box, LONG list) const;
    MakeOptionLists::Condition ConditionUpTo(LONG list) const;
    // Selects the item whose text equals the saved entry's display text,
    // ignoring case; item 0 when none does.
    void SelectSaved(CZelComboBox* box, LONG list, const char* keyword);

    // Make-room steps; false stops.
    bool CheckEntryMoney();
    bool SendTitle();
    bool SendSeats();
    bool SendOptions();
    void ShowNoTitleMessage();

    CString m_titleBoxName;
    bool m_titleRestricted = false;
    LONG m_serverSerial = 0;
    LONG m_channelSerial = 0;
    CZelVariant m_lastOptions;
    LONG m_lastOptionsLoaded = 0;
};

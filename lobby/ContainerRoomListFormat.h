// The room list element: what the host's room list control draws in one row
// (one cell description per cell: state icon, entry-money limit, title with
// premium-host and last-room marks, betting amount, betting rule, user count,
// join and watch buttons), the comparison procedure the host sorts the rows
// with, and two statistics over the option texts of the channel's rooms.
//
// Every lobby value comes from host elements called by name; the element
// keeps only the fonts (built once), the channel state refreshed by
// "OnAssignRoomInfo", the sort condition and the collected option texts.
// Every successful "OnAssignRoomInfo" is passed on to the room information
// panel (ContainerRoomInfoFormat / "OnAssignRoomInfo") by a callback action
// added at construction.
#pragma once

#include <vector>

#include "action/ActionElementImpl.h"
#include "lobby/RoomOptions.h"

struct RoomRecord;

class ContainerRoomListFormat : public ActionElementImpl<ContainerRoomListFormat> {
public:
    static constexpr const char* kElementName = "ContainerRoomListFormat";
    // The image list the row images come from.
    static constexpr const char* kImageListName = "roomimglist_poker_800";
    // Betting amount text colour, 0x00BBGGRR (red 30, green 98, blue 133).
    static constexpr ULONG kBetAmountColor = 0x0085621E;
    // The startup sort kind.
    static constexpr LONG kStartupSortKind = 9999;

    ContainerRoomListFormat();

    // Every call of the host ends the sort that was running (RoomSortSession).
    LONG Invoke(const char* method, CZelVariant* in, CZelVariant* out) override;

    // Row formatting. Input: the room record (pointer payload). Output: the
    // cells as children "0", "1", ... 0 when the row is complete, the
    // filter's result when the host's filter rejects the room, else E_FAIL.
    LONG GetFormat(CZelVariant* in, CZelVariant* out);
    // Sorting: the comparison procedure (output, pointer payload) for the
    // sort condition in the input, which is kept for the next start-up.
    LONG GetSortProc(CZelVariant* in, CZelVariant* out);
    LONG GetSortTarget(CZelVariant* in, CZelVariant* out);
    LONG InitStatisticsOption(CZelVariant* in, CZelVariant* out);
    LONG StatisticsOption(CZelVariant* in, CZelVariant* out);
    LONG GetStartupSortCondition(CZelVariant* in, CZelVariant* out);
    // The digit value of the input text's second character, 0 to 9.
    LONG GetLastOptionFromReg(CZelVariant* in, CZelVariant* out);
    // 1 when more of the collected rooms have option GM 1 than GM 0.
    LONG GetHighFrequencyOption(CZelVariant* in, CZelVariant* out);
    // Refreshes the channel serial, server serial and last-room id.
    LONG OnAssignRoomInfo(CZelVariant* in, CZelVariant* out);

    // Character height of the default font: -MulDiv(size, 96, 72) of the
    // configured size (decimal or "0x" hexadecimal), rounded to nearest and
    // saturated to +-0x7FFFFFFF.
    static LONG FontHeight(LPCSTR sizeText);
    // The room's state (0 to 3; other values count as 3), or 3 when the
    // room is full.
    static LONG StateIndex(const RoomRecord& room);

protected:
    // Row steps in the order of their slots; each adds zero, one or two
    // cells and answers non-zero on success. `out` is never null.
    virtual BOOL PrepareFonts(CZelVariant* out);
    virtual BOOL AddRoomIconCell(const RoomRecord& room, CZelVariant* out);
    virtual BOOL AddLimitMoneyCell(const RoomRecord& room, CZelVariant* out);
    virtual BOOL AddTitleCell(const RoomRecord& room, CZelVariant* out);
    virtual BOOL AddPremiumHostCell(const RoomRecord& room, CZelVariant* out);
    virtual BOOL AddLastRoomCell(const RoomRecord& room, CZelVariant* out);
    virtual BOOL AddBetRuleCell(CZelVariant* out);
    virtual BOOL AddBetAmountCell(CZelVariant* out);
    virtual BOOL AddUserCountCell(const RoomRecord& room, CZelVariant* out);
    virtual BOOL AddJoinCells(const RoomRecord& room, CZelVariant* out);

private:
    // The next cell of the row with its type, column and alignment set.
    CZelVariant* AddCell(CZelVariant* out, const char* type, LONG column, const char* align);
    void AddTextStyle(CZelVariant* cell) const;
    // The index of an image kind for a value (GetImgListIndex), 0 when the
    // host has none.
    LONG ImageIndex(const char* imageType, const CZelVariant& value);
    LONG ImageIndex(const char* imageType, LONG value);
    // An option value of the current row as the host formats it.
    CString OptionValue(const char* keyword, bool withValueIndex) const;
    BOOL IsLastRoom(const RoomRecord& room) const;
    void BuildSortTarget(CZelVariant& target);
    void FetchDefaultFont();
    void FetchFrameworkFont();

    LONG m_cellCounter = 0;
    CZelVariant m_defaultFont;
    CZelVariant m_frameworkFont;
    RoomOptions m_roomOptions;
    std::vector<CString> m_optionTexts;
    CZelVariant m_channelSerial;
    LONG m_channelSerialValue = 0;
    LONG m_lastRoomId = 0;
    CZelVariant m_lastRoom;
    CZelVariant m_serverSerial;
    CZelVariant m_sortCondition;
    BOOL m_conditionBuilt = FALSE;
    // Scratch variants of the image lookups.
    CZelVariant m_imageQuery;
    CZelVariant m_imageAnswer;
};

// The room information panel: when the user selects a room, the host asks
// this element, method by method, for the pieces of the panel (title line,
// state flags, three option lines, a description of the betting rule, the
// background, the invitation text, the entry money of the last room). Each
// answer is a format description: item "0" of the output with "type"
// ("TEXT" or "IMAGE"), font, colours and image references, which the host's
// format-drawing control paints.
//
// The room record (RoomRecord) arrives as the input's pointer payload. Every
// lobby value comes from host elements called by name; the element keeps
// only its two fonts (built on the first method that draws) and the channel
// and server serials of the last "OnAssignRoomInfo" (empty before it, so
// lookups then go out with an empty "CSN" / "SSN").
//
// Inputs and host-owned answers are only read: no child is added to them.
// A method that needs a record and gets none answers E_FAIL and writes
// nothing; so does a method that answers in its output when the output is
// null, except "GetOldRoomEntryMoney" (0) and "OnAssignRoomInfo".
#pragma once

#include "action/ActionElementImpl.h"

struct RoomRecord;
class RoomOptions;

class ContainerRoomInfoFormat : public ActionElementImpl<ContainerRoomInfoFormat> {
public:
    static constexpr const char* kElementName = "ContainerRoomInfoFormat";
    static constexpr const char* kOptionImageList = "optionroominfo_poker";
    static constexpr const char* kBackgroundImageList = "roominfoviewback_poker_800";
    static constexpr const char* kOptionImageFile = "option_roominfo.bmp";
    static constexpr const char* kBackgroundImageFile = "roominfo_view_back.bmp";
    // Colours, 0x00BBGGRR.
    static constexpr ULONG kOpenTitleColor = 0x00FFFFFF;
    static constexpr ULONG kClosedTitleColor = 0x00323232;
    static constexpr ULONG kOptionColor = 0x00B75F2C;
    static constexpr ULONG kDescriptionColor = 0x00757474;

    ContainerRoomInfoFormat();

    // Item "0": the title, white for a room in state 0 or 1 (also when the
    // state cannot be read), dark grey otherwise.
    LONG GetRoomTitle(CZelVariant* in, CZelVariant* out);
    // "state" (the record's), "stateex" (0 to 3: state and lock) and
    // "enable"; E_FAIL with fewer than 3 parsed options.
    LONG GetRoomState(CZelVariant* in, CZelVariant* out);
    // Item "0": the betting amount ("AM") / entry-money limit ("LEM") as the
    // host displays it; E_FAIL with fewer than 4 parsed options.
    LONG GetOption1(CZelVariant* in, CZelVariant* out);
    LONG GetOption2(CZelVariant* in, CZelVariant* out);
    // Item "0": the betting-rule icon; nothing with fewer than 4 options.
    LONG GetOption3(CZelVariant* in, CZelVariant* out);
    // Item "0" holding the icon ("0") and the rule's description ("1");
    // nothing without options.
    LONG GetOptionDescription(CZelVariant* in, CZelVariant* out);
    // "message": the invitation text for the option text in "option".
    LONG GetInviteRoomInfoString(CZelVariant* in, CZelVariant* out);
    // Keeps the channel's "CSN" and "SSN" from the host.
    LONG OnAssignRoomInfo(CZelVariant* in, CZelVariant* out);
    // "img_name" and "img_count" of the title background.
    LONG GetRoomTitleBackCreateInfo(CZelVariant* in, CZelVariant* out);
    // Item "0": the background, its last frame for "RESET" 1, else the frame
    // of the room's state.
    LONG GetBackground(CZelVariant* in, CZelVariant* out);
    // The entry money of the room the user was last in (VT_I8), or 0 (VT_I4)
    // when there is none; E_FAIL (output 0) with fewer than 4 options.
    LONG GetOldRoomEntryMoney(CZelVariant* in, CZelVariant* out);

    // "stateex" and "enable" for a state and lock.
    static LONG ExtendedState(LONG state, bool locked);
    static LONG EnableOf(LONG state);
    // The string identifier describing a betting rule, or null for a rule
    // that has none.
    static const char* DescriptionId(LONGLONG rule);

private:
    static const RoomRecord* RecordOf(CZelVariant* in);
    // The image file of a bitmap: the shared image system's path for it, or
    // the name itself.
    static CString ImageFile(const char* name);
    static CString DescriptionText(LONGLONG rule);

    void PrepareFonts();
    // The room's state as "GetRoomState" answers it; 0 when that fails.
    LONG StateOf(CZelVariant* in);
    LONG ImageCount(const char* list) const;
    LONG ImageIndex(const char* list, const char* imageType, const CZelVariant& value) const;
    // An option's display value (GetContainerRoomOptionValue).
    static CString OptionValue(const CZelVariant& channelSerial, const char* keyword, RoomOptions& options);
    LONG WriteOptionLine(CZelVariant* in, CZelVariant* out, const char* keyword);
    void WriteBackground(CZelVariant* out, LONG index, LONG count) const;
    void SetTextStyle(CZelVariant* item, const CZelVariant& font, ULONG color) const;

    CZelVariant m_regularFont;
    CZelVariant m_boldFont;
    CZelVariant m_channelSerial;
    CZelVariant m_serverSerial;
};

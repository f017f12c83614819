// The user profile cards: turns a user's profile into a format description
// (layout settings under "baseinfo" and drawing items "0", "1", ... of type
// "TEXT", "LINK" or "LINKIMAGE") that the host's format-drawing control
// paints. "GetUserFormat" builds the personal card from the host's detailed
// user record (UserDetailRecord), "GetGameFormat" the game card from the
// base user record (UserBaseRecord); both arrive as the input's pointer
// payload.
//
// Every line is a caption item (from the string table) followed by a value
// item. Personal fields honour the user's open levels: 0 open to all, 1
// closed to all, 2 open to friends only (and to the user); a closed field
// shows the "IDS_FORMAT_PROFILE_TXT_UNPUBLIC" text.
//
// The element keeps the default font and the configuration it came from
// (fetched on the first request, never again), and the open levels of the
// card being built. Each request writes items 0 to n-1 and removes numbered
// items the output held beyond them, so a shorter card never shows lines
// of an earlier one. The game card's "_POST" texts are string-table texts
// used as formats; they go through SafeIntegerFormat, so a text holding
// "%s", "%n" or too many placeholders cannot read or write past its values.
#pragma once

#include <initializer_list>

#include "action/ActionElementImpl.h"

struct UserBaseRecord;
struct UserDetailRecord;

class ContainerUserProfileFormat : public ActionElementImpl<ContainerUserProfileFormat> {
public:
    static constexpr const char* kElementName = "ContainerUserProfileFormat";
    // Colours, 0x00BBGGRR.
    static constexpr ULONG kCaptionColor = 0x00343434;
    static constexpr ULONG kLinkColor = 0x00A46210;
    static constexpr ULONG kLinkHoverColor = 0x0007359C;
    static constexpr ULONG kGameCardBackground = 0x00F0F0F0;
    // The host's sequence state during which the nickname cannot change.
    static constexpr LONG kNoNickChangeState = 5;
    // Open levels.
    static constexpr LONG kOpenToAll = 0;
    static constexpr LONG kClosedToAll = 1;
    static constexpr LONG kOpenToFriends = 2;

    ContainerUserProfileFormat();

    // The personal card; E_FAIL without a record (the "baseinfo" settings
    // are written all the same).
    LONG GetUserFormat(CZelVariant* in, CZelVariant* out);
    // The game card; E_FAIL without a record.
    LONG GetGameFormat(CZelVariant* in, CZelVariant* out);

private:
    void PrepareFont();
    CZelVariant* NextItem(CZelVariant* out, LONG& counter);
    CZelVariant* AddTextItem(CZelVariant* out, LONG& counter, const CZelVariant& text, ULONG color);
    CZelVariant* AddTextItem(CZelVariant* out, LONG& counter, const char* text, ULONG color);
    void AddCaption(CZelVariant* out, LONG& counter, const char* stringId);
    // A caption and a value in the configured text colour.
    void AddLine(CZelVariant* out, LONG& counter, const char* captionId, const CZelVariant& value);
    void AddLine(CZelVariant* out, LONG& counter, const char* captionId, const char* value);
    ULONG ValueColor();
    // Removes numbered items at `count` and above.
    static void RemoveItemsFrom(CZelVariant* out, LONG count);

    // Personal card.
    void ReadOpenLevels(const UserDetailRecord& record);
    LONG OpenLevel(const char* key);
    bool IsFriend(const CString& userId);
    // The text, or `unpublic` when the level closes it to the viewer.
    CString ApplyPrivacy(const CString& text, const char* levelKey, const CString& unpublic);
    void AddNicknameLine(CZelVariant* out);
    void AddLocationLine(CZelVariant* out, const CString& unpublic);
    void AddLastConnectionLine(CZelVariant* out);

    // Game card.
    CZelVariant CallWithRecord(const char* element, const char* method);
    void AddFormattedLine(CZelVariant* out, const char* captionId, const char* formatId,
                          std::initializer_list<LONG> values);

    // The text of a string identifier (ContainerXmlStringTSystem /
    // "FindString"); "" when the host cannot answer.
    static CString FindString(const char* stringId);
    // The signed-in user's base record, with that user's information.
    static const UserBaseRecord* MyRecord(CZelVariant*& myInfo);

    BOOL m_selfView = FALSE;
    LONG m_userItemCounter = 0;
    LONG m_gameItemCounter = 0;
    const UserBaseRecord* m_gameRecord = nullptr;
    CZelVariant m_defaultFont;
    CZelVariant m_openLevels;
    CZelVariant m_config;
    const UserDetailRecord* m_profileRecord = nullptr;
};

// Counts the user's clicks on the lobby, per channel, and uploads the
// counts once per user to the portal's click-statistics page.
//
// The host calls one "OnClick..." / "On2Click..." method per click on the
// matching lobby control; each adds one click of a fixed click code (see the
// method table in the constructor) to the record of the current channel.
// Conditional handlers:
// - "OnClickJoinRoomList", "OnClickChangeChannel": the input's child
//   "lparam" is the address of the host's ListRowNotification; the kind of
//   the row's record picks the code, other kinds count nothing. E_FAIL when
//   there is no notification or no row.
// - "OnClickGameItems": asks ContainerGameItemButton / "IsActive" with the
//   whole input which of the three item buttons it is and whether it is
//   active.
// - "OnClickEntryMoney2/3/4": the code depends on the kind of channel
//   (ContainerClientInfo / "IsMastersChannel", "IsSilgamChannel").
// Every other result is 0; outputs are left untouched.
//
// "SendStat" uploads when the upload gate lets it (see SendStat) and then
// marks the user as done in the registry through ContainerRegistryInfo /
// "SetUserValue". The records stay in memory for the element's life.
//
// The forms are built on the calling thread and posted in order by a
// ClickStatUploader on a thread of its own: SendStat returns without waiting
// for the statistics server, so a slow or silent server never freezes the
// lobby. The mark is written by SendStat itself, right after the forms are
// handed over: the upload marks the user whatever becomes of the posts, and
// the host elements are called on the thread that calls the element only.
// A second SendStat while posts are still going therefore finds the mark.
// Destroying the element (the module unloading, as when the lobby closes
// right after SendStat) first gives the forms still going up to
// kUnloadGraceMs to be posted, then aborts a post in progress.
#pragma once

#include "action/ActionElementImpl.h"
#include "lobby/ClickRecordTable.h"
#include "lobby/ClickStatUploader.h"

struct ListRowRecord;

class ContainerClickStat : public ActionElementImpl<ContainerClickStat> {
public:
    static constexpr const char* kElementName = "ContainerClickStat";
    // The page address comes from the configuration key below, so that a
    // deployment (or a test on 127.0.0.1) can name its own; without the key
    // the portal's page is used.
    static constexpr const char* kStatUrlKey = "CLICK_STAT_URL.value";
    static constexpr const char* kDefaultStatUrl = "http://www.tamarin.example/veldt/ClickStat.aspx";

    static constexpr DWORD kUnloadGraceMs = 1000;

    ContainerClickStat();
    ~ContainerClickStat();

    LONG Initialize(CZelVariant* in, CZelVariant* out);
    LONG SendStat(CZelVariant* in, CZelVariant* out);

    template <int Code>
    LONG Click(CZelVariant*, CZelVariant*) {
        RecordClick(Code);
        return 0;
    }
    LONG OnClickJoinRoomList(CZelVariant* in, CZelVariant* out);
    LONG OnClickChangeChannel(CZelVariant* in, CZelVariant* out);
    LONG OnClickGameItems(CZelVariant* in, CZelVariant* out);
    LONG OnClickEntryMoney2(CZelVariant* in, CZelVariant* out);
    LONG OnClickEntryMoney3(CZelVariant* in, CZelVariant* out);
    LONG OnClickEntryMoney4(CZelVariant* in, CZelVariant* out);

    // The form posted for one record: "strinfo=" with server serial, user
    // serial, membership code, channel serial and level, then "|%d" for
    // each of the codes 1 to 80.
    static CString StatBody(const ClickRecord& record, const char* membership, LONG level);

    // Waits until the forms of earlier SendStat calls have been posted;
    // false when `timeoutMs` passed first.
    bool WaitForUploads(DWORD timeoutMs) { return m_uploader.WaitUntilIdle(timeoutMs); }

private:
    void RegisterClickHandlers();
    // Adds one click of `code` to the current channel's record.
    void RecordClick(int code);
    // False when the input names no notification or no row; `record` is
    // then untouched. `record` may come back null (a row without record).
    static bool RowRecordOf(CZelVariant* in, const ListRowRecord*& record);
    // Counts `code` by the row record's kind: `forFour` for kind 4,
    // `forTwelve` for kind 12.
    LONG ClickByRowKind(CZelVariant* in, int forFour, int forTwelve);
    // `masters` in a masters channel, else `silgam` in a silgam channel.
    void ClickByChannel(int masters, int silgam);

    // The upload gate: the own user's information allows an upload now.
    static bool UploadAllowed(CZelVariant* user, const CString& sampling, const CString& markName);
    // The user's registry mark named `markName` is exactly "TRUE".
    static bool AlreadySent(ULONG userSerial, const CString& markName);
    static CString StatUrl();

    ClickRecordTable m_records;
    ClickStatUploader m_uploader;
};

/*
 * Answers lobby questions by calling host elements by name. The membership code comes from a fixed
 * order of yes-or-no item questions. The identity combines two host records and a level.
 */
#include "action/LobbyQueries.h"

#include "action/CallElement.h"
#include "action/YesNoAnswer.h"

CString GetMembershipCode() {
    static const struct {
        const char* method;
        const char* code;
    } kMemberships[] = {
        {"HaveItemSaffron", "SA"}, {"HaveItemJuniper", "JU"}, {"HaveItemVerbena", "VE"},
        {"HaveItemSprig", "SP"},   {"HaveItemAmaranth", "QL"},
    };
    // A host without the item element answers E_NOTIMPL to every question,
    // which is no (YesNoAnswer.h).
    for (const auto& membership : kMemberships)
        if (AskYesNo("ContainerItemFormat", membership.method)) return membership.code;
    // Table order is priority: a user answering yes to both Saffron and Juniper gets "SA".
    return "NR";
}

BOOL GetMyLobbyIdentity(LobbyIdentity& identity) {
    // All three queries run before the null check, so the level call is made even when a record is
    // missing.
    CZelVariant* network = CallElementForAddress<CZelVariant>("ContainerNetworkInfo", "GetCHSInfo");
    CZelVariant* user = CallElementForAddress<CZelVariant>("ContainerUserInfo", "GetMyInfo");
    CZelVariant level;
    CallElement("ContainerLevelFormat", "GetMyLevel", nullptr, &level);
    if (network == nullptr || user == nullptr) return FALSE;
    // Child adds an empty entry to the host record when "SSN" is absent. That entry reads as 0.
    identity.serverSerial = network->Child("SSN")->GetLong();
    // The raw data word is taken whatever the value's type.
    identity.userSerial = user->Child("USN")->Value().ulPtrVal;
    identity.reserved.Empty();
    identity.channelSerial = network->Child("CSN")->GetLong();
    // If the level call left the output empty, its text is "" and the level reads as 0.
    identity.level = level.GetLong();
    return TRUE;
}

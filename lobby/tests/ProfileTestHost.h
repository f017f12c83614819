// Test fixture for the profile cards: the lobby test host with stand-ins
// for the host elements the profile element calls, and the element itself.
#pragma once

#include <map>
#include <string>

#include "lobby/ContainerUserProfileFormat.h"
#include "lobby/UserBaseRecord.h"
#include "lobby/UserDetailRecord.h"
#include "lobby/tests/LobbyTestHost.h"

namespace profile_test {

using lobby_test::ParsePairs;

// What the profile's own stand-ins answer, besides the shared state.
struct ProfileHostState : lobby_test::LobbyHostState {
    ProfileHostState() {
        config = {{"deffontname.value", "Dotum"}, {"deffontsize.value", "12"}, {"deffontcolor.value", "#102030"}};
        // "%dW %dL (%d%%)" takes three numbers. The doubled percent prints as one literal % under
        // printf-style formatting.
        strings = {
            {"IDS_FORMAT_PROFILE_USER_NICK", "Nick"},
            {"IDS_FORMAT_PROFILE_USER_ID", "ID"},
            {"IDS_FORMAT_PROFILE_USER_NAME", "Name"},
            {"IDS_FORMAT_PROFILE_USER_AGE", "Age"},
            {"IDS_FORMAT_PROFILE_USER_SEX", "Sex"},
            {"IDS_FORMAT_PROFILE_USER_JOB", "Job"},
            {"IDS_FORMAT_PROFILE_USER_LOCATION", "Location"},
            {"IDS_FORMAT_PROFILE_USER_LASTCONNECTION", "Last seen"},
            {"IDS_FORMAT_PROFILE_TXT_NOTHING", "never"},
            {"IDS_FORMAT_PROFILE_TXT_UNPUBLIC", "(private)"},
            {"IDS_FORMAT_PROFILE_TXT_DISCONNECTION", "offline"},
            {"IDS_FORMAT_PROFILE_GAME_MONEY", "Money"},
            {"IDS_FORMAT_PROFILE_GAME_RECORD", "Record"},
            {"IDS_FORMAT_PROFILE_GAME_RECORD_POST", "%dW %dL (%d%%)"},
            {"IDS_FORMAT_PROFILE_GAME_ALLINCOUNT", "All-in"},
            {"IDS_FORMAT_PROFILE_GAME_ALLINCOUNT_POST", "%d times"},
            {"IDS_FORMAT_PROFILE_GAME_HISTORY", "Best hands"},
            {"IDS_FORMAT_PROFILE_GAME_HISTORY_POST", "%d/%d/%d"},
            {"IDS_FORMAT_PROFILE_PLAYTIME", "Play time"},
        };
    }

    // The signed-in user: "GetMyInfo" answers myInfo's address when set.
    bool signedIn = false;
    // "GetMyInfo" hands out this record's address under UBI. The record lives in the static state,
    // so the address stays valid across calls and tests.
    UserBaseRecord myBase;
    CZelVariant myInfo;
    // Friend entries by user ID, answered by address.
    std::map<std::string, CZelVariant> friends;
    // "GetCurrentState" returns this as its result code, not through an output.
    LONG sequenceState = 0;
    // Score element answers.
    LONG win = 0, lose = 0, rate = 0, allIn = 0, golf = 0, second = 0, third = 0;
    std::string playtime = "3h 20m";

    static ProfileHostState& Get() {
        static ProfileHostState state;
        return state;
    }

    // Signs a user in, with the open levels "GetMyInfo" reports for them.
    void SignIn(const char* userId, LONG serial, const std::string& openLevels = "") {
        // myInfo is rebuilt from empty, so a second SignIn drops the open levels of the first.
        // Afterwards it holds only UBI, pointing at myBase, and the OpenLevel pairs parsed from
        // openLevels.
        signedIn = true;
        myBase.userId = userId;
        myBase.userSerial = serial;
        myInfo = CZelVariant();
        myInfo.Child("UBI")->SetPtr(&myBase);
        ParsePairs(openLevels, myInfo.Child("OpenLevel"));
    }
    void AddFriendEntry(const char* userId, LONG friendFlag) {
        // A fresh variant is assigned first, so a second entry for the same user ID replaces the
        // earlier one instead of adding to it.
        friends[userId] = CZelVariant();
        friends[userId].Child("FRIEND")->SetNumber(friendFlag);
    }
};

inline ProfileHostState& Host() { return ProfileHostState::Get(); }

class ContainerUserInfo : public ActionElementImpl<ContainerUserInfo> {
public:
    static constexpr const char* kElementName = "ContainerUserInfo";
    ContainerUserInfo() {
        RegisterMethod("GetMyInfo", &ContainerUserInfo::GetMyInfo);
        RegisterMethod("FindFriendUserInfo", &ContainerUserInfo::FindFriendUserInfo);
    }
    // The call is recorded even when nobody is signed in; in that case no address is answered.
    LONG GetMyInfo(CZelVariant* in, CZelVariant* out) {
        Host().Record("GetMyInfo", in);
        return AnswerAddress(out, Host().signedIn ? &Host().myInfo : nullptr);
    }
    LONG FindFriendUserInfo(CZelVariant* in, CZelVariant* out) {
        Host().Record("FindFriendUserInfo", in);
        // A null input is answered like an unknown user ID: with no address.
        if (in == nullptr) return AnswerAddress(out, nullptr);
        // UID is read from a copy of the input, so the lookup leaves the caller's variant as it
        // was. An ID not in friends answers no address.
        auto found = Host().friends.find(CZelVariant(*in).Child("UID")->GetString());
        return AnswerAddress(out, found != Host().friends.end() ? &found->second : nullptr);
    }
};

// Open-level codes are "key=level|..." pairs.
class ContainerCheckUserOpenLv : public ActionElementImpl<ContainerCheckUserOpenLv> {
public:
    static constexpr const char* kElementName = "ContainerCheckUserOpenLv";
    ContainerCheckUserOpenLv() { RegisterMethod("SetOpenLevel", &ContainerCheckUserOpenLv::SetOpenLevel); }
    LONG SetOpenLevel(CZelVariant* in, CZelVariant* out) {
        Host().Record("SetOpenLevel", in);
        // Both input and output are needed. The OpenLv text is parsed straight into the caller's
        // output.
        if (in == nullptr || out == nullptr) return E_FAIL;
        ParsePairs(CZelVariant(*in).Child("OpenLv")->GetString(), out);
        return 0;
    }
};

// The image element describes an image by its path under the skin folder.
class ContainerXmlImageSystem : public ActionElementImpl<ContainerXmlImageSystem> {
public:
    static constexpr const char* kElementName = "ContainerXmlImageSystem";
    ContainerXmlImageSystem() { RegisterMethod("FindImageFile", &ContainerXmlImageSystem::FindImageFile); }
    LONG FindImageFile(CZelVariant* in, CZelVariant* out) {
        Host().Record("FindImageFile", in);
        if (in == nullptr || out == nullptr) return E_FAIL;
        // The input itself is the file name, so "icon.bmp" answers the path "skin/icon.bmp".
        std::string name = in->GetString();
        out->Child("path")->SetString(("skin/" + name).c_str());
        return 0;
    }
};

class ContainerSequence : public ActionElementImpl<ContainerSequence> {
public:
    static constexpr const char* kElementName = "ContainerSequence";
    ContainerSequence() { RegisterMethod("GetCurrentState", &ContainerSequence::GetCurrentState); }
    LONG GetCurrentState(CZelVariant* in, CZelVariant*) {
        Host().Record("GetCurrentState", in);
        return Host().sequenceState;
    }
};

// Money as text with the amount as a child, so tests see the whole output
// variant carried into the item.
class ContainerMoneyFormat : public ActionElementImpl<ContainerMoneyFormat> {
public:
    static constexpr const char* kElementName = "ContainerMoneyFormat";
    ContainerMoneyFormat() { RegisterMethod("GetMoneyHanText", &ContainerMoneyFormat::GetMoneyHanText); }
    LONG GetMoneyHanText(CZelVariant* in, CZelVariant* out) {
        Host().Record("GetMoneyHanText", in);
        if (in == nullptr || out == nullptr) return E_FAIL;
        // UBI is read through a copy, so the caller's input is left as it was. A record with money
        // 1500 answers "1500 won", with amount 1500 as a 64-bit child.
        CZelVariant copy = *in;
        auto* record = reinterpret_cast<const UserBaseRecord*>(copy.Child("UBI")->GetPtr());
        // A UBI child with no address fails rather than being read.
        if (record == nullptr) return E_FAIL;
        out->SetString((std::to_string(record->money) + " won").c_str());
        out->Child("amount")->SetInt64(record->money);
        return 0;
    }
};

// Answers only when the record comes in the child "UBI", the form the
// profile passes it in.
class ContainerScoreFormat : public ActionElementImpl<ContainerScoreFormat> {
public:
    static constexpr const char* kElementName = "ContainerScoreFormat";
    ContainerScoreFormat() {
        RegisterMethod("GetScoreFormat", &ContainerScoreFormat::GetScoreFormat);
        RegisterMethod("GetAllInFormat", &ContainerScoreFormat::GetAllInFormat);
        RegisterMethod("GetHistoryFormat", &ContainerScoreFormat::GetHistoryFormat);
    }
    LONG GetScoreFormat(CZelVariant* in, CZelVariant* out) {
        if (!Accept("GetScoreFormat", in, out)) return E_FAIL;
        out->Child("win")->SetNumber(Host().win);
        out->Child("lose")->SetNumber(Host().lose);
        out->Child("draw")->SetNumber(Host().allIn);
        out->Child("rate")->SetNumber(Host().rate);
        return 0;
    }
    LONG GetAllInFormat(CZelVariant* in, CZelVariant* out) {
        if (!Accept("GetAllInFormat", in, out)) return E_FAIL;
        out->SetNumber(Host().allIn);
        return 0;
    }
    LONG GetHistoryFormat(CZelVariant* in, CZelVariant* out) {
        if (!Accept("GetHistoryFormat", in, out)) return E_FAIL;
        out->Child("GolfCnt")->SetNumber(Host().golf);
        out->Child("SecondCnt")->SetNumber(Host().second);
        out->Child("ThirdCnt")->SetNumber(Host().third);
        return 0;
    }

private:
    // Every call is recorded, whether it is accepted or not. HasChild is checked first, so Child
    // is reached only for a UBI that exists, and a zero address is refused as well.
    static bool Accept(const char* method, CZelVariant* in, CZelVariant* out) {
        Host().Record(method, in);
        return in != nullptr && out != nullptr && in->HasChild("UBI") && in->Child("UBI")->GetPtr() != 0;
    }
};

class ContainerPlaytimeFormat : public ActionElementImpl<ContainerPlaytimeFormat> {
public:
    static constexpr const char* kElementName = "ContainerPlaytimeFormat";
    ContainerPlaytimeFormat() { RegisterMethod("GetPlaytimeString", &ContainerPlaytimeFormat::GetPlaytimeString); }
    // The input is ignored. The answer is the state's playtime, "3h 20m" unless a test changes it.
    LONG GetPlaytimeString(CZelVariant* in, CZelVariant* out) {
        Host().Record("GetPlaytimeString", in);
        if (out == nullptr) return E_FAIL;
        out->Child("playtime")->SetString(Host().playtime.c_str());
        return 0;
    }
};

class ProfileTestHost : public lobby_test::LobbyTestHost<ProfileHostState, ::ContainerUserProfileFormat> {
protected:
    void RegisterHostElements(InProcessLobby& lobby) override {
        if (!WithHostElements()) return;
        lobby.Register<ContainerUserInfo, ContainerCheckUserOpenLv, lobby_test::ContainerXmlStringTSystem,
                       lobby_test::ContainerXmlConfigSystem, ContainerXmlImageSystem, ContainerSequence,
                       ContainerMoneyFormat, ContainerScoreFormat, ContainerPlaytimeFormat>();
    }
    // False: only the element under test, as in a host that offers none of
    // the elements it calls.
    virtual bool WithHostElements() const { return true; }
};

}  // namespace profile_test

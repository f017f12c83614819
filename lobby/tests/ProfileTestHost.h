// Test fixture for the profile cards: the test program is its own host. It
// builds the calls-by-name directory with ModuleHost, registers small
// stand-ins for the host elements the profile element calls, and the
// element itself. The stand-ins answer from one shared state (reset per
// test) and record every call with a copy of its input, so tests can check
// the keys that were passed.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "action/ActionFactory.h"
#include "action/CallElement.h"
#include "host/ElementRegistration.h"
#include "host/ModuleHost.h"
#include "lobby/ContainerUserProfileFormat.h"
#include "lobby/UserBaseRecord.h"
#include "lobby/UserDetailRecord.h"

namespace profile_test {

struct HostCall {
    std::string method;
    CZelVariant in;
};

// Splits "key=value|key=value|" into text children of `out`.
inline void ParsePairs(const std::string& text, CZelVariant* out) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('|', start);
        if (end == std::string::npos) end = text.size();
        std::string pair = text.substr(start, end - start);
        size_t equals = pair.find('=');
        if (equals != std::string::npos)
            out->Child(pair.substr(0, equals).c_str())->SetString(pair.substr(equals + 1).c_str());
        start = end + 1;
    }
}

// What the stand-ins answer, and what they were asked.
struct ProfileHostState {
    std::map<std::string, std::string> config{
        {"deffontname.value", "Dotum"}, {"deffontsize.value", "12"}, {"deffontcolor.value", "#102030"}};
    // Identifier -> text; an unknown identifier answers itself, as the
    // host's string tables do.
    std::map<std::string, std::string> strings{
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
    // The signed-in user: "GetMyInfo" answers myInfo's address when set.
    bool signedIn = false;
    UserBaseRecord myBase;
    CZelVariant myInfo;
    // Friend entries by user ID, answered by address.
    std::map<std::string, CZelVariant> friends;
    LONG sequenceState = 0;
    // Score element answers.
    LONG win = 0, lose = 0, rate = 0, allIn = 0, golf = 0, second = 0, third = 0;
    std::string playtime = "3h 20m";
    std::vector<HostCall> calls;

    static ProfileHostState& Get() {
        static ProfileHostState state;
        return state;
    }
    void Record(const char* method, CZelVariant* in) {
        calls.push_back({method, in != nullptr ? *in : CZelVariant()});
    }
    std::vector<CZelVariant*> InputsOf(const std::string& method) {
        std::vector<CZelVariant*> inputs;
        for (HostCall& call : calls)
            if (call.method == method) inputs.push_back(&call.in);
        return inputs;
    }
    int CountOf(const std::string& method) { return static_cast<int>(InputsOf(method).size()); }

    // Signs a user in, with the open levels "GetMyInfo" reports for them.
    void SignIn(const char* userId, LONG serial, const std::string& openLevels = "") {
        signedIn = true;
        myBase.userId = userId;
        myBase.userSerial = serial;
        myInfo = CZelVariant();
        myInfo.Child("UBI")->SetPtr(&myBase);
        ParsePairs(openLevels, myInfo.Child("OpenLevel"));
    }
    void AddFriendEntry(const char* userId, LONG friendFlag) {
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
    LONG GetMyInfo(CZelVariant* in, CZelVariant* out) {
        Host().Record("GetMyInfo", in);
        return AnswerAddress(out, Host().signedIn ? &Host().myInfo : nullptr);
    }
    LONG FindFriendUserInfo(CZelVariant* in, CZelVariant* out) {
        Host().Record("FindFriendUserInfo", in);
        if (in == nullptr) return AnswerAddress(out, nullptr);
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
        if (in == nullptr || out == nullptr) return E_FAIL;
        ParsePairs(CZelVariant(*in).Child("OpenLv")->GetString(), out);
        return 0;
    }
};

class ContainerXmlStringTSystem : public ActionElementImpl<ContainerXmlStringTSystem> {
public:
    static constexpr const char* kElementName = "ContainerXmlStringTSystem";
    ContainerXmlStringTSystem() { RegisterMethod("FindString", &ContainerXmlStringTSystem::FindString); }
    LONG FindString(CZelVariant* in, CZelVariant* out) {
        Host().Record("FindString", in);
        if (in == nullptr || out == nullptr) return E_FAIL;
        std::string id = in->GetString();
        auto found = Host().strings.find(id);
        out->SetString(found != Host().strings.end() ? found->second.c_str() : id.c_str());
        return 0;
    }
};

class ContainerXmlConfigSystem : public ActionElementImpl<ContainerXmlConfigSystem> {
public:
    static constexpr const char* kElementName = "ContainerXmlConfigSystem";
    ContainerXmlConfigSystem() { RegisterMethod("GetConfigInfo", &ContainerXmlConfigSystem::GetConfigInfo); }
    LONG GetConfigInfo(CZelVariant* in, CZelVariant* out) {
        Host().Record("GetConfigInfo", in);
        if (in == nullptr || out == nullptr) return E_FAIL;
        std::vector<std::string> keys;  // first: out may be in
        for (POSITION pos = in->GetChildren().GetStartPosition(); pos != nullptr;) {
            CString key;
            CZelVariant* child = nullptr;
            in->GetChildren().GetNextAssoc(pos, key, child);
            keys.push_back(key.str());
        }
        for (const std::string& key : keys) {
            auto found = Host().config.find(key);
            out->Child(key.c_str())->SetString(found != Host().config.end() ? found->second.c_str() : "");
        }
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
        CZelVariant copy = *in;
        auto* record = reinterpret_cast<const UserBaseRecord*>(copy.Child("UBI")->GetPtr());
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
    static bool Accept(const char* method, CZelVariant* in, CZelVariant* out) {
        Host().Record(method, in);
        return in != nullptr && out != nullptr && in->HasChild("UBI") && in->Child("UBI")->GetPtr() != 0;
    }
};

class ContainerPlaytimeFormat : public ActionElementImpl<ContainerPlaytimeFormat> {
public:
    static constexpr const char* kElementName = "ContainerPlaytimeFormat";
    ContainerPlaytimeFormat() { RegisterMethod("GetPlaytimeString", &ContainerPlaytimeFormat::GetPlaytimeString); }
    LONG GetPlaytimeString(CZelVariant* in, CZelVariant* out) {
        Host().Record("GetPlaytimeString", in);
        if (out == nullptr) return E_FAIL;
        out->Child("playtime")->SetString(Host().playtime.c_str());
        return 0;
    }
};

class ProfileTestHost : public ::testing::Test {
protected:
    void SetUp() override {
        Host() = ProfileHostState();
        ActionFactory::Release();
        ActionFactory& factory = *ActionFactory::GetInstance();
        if (WithHostElements()) {
            RegisterElementClass<ContainerUserInfo>(factory);
            RegisterElementClass<ContainerCheckUserOpenLv>(factory);
            RegisterElementClass<ContainerXmlStringTSystem>(factory);
            RegisterElementClass<ContainerXmlConfigSystem>(factory);
            RegisterElementClass<ContainerXmlImageSystem>(factory);
            RegisterElementClass<ContainerSequence>(factory);
            RegisterElementClass<ContainerMoneyFormat>(factory);
            RegisterElementClass<ContainerScoreFormat>(factory);
            RegisterElementClass<ContainerPlaytimeFormat>(factory);
        }
        RegisterElementClass<::ContainerUserProfileFormat>(factory);
        m_host = std::make_unique<ModuleHost>();
        m_host->EnterHostElements();
    }
    // Elements die with the factory, before the directory they call through.
    void TearDown() override {
        ActionFactory::Release();
        m_host.reset();
        Host() = ProfileHostState();
    }
    // False: only the element under test, as in a host that offers none of
    // the elements it calls.
    virtual bool WithHostElements() const { return true; }

    static LONG Call(const char* method, CZelVariant* in, CZelVariant* out) {
        return CallElement(::ContainerUserProfileFormat::kElementName, method, in, out);
    }
    template <class Record>
    static LONG CallWith(const char* method, const Record& record, CZelVariant& out) {
        CZelVariant in;
        in.SetPtr(&record);
        return Call(method, &in, &out);
    }

    std::unique_ptr<ModuleHost> m_host;
};

}  // namespace profile_test

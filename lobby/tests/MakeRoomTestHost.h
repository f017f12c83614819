// Stand-ins for the host elements the make-room dialog calls, answering from
// one MakeRoomHostState and recording every call with a copy of its input.
//
// The display texts of the lists 1, 3 and 4 spell out the condition they
// were asked with ("A1/0": betting amount 1 under entry-money index 0), so a
// list filled under the wrong choices shows.
#pragma once

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "action/ActionElementImpl.h"
#include "action/CallElement.h"
#include "lobby/tests/InProcessLobby.h"
#include "lobby/tests/LobbyHostState.h"

namespace make_room_test {

struct MakeRoomHostState : lobby_test::LobbyHostState {
    // Answered as the return value of GetRoomTitleRestrict, not through the output.
    LONG titleRestrict = 0;
    // The client values record whose address "GetClientInfo" answers; null
    // answers no record.
    bool hasClientInfo = true;
    // Its address is what GetClientInfo answers while hasClientInfo is true.
    CZelVariant clientInfo;
    // Filled by SetClientValue as name to value; a repeated name overwrites the earlier value.
    std::map<std::string, std::string> clientValues;
    // Filled by ModPrivateGameSetting the same way, a repeated name keeping only the last value.
    std::map<std::string, std::string> privateSettings;
    // Answered as a 64-bit number by GetMoney.
    LONGLONG money = 5000000;
    // Display texts of the entry-money list (list 0), in code page 949:
    // 0원, 10만, 500만, 1억.
    std::vector<std::string> limits = {"0\xBF\xF8", "10\xB8\xB8", "500\xB8\xB8", "1\xBE\xEF"};
    // Option counts of lists 1, 3 and 4, used by Count, Text and GetMakeOptionRule.
    int bettingCount = 3;
    int optionCount = 2;
    int ruleCount = 4;
    // The single rule answered for list 5, under child "0".
    LONG defaultRule = 2;
    // Returned as is by IsPremiumHostChannel.
    LONG premiumChannel = 0;
    // Returned as is by HaveItemPremiumHost.
    LONG haveItem = 0;
    // Returned as is by CheckRoomEntryMoney.
    LONG entryMoneyOk = 1;
    // Returned as is by the buy message box's Create.
    LONG buyAnswer = 7;
    // Counts calls to ShowGameItemmallPopup.
    int shopOpened = 0;
    // A title containing this is replaced by the suggestion.
    std::string forbiddenWord = "forbidden";
    // The "SetGLSInfo" key that fails; "" none.
    std::string failingKey;
    // The values SetGLSInfo accepted, by key; a key that fails is never stored.
    std::map<std::string, std::string> gameServer;

    // A single function-local instance; fixtures reset it by assigning a fresh MakeRoomHostState
    // and then bind it as the current state.
    static MakeRoomHostState& Get() {
        static MakeRoomHostState state;
        return state;
    }

    // The display text of option `option` of `list` under `condition`.
    std::string Text(LONG list, CZelVariant* condition, LONG option) const {
        const LONG position = option;
        // Reads the IDX_OPTION of the condition's child named by slot; a null condition or a
        // missing slot gives "?".
        auto chosen = [condition](const char* slot) {
            if (condition == nullptr || !condition->HasChild(slot)) return std::string("?");
            return std::string(condition->Child(slot)->Child("IDX_OPTION")->GetString());
        };
        switch (list) {
            case 0:
                // List 0 answers its stored text; an index outside the list answers "".
                return position >= 0 && position < static_cast<LONG>(limits.size()) ? limits[position] : "";
            case 1:
                // Option 1 under a condition whose slot "0" has IDX_OPTION 0 reads "A1/0"; with no
                // condition it reads "A1/?".
                return position >= 0 && position < bettingCount ? "A" + std::to_string(position) + "/" + chosen("0")
                                                                : "";
            case 3:
                // List 3 appends slots "0" and "1", so option 0 with choices 2 and 1 reads
                // "O0/21".
                return position >= 0 && position < optionCount
                           ? "O" + std::to_string(position) + "/" + chosen("0") + chosen("1")
                           : "";
            case 4:
                // List 4 appends three slots, so option 3 with choices 0, 1, 2 reads "R3/012".
                return position >= 0 && position < ruleCount
                           ? "R" + std::to_string(position) + "/" + chosen("0") + chosen("1") + chosen("2")
                           : "";
            // List 2, list 5 and any other list have no texts.
            default:
                return "";
        }
    }
    // The number of options per list; lists 2 and 5 count 0.
    int Count(LONG list) const {
        switch (list) {
            case 0: return static_cast<int>(limits.size());
            case 1: return bettingCount;
            case 3: return optionCount;
            case 4: return ruleCount;
            default: return 0;
        }
    }
    // The index of a display text: its position in the list.
    LONG IndexOf(LONG list, const std::string& text) const {
        // List 0 is matched by exact text, and an unknown text gives -1.
        if (list == 0) {
            for (size_t i = 0; i < limits.size(); ++i)
                if (limits[i] == text) return static_cast<LONG>(i);
            return -1;
        }
        // Other lists read the number after the first character, where atoi stops at the slash, so
        // "A1/0" gives 1 and "R12/000" gives 12; a text of one character or none gives -1.
        return text.size() > 1 ? std::atoi(text.c_str() + 1) : -1;
    }
};

inline MakeRoomHostState& Host() { return MakeRoomHostState::Get(); }

// Gives "" for a null input or a missing child instead of creating one.
inline std::string Text(CZelVariant* in, const char* name) {
    return in != nullptr && in->HasChild(name) ? in->Child(name)->GetString() : "";
}

class ContainerNetworkInfo : public ActionElementImpl<ContainerNetworkInfo> {
public:
    static constexpr const char* kElementName = "ContainerNetworkInfo";
    ContainerNetworkInfo() {
        RegisterMethod("GetCHSInfo", &ContainerNetworkInfo::GetCHSInfo);
        RegisterMethod("SetGLSInfo", &ContainerNetworkInfo::SetGLSInfo);
    }
    LONG GetCHSInfo(CZelVariant* in, CZelVariant* out) {
        Host().Record("GetCHSInfo", in);
        if (out != nullptr) *out = Host().channelInfo;
        // The record is both copied into out and answered by address, so callers reading either
        // form see the same channel serials.
        return AnswerAddress(out, &Host().channelInfo);
    }
    // The keys are handled in a fixed order and absent ones are skipped; with failingKey
    // "USERCOUNT" and all three keys present, ROOMTITLE is stored, the call fails, and GAMEOPTION
    // is never stored.
    LONG SetGLSInfo(CZelVariant* in, CZelVariant*) {
        Host().Record("SetGLSInfo", in);
        for (const char* key : {"ROOMTITLE", "USERCOUNT", "GAMEOPTION"}) {
            if (in == nullptr || !in->HasChild(key)) continue;
            if (Host().failingKey == key) return E_FAIL;
            Host().gameServer[key] = in->Child(key)->GetString();
        }
        return 0;
    }
};

class ContainerGameOptionConfig : public ActionElementImpl<ContainerGameOptionConfig> {
public:
    static constexpr const char* kElementName = "ContainerGameOptionConfig";
    ContainerGameOptionConfig() {
        RegisterMethod("GetRoomTitleRestrict", &ContainerGameOptionConfig::GetRoomTitleRestrict);
        RegisterMethod("GetMakeOptionRule", &ContainerGameOptionConfig::GetMakeOptionRule);
        RegisterMethod("GetMakeOptionValue", &ContainerGameOptionConfig::GetMakeOptionValue);
        RegisterMethod("GetMakeOptionIndex", &ContainerGameOptionConfig::GetMakeOptionIndex);
        RegisterMethod("ParseGameOption", &ContainerGameOptionConfig::ParseGameOption);
    }
    LONG GetRoomTitleRestrict(CZelVariant* in, CZelVariant*) {
        Host().Record("GetRoomTitleRestrict", in);
        // The restriction is the call's return value.
        return Host().titleRestrict;
    }
    LONG GetMakeOptionRule(CZelVariant* in, CZelVariant* out) {
        Host().Record("GetMakeOptionRule", in);
        const LONG list = in->Child("IDX_OPTIONLIST")->GetLong();
        if (list == 5) {
            out->Child("0")->SetNumber(Host().defaultRule);
            return 0;
        }
        // Each allowed option is answered as a child whose key and value are its own index, so
        // list 1 with three options gives 0, 1, 2, while list 2 gives none.
        for (int i = 0; i < Host().Count(list); ++i) out->Child(i)->SetNumber(i);
        return 0;
    }
    LONG GetMakeOptionValue(CZelVariant* in, CZelVariant* out) {
        Host().Record("GetMakeOptionValue", in);
        const LONG list = in->Child("IDX_OPTIONLIST")->GetLong();
        // The condition is optional; without it, Text fills each slot with "?".
        CZelVariant* condition = in->HasChild("CONDITION") ? in->Child("CONDITION") : nullptr;
        out->SetString(Host().Text(list, condition, in->Child("IDX_OPTION")->GetLong()).c_str());
        return 0;
    }
    LONG GetMakeOptionIndex(CZelVariant* in, CZelVariant* out) {
        Host().Record("GetMakeOptionIndex", in);
        // The index is worked out from the VALUE_OPTION text, as IndexOf reads it.
        out->SetNumber(Host().IndexOf(in->Child("IDX_OPTIONLIST")->GetLong(), Text(in, "VALUE_OPTION")));
        return 0;
    }
    LONG ParseGameOption(CZelVariant* in, CZelVariant* out) {
        Host().Record("ParseGameOption", in);
        // An input string "GM=0|AM=2|" gives output children GM "0" and AM "2".
        lobby_test::ParsePairs(in->GetString(), out);
        return 0;
    }
};

class ContainerRegistryInfo : public ActionElementImpl<ContainerRegistryInfo> {
public:
    static constexpr const char* kElementName = "ContainerRegistryInfo";
    ContainerRegistryInfo() {
        RegisterMethod("GetClientInfo", &ContainerRegistryInfo::GetClientInfo);
        RegisterMethod("SetClientValue", &ContainerRegistryInfo::SetClientValue);
    }
    LONG GetClientInfo(CZelVariant* in, CZelVariant* out) {
        Host().Record("GetClientInfo", in);
        // With hasClientInfo false, a null address is answered.
        return AnswerAddress(out, Host().hasClientInfo ? &Host().clientInfo : nullptr);
    }
    LONG SetClientValue(CZelVariant* in, CZelVariant*) {
        Host().Record("SetClientValue", in);
        // A missing name is stored under the key "".
        Host().clientValues[Text(in, "name")] = Text(in, "value");
        return 0;
    }
};

class ContainerPrivateGameSetting : public ActionElementImpl<ContainerPrivateGameSetting> {
public:
    static constexpr const char* kElementName = "ContainerPrivateGameSetting";
    ContainerPrivateGameSetting() {
        RegisterMethod("ModPrivateGameSetting", &ContainerPrivateGameSetting::ModPrivateGameSetting);
    }
    LONG ModPrivateGameSetting(CZelVariant* in, CZelVariant*) {
        Host().Record("ModPrivateGameSetting", in);
        Host().privateSettings[Text(in, "name")] = Text(in, "value");
        return 0;
    }
};

class ContainerMoneyFormat : public ActionElementImpl<ContainerMoneyFormat> {
public:
    static constexpr const char* kElementName = "ContainerMoneyFormat";
    ContainerMoneyFormat() { RegisterMethod("GetMoney", &ContainerMoneyFormat::GetMoney); }
    LONG GetMoney(CZelVariant* in, CZelVariant* out) {
        Host().Record("GetMoney", in);
        out->SetInt64(Host().money);
        return 0;
    }
};

class ContainerClientInfo : public ActionElementImpl<ContainerClientInfo> {
public:
    static constexpr const char* kElementName = "ContainerClientInfo";
    ContainerClientInfo() { RegisterMethod("IsPremiumHostChannel", &ContainerClientInfo::IsPremiumHostChannel); }
    LONG IsPremiumHostChannel(CZelVariant* in, CZelVariant*) {
        Host().Record("IsPremiumHostChannel", in);
        return Host().premiumChannel;
    }
};

class ContainerItemFormat : public ActionElementImpl<ContainerItemFormat> {
public:
    static constexpr const char* kElementName = "ContainerItemFormat";
    ContainerItemFormat() { RegisterMethod("HaveItemPremiumHost", &ContainerItemFormat::HaveItemPremiumHost); }
    LONG HaveItemPremiumHost(CZelVariant* in, CZelVariant*) {
        Host().Record("HaveItemPremiumHost", in);
        return Host().haveItem;
    }
};

class ContainerSequenceGameStateEx : public ActionElementImpl<ContainerSequenceGameStateEx> {
public:
    static constexpr const char* kElementName = "ContainerSequenceGameStateEx";
    ContainerSequenceGameStateEx() {
        RegisterMethod("CheckRoomEntryMoney", &ContainerSequenceGameStateEx::CheckRoomEntryMoney);
    }
    LONG CheckRoomEntryMoney(CZelVariant* in, CZelVariant*) {
        Host().Record("CheckRoomEntryMoney", in);
        return Host().entryMoneyOk;
    }
};

class ContainerTalkMessage : public ActionElementImpl<ContainerTalkMessage> {
public:
    static constexpr const char* kElementName = "ContainerTalkMessage";
    ContainerTalkMessage() { RegisterMethod("FilterRoomTitleMsg", &ContainerTalkMessage::FilterRoomTitleMsg); }
    LONG FilterRoomTitleMsg(CZelVariant* in, CZelVariant* out) {
        Host().Record("FilterRoomTitleMsg", in);
        const std::string title = Text(in, "Text");
        // Only a title containing the word is replaced by RecommandTitle; otherwise out is left as
        // it was, and an empty forbiddenWord matches every title.
        if (title.find(Host().forbiddenWord) != std::string::npos)
            out->Child("Text")->SetString(Text(in, "RecommandTitle").c_str());
        return 0;
    }
};

class ContainerMessageBox : public ActionElementImpl<ContainerMessageBox> {
public:
    static constexpr const char* kElementName = "ContainerMessageBox";
    ContainerMessageBox() { RegisterMethod("Create", &ContainerMessageBox::Create); }
    LONG Create(CZelVariant* in, CZelVariant*) {
        // Logged as "MessageBox" rather than "Create", so tests tell it apart from the buy box,
        // which shares the method name; the answer is always 1.
        Host().Record("MessageBox", in);
        return 1;
    }
};

class ContainerBuyMessageBox : public ActionElementImpl<ContainerBuyMessageBox> {
public:
    static constexpr const char* kElementName = "ContainerBuyMessageBox";
    ContainerBuyMessageBox() { RegisterMethod("Create", &ContainerBuyMessageBox::Create); }
    LONG Create(CZelVariant* in, CZelVariant*) {
        // Logged as "BuyMessageBox", and it answers buyAnswer.
        Host().Record("BuyMessageBox", in);
        return Host().buyAnswer;
    }
};

class ContainerWebClientBox : public ActionElementImpl<ContainerWebClientBox> {
public:
    static constexpr const char* kElementName = "ContainerWebClientBox";
    ContainerWebClientBox() {
        RegisterMethod("ShowGameItemmallPopup", &ContainerWebClientBox::ShowGameItemmallPopup);
    }
    LONG ShowGameItemmallPopup(CZelVariant* in, CZelVariant*) {
        Host().Record("ShowGameItemmallPopup", in);
        // Each call adds one, so tests can count how many times the shop was opened.
        ++Host().shopOpened;
        return 0;
    }
};

// Registers every stand-in above.
inline void RegisterMakeRoomHost(InProcessLobby& lobby) {
    // These must be registered before InProcessLobby::Open, since Open enters only what has been
    // registered into the directory.
    lobby.Register<ContainerNetworkInfo, ContainerGameOptionConfig, ContainerRegistryInfo, ContainerPrivateGameSetting,
                   ContainerMoneyFormat, ContainerClientInfo, ContainerItemFormat, ContainerSequenceGameStateEx,
                   ContainerTalkMessage, ContainerMessageBox, ContainerBuyMessageBox, ContainerWebClientBox>();
}

}  // namespace make_room_test

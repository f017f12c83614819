// Test fixture for the room list element: the test program is its own host.
// It builds the calls-by-name directory with ModuleHost, registers small
// stand-ins for the host elements the room list calls, and the element
// itself. The stand-ins answer from one shared state (reset per test) and
// record every call with a copy of its input, so tests can check the keys
// that were passed.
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
#include "lobby/ContainerRoomListFormat.h"
#include "lobby/RoomRecord.h"

namespace roomlist_test {

struct HostCall {
    std::string method;
    CZelVariant in;
};

// What the stand-ins answer, and what they were asked.
struct FakeHostState {
    LONG filterResult = 0;
    LONG forbidden = 0;
    LONG affordableLimit = 5;
    bool imageLookupFails = false;
    bool channelInfoByAddress = false;
    LONG roomInfoFormatResult = 0;
    std::map<std::string, std::string> config{
        {"deffontname.value", "Gulim"},       {"deffontsize.value", "12"},
        {"deffontcolor.value", "#000000"},    {"zelfont_filename.value", "zel.fnt"},
        {"zelfont_name.value", "ZelSans"},    {"zelfont_size.value", "9"},
        {"zelfont_color.value", "#FFFFFF"},   {"ssortitem.target", "AM"},
    };
    CZelVariant channelInfo;     // CSN, SSN
    CZelVariant gameServerInfo;  // GRIID_LAST
    CZelVariant* rooms = nullptr;
    std::vector<HostCall> calls;

    static FakeHostState& Get() {
        static FakeHostState state;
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
    // The recorded GetImgListIndex input of that image kind (the last one).
    CZelVariant* ImageQuery(const std::string& imageType) {
        CZelVariant* found = nullptr;
        for (CZelVariant* in : InputsOf("GetImgListIndex"))
            if (std::string(in->Child("ImgType")->GetString()) == imageType) found = in;
        return found;
    }
};

inline FakeHostState& Host() { return FakeHostState::Get(); }

// Image indexes: a base per image kind plus the value that selects the image.
inline LONG ImageBase(const std::string& imageType) {
    static const std::map<std::string, LONG> bases{
        {"lroomicon", 100}, {"limitmoney", 200},      {"premiumhost", 300},   {"lastroom", 400},
        {"betrule", 500},   {"lroomstate_join", 600}, {"lroomstate_ob", 700},
    };
    auto found = bases.find(imageType);
    return found != bases.end() ? found->second : 0;
}

class ContainerRoomListFilter : public ActionElementImpl<ContainerRoomListFilter> {
public:
    static constexpr const char* kElementName = "ContainerRoomListFilter";
    ContainerRoomListFilter() { RegisterMethod("AddRoomFilter", &ContainerRoomListFilter::AddRoomFilter); }
    LONG AddRoomFilter(CZelVariant* in, CZelVariant* out) {
        Host().Record("AddRoomFilter", in);
        if (out != nullptr) Host().Record("AddRoomFilter:output", out);
        return Host().filterResult;
    }
};

// Options parse "KEY=value|" pairs into one text child per keyword; option
// values come back as text, AM formatted as money ("3" -> "3,000");
// priorities are the negated index, so kind 4 reverses the index order.
class ContainerGameOptionConfig : public ActionElementImpl<ContainerGameOptionConfig> {
public:
    static constexpr const char* kElementName = "ContainerGameOptionConfig";
    ContainerGameOptionConfig() {
        RegisterMethod("ParseGameOption", &ContainerGameOptionConfig::ParseGameOption);
        RegisterMethod("GetContainerRoomOptionValue", &ContainerGameOptionConfig::GetContainerRoomOptionValue);
        RegisterMethod("GetSortItem", &ContainerGameOptionConfig::GetSortItem);
        RegisterMethod("GetLimitIndexByHaveMoney", &ContainerGameOptionConfig::GetLimitIndexByHaveMoney);
        RegisterMethod("Index2Priority", &ContainerGameOptionConfig::Index2Priority);
    }
    LONG ParseGameOption(CZelVariant* in, CZelVariant* out) {
        Host().Record("ParseGameOption", in);
        if (in == nullptr || out == nullptr) return E_FAIL;
        std::string text = in->GetString();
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
        return 0;
    }
    LONG GetContainerRoomOptionValue(CZelVariant* in, CZelVariant* out) {
        Host().Record("GetContainerRoomOptionValue", in);
        if (in == nullptr || out == nullptr) return E_FAIL;
        CZelVariant copy = *in;
        std::string keyword = copy.Child("OPTION_KEYWORD")->GetString();
        std::string value = copy.Child("ROOMOPTION")->Child(keyword.c_str())->GetString();
        out->SetString(keyword == "AM" ? (value + ",000").c_str() : value.c_str());
        return 0;
    }
    LONG GetSortItem(CZelVariant* in, CZelVariant* out) {
        Host().Record("GetSortItem", in);
        if (in == nullptr || out == nullptr) return E_FAIL;
        out->Child("sortitem")->SetString((std::string("rule-") + in->GetString()).c_str());
        return 0;
    }
    LONG GetLimitIndexByHaveMoney(CZelVariant* in, CZelVariant*) {
        Host().Record("GetLimitIndexByHaveMoney", in);
        return Host().affordableLimit;
    }
    LONG Index2Priority(CZelVariant* in, CZelVariant*) {
        Host().Record("Index2Priority", in);
        return in != nullptr ? -in->Child("INDEX")->GetLong() : 0;
    }
};

class ContainerImgListInfo : public ActionElementImpl<ContainerImgListInfo> {
public:
    static constexpr const char* kElementName = "ContainerImgListInfo";
    ContainerImgListInfo() { RegisterMethod("GetImgListIndex", &ContainerImgListInfo::GetImgListIndex); }
    LONG GetImgListIndex(CZelVariant* in, CZelVariant* out) {
        Host().Record("GetImgListIndex", in);
        if (in == nullptr || out == nullptr || Host().imageLookupFails) return E_FAIL;
        CZelVariant copy = *in;
        LONG value = copy.Child("RelativeValue")->Child("0")->GetLong();
        out->SetNumber(ImageBase(copy.Child("ImgType")->GetString()) + value);
        return 0;
    }
};

class ContainerSystemMsgBox : public ActionElementImpl<ContainerSystemMsgBox> {
public:
    static constexpr const char* kElementName = "ContainerSystemMsgBox";
    ContainerSystemMsgBox() { RegisterMethod("GetForbiddenState", &ContainerSystemMsgBox::GetForbiddenState); }
    LONG GetForbiddenState(CZelVariant* in, CZelVariant*) {
        Host().Record("GetForbiddenState", in);
        return Host().forbidden;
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

// Channel information as children of the output, or, when
// channelInfoByAddress is set, as the address of the host's record.
class ContainerNetworkInfo : public ActionElementImpl<ContainerNetworkInfo> {
public:
    static constexpr const char* kElementName = "ContainerNetworkInfo";
    ContainerNetworkInfo() {
        RegisterMethod("GetCHSInfo", &ContainerNetworkInfo::GetCHSInfo);
        RegisterMethod("GetGLSInfo", &ContainerNetworkInfo::GetGLSInfo);
    }
    LONG GetCHSInfo(CZelVariant* in, CZelVariant* out) {
        Host().Record("GetCHSInfo", in);
        if (out == nullptr) return E_FAIL;
        if (Host().channelInfoByAddress) return AnswerAddress(out, &Host().channelInfo);
        *out = Host().channelInfo;
        return 0;
    }
    LONG GetGLSInfo(CZelVariant* in, CZelVariant* out) {
        Host().Record("GetGLSInfo", in);
        if (out == nullptr) return E_FAIL;
        *out = Host().gameServerInfo;
        return 0;
    }
};

class ContainerRoomInfo : public ActionElementImpl<ContainerRoomInfo> {
public:
    static constexpr const char* kElementName = "ContainerRoomInfo";
    ContainerRoomInfo() { RegisterMethod("GetRoomInfo", &ContainerRoomInfo::GetRoomInfo); }
    LONG GetRoomInfo(CZelVariant* in, CZelVariant* out) {
        Host().Record("GetRoomInfo", in);
        return AnswerAddress(out, Host().rooms);
    }
};

class ContainerSortOptionButton : public ActionElementImpl<ContainerSortOptionButton> {
public:
    static constexpr const char* kElementName = "ContainerSortOptionButton";
    ContainerSortOptionButton() {
        RegisterMethod("GetSortToggleToIndex", &ContainerSortOptionButton::GetSortToggleToIndex);
    }
    LONG GetSortToggleToIndex(CZelVariant* in, CZelVariant* out) {
        Host().Record("GetSortToggleToIndex", in);
        if (out == nullptr) return E_FAIL;
        out->Child("0")->SetNumber(4);
        out->Child("1")->SetNumber(6);
        return 0;
    }
};

// The room information panel: receives the room list's "OnAssignRoomInfo".
class ContainerRoomInfoFormat : public ActionElementImpl<ContainerRoomInfoFormat> {
public:
    static constexpr const char* kElementName = "ContainerRoomInfoFormat";
    ContainerRoomInfoFormat() { RegisterMethod("OnAssignRoomInfo", &ContainerRoomInfoFormat::OnAssignRoomInfo); }
    LONG OnAssignRoomInfo(CZelVariant* in, CZelVariant* out) {
        Host().Record("RoomInfoFormat:OnAssignRoomInfo", in);
        if (out != nullptr) out->Child("panel")->SetString("assigned");
        return Host().roomInfoFormatResult;
    }
};

// A subscriber to the room list's events.
class ContainerRoomListListener : public ActionElementImpl<ContainerRoomListListener> {
public:
    static constexpr const char* kElementName = "ContainerRoomListListener";
    ContainerRoomListListener() { RegisterMethod("OnEvent", &ContainerRoomListListener::OnEvent); }
    LONG OnEvent(CZelVariant* in, CZelVariant*) {
        Host().Record("Listener:OnEvent", in);
        return 0;
    }
};

class RoomListTestHost : public ::testing::Test {
protected:
    void SetUp() override {
        Host() = FakeHostState();
        ActionFactory::Release();
        ActionFactory& factory = *ActionFactory::GetInstance();
        RegisterElementClass<ContainerRoomListFilter>(factory);
        RegisterElementClass<ContainerGameOptionConfig>(factory);
        RegisterElementClass<ContainerImgListInfo>(factory);
        RegisterElementClass<ContainerSystemMsgBox>(factory);
        RegisterElementClass<ContainerXmlConfigSystem>(factory);
        RegisterElementClass<ContainerNetworkInfo>(factory);
        RegisterElementClass<ContainerRoomInfo>(factory);
        RegisterElementClass<ContainerSortOptionButton>(factory);
        RegisterElementClass<ContainerRoomInfoFormat>(factory);
        RegisterElementClass<ContainerRoomListListener>(factory);
        RegisterElementClass<ContainerRoomListFormat>(factory);
        m_host = std::make_unique<ModuleHost>();
        m_host->EnterHostElements();
    }
    // Elements die with the factory, before the directory they call through.
    void TearDown() override {
        ActionFactory::Release();
        m_host.reset();
        Host() = FakeHostState();
    }

    static LONG Call(const char* method, CZelVariant* in = nullptr, CZelVariant* out = nullptr) {
        return CallElement(ContainerRoomListFormat::kElementName, method, in, out);
    }

    // Sets the host's channel state and lets the element read it.
    static void AssignChannel(LONG channelSerial, LONG serverSerial, LONG lastRoomId) {
        Host().channelInfo.Child("CSN")->SetNumber(channelSerial);
        Host().channelInfo.Child("SSN")->SetNumber(serverSerial);
        Host().gameServerInfo.Child("GRIID_LAST")->SetNumber(lastRoomId);
        CZelVariant in, out;
        Call("OnAssignRoomInfo", &in, &out);
    }

    static RoomRecord Room(LONG id, LONG state, const char* title, LONG current, LONG maximum,
                           const char* options, const char* lock = "") {
        RoomRecord room;
        room.roomId = id;
        room.state = state;
        room.title = title;
        room.lockText = lock;
        room.currentUsers = current;
        room.maxUsers = maximum;
        room.optionText = options;
        return room;
    }

    std::unique_ptr<ModuleHost> m_host;
};

}  // namespace roomlist_test

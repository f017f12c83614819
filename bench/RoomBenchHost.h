// In-process host for the room list benchmarks: the calls-by-name directory
// of this program (the lobby tests' InProcessLobby), the room list element,
// and stand-ins for the host elements it calls that do the least work an
// answer needs. They are not the lobby tests' stand-ins on purpose: those
// record every call with a copy of its input, which would be timed as part
// of the host path. The helpers the stand-ins use (option parsing, image
// indexes) are shared with the benchmarks' direct reference code, so both
// sides compute the same values.
#pragma once

#include <cstdlib>
#include <cstring>
#include <string>

#include "action/ActionElementImpl.h"
#include "action/CallElement.h"
#include "lobby/ContainerRoomListFormat.h"
#include "lobby/tests/InProcessLobby.h"

namespace roombench {

constexpr LONG kChannelSerial = 7;
constexpr LONG kServerSerial = 9;
constexpr LONG kAffordableLimit = 5;

// "KEY=value|KEY=value|" into one text child per keyword.
inline void ParseOptionText(const char* text, CZelVariant& options) {
    const char* pair = text;
    while (pair != nullptr && *pair != '\0') {
        const char* end = std::strchr(pair, '|');
        size_t length = end != nullptr ? static_cast<size_t>(end - pair) : std::strlen(pair);
        const char* equals = static_cast<const char*>(std::memchr(pair, '=', length));
        if (equals != nullptr) {
            std::string key(pair, static_cast<size_t>(equals - pair));
            std::string value(equals + 1, static_cast<size_t>(pair + length - equals - 1));
            options.Child(key.c_str())->SetString(value.c_str());
        }
        pair = end != nullptr ? end + 1 : nullptr;
    }
}

// The image index of an image kind for a value: a base per kind plus value.
inline LONG ImageIndexFor(const char* imageType, LONG value) {
    static const struct {
        const char* type;
        LONG base;
    } kBases[] = {{"lroomicon", 100}, {"limitmoney", 200},      {"premiumhost", 300},   {"lastroom", 400},
                  {"betrule", 500},   {"lroomstate_join", 600}, {"lroomstate_ob", 700}};
    for (const auto& entry : kBases)
        if (std::strcmp(entry.type, imageType) == 0) return entry.base + value;
    return value;
}

struct BenchHostState {
    CZelVariant channelInfo;
    CZelVariant gameServerInfo;
    CZelVariant* rooms = nullptr;
    static BenchHostState& Get() {
        static BenchHostState state;
        return state;
    }
};

class ContainerRoomListFilter : public ActionElementImpl<ContainerRoomListFilter> {
public:
    static constexpr const char* kElementName = "ContainerRoomListFilter";
    ContainerRoomListFilter() { RegisterMethod("AddRoomFilter", &ContainerRoomListFilter::AddRoomFilter); }
    LONG AddRoomFilter(CZelVariant*, CZelVariant*) { return 0; }
};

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
        if (in == nullptr || out == nullptr) return E_FAIL;
        ParseOptionText(in->GetString(), *out);
        return 0;
    }
    LONG GetContainerRoomOptionValue(CZelVariant* in, CZelVariant* out) {
        if (in == nullptr || out == nullptr) return E_FAIL;
        CString keyword = in->Child("OPTION_KEYWORD")->GetString();
        out->SetString(in->Child("ROOMOPTION")->Child(keyword)->GetString());
        return 0;
    }
    LONG GetSortItem(CZelVariant*, CZelVariant* out) {
        if (out != nullptr) out->Child("sortitem")->SetNumber(1);
        return 0;
    }
    LONG GetLimitIndexByHaveMoney(CZelVariant*, CZelVariant*) { return kAffordableLimit; }
    LONG Index2Priority(CZelVariant* in, CZelVariant*) { return in != nullptr ? in->Child("INDEX")->GetLong() : 0; }
};

class ContainerImgListInfo : public ActionElementImpl<ContainerImgListInfo> {
public:
    static constexpr const char* kElementName = "ContainerImgListInfo";
    ContainerImgListInfo() { RegisterMethod("GetImgListIndex", &ContainerImgListInfo::GetImgListIndex); }
    LONG GetImgListIndex(CZelVariant* in, CZelVariant* out) {
        if (in == nullptr || out == nullptr) return E_FAIL;
        LONG value = in->Child("RelativeValue")->Child("0")->GetLong();
        out->SetNumber(ImageIndexFor(in->Child("ImgType")->GetString(), value));
        return 0;
    }
};

class ContainerSystemMsgBox : public ActionElementImpl<ContainerSystemMsgBox> {
public:
    static constexpr const char* kElementName = "ContainerSystemMsgBox";
    ContainerSystemMsgBox() { RegisterMethod("GetForbiddenState", &ContainerSystemMsgBox::GetForbiddenState); }
    LONG GetForbiddenState(CZelVariant*, CZelVariant*) { return 0; }
};

class ContainerXmlConfigSystem : public ActionElementImpl<ContainerXmlConfigSystem> {
public:
    static constexpr const char* kElementName = "ContainerXmlConfigSystem";
    ContainerXmlConfigSystem() { RegisterMethod("GetConfigInfo", &ContainerXmlConfigSystem::GetConfigInfo); }
    LONG GetConfigInfo(CZelVariant* in, CZelVariant* out) {
        if (in == nullptr || out == nullptr) return E_FAIL;
        out->Child("DEFFONTNAME.value")->SetString("Gulim");
        out->Child("DEFFONTSIZE.value")->SetString("12");
        out->Child("ZELFONT_FILENAME.value")->SetString("zel.fnt");
        out->Child("ZELFONT_NAME.value")->SetString("ZelSans");
        out->Child("ZELFONT_SIZE.value")->SetString("9");
        out->Child("sSortItem.target")->SetString("AM");
        return 0;
    }
};

class ContainerNetworkInfo : public ActionElementImpl<ContainerNetworkInfo> {
public:
    static constexpr const char* kElementName = "ContainerNetworkInfo";
    ContainerNetworkInfo() {
        RegisterMethod("GetCHSInfo", &ContainerNetworkInfo::GetCHSInfo);
        RegisterMethod("GetGLSInfo", &ContainerNetworkInfo::GetGLSInfo);
    }
    LONG GetCHSInfo(CZelVariant*, CZelVariant* out) {
        if (out != nullptr) *out = BenchHostState::Get().channelInfo;
        return 0;
    }
    LONG GetGLSInfo(CZelVariant*, CZelVariant* out) {
        if (out != nullptr) *out = BenchHostState::Get().gameServerInfo;
        return 0;
    }
};

class ContainerRoomInfo : public ActionElementImpl<ContainerRoomInfo> {
public:
    static constexpr const char* kElementName = "ContainerRoomInfo";
    ContainerRoomInfo() { RegisterMethod("GetRoomInfo", &ContainerRoomInfo::GetRoomInfo); }
    LONG GetRoomInfo(CZelVariant*, CZelVariant* out) { return AnswerAddress(out, BenchHostState::Get().rooms); }
};

class ContainerSortOptionButton : public ActionElementImpl<ContainerSortOptionButton> {
public:
    static constexpr const char* kElementName = "ContainerSortOptionButton";
    ContainerSortOptionButton() {
        RegisterMethod("GetSortToggleToIndex", &ContainerSortOptionButton::GetSortToggleToIndex);
    }
    LONG GetSortToggleToIndex(CZelVariant*, CZelVariant* out) {
        if (out != nullptr) out->Child("0")->SetNumber(0);
        return 0;
    }
};

class ContainerRoomInfoFormat : public ActionElementImpl<ContainerRoomInfoFormat> {
public:
    static constexpr const char* kElementName = "ContainerRoomInfoFormat";
    ContainerRoomInfoFormat() { RegisterMethod("OnAssignRoomInfo", &ContainerRoomInfoFormat::OnAssignRoomInfo); }
    LONG OnAssignRoomInfo(CZelVariant*, CZelVariant*) { return 0; }
};

// Sets up the directory and the elements; the room list has read the
// channel state (last room `lastRoomId`) when construction ends.
class RoomBenchHost {
public:
    explicit RoomBenchHost(LONG lastRoomId) {
        BenchHostState& state = BenchHostState::Get();
        state.channelInfo.Child("CSN")->SetNumber(kChannelSerial);
        state.channelInfo.Child("SSN")->SetNumber(kServerSerial);
        state.gameServerInfo.Child("GRIID_LAST")->SetNumber(lastRoomId);
        m_lobby.Register<ContainerRoomListFilter, ContainerGameOptionConfig, ContainerImgListInfo,
                         ContainerSystemMsgBox, ContainerXmlConfigSystem, ContainerNetworkInfo, ContainerRoomInfo,
                         ContainerSortOptionButton, ContainerRoomInfoFormat, ContainerRoomListFormat>();
        m_lobby.Open();
        CallElement(ContainerRoomListFormat::kElementName, "OnAssignRoomInfo", nullptr, nullptr);
    }
    RoomBenchHost(const RoomBenchHost&) = delete;
    RoomBenchHost& operator=(const RoomBenchHost&) = delete;

private:
    InProcessLobby m_lobby;
};

}  // namespace roombench

// Test fixture for the room list element: the lobby test host with
// stand-ins for the host elements the room list calls, and the element
// itself.
#pragma once

#include <map>
#include <string>

#include "lobby/ContainerRoomListFormat.h"
#include "lobby/RoomRecord.h"
#include "lobby/tests/LobbyTestHost.h"

namespace roomlist_test {

// What the room list's own stand-ins answer, besides the shared state.
struct FakeHostState : lobby_test::LobbyHostState {
    FakeHostState() {
        config = {
            {"deffontname.value", "Gulim"},        {"deffontsize.value", "12"},       {"deffontcolor.value", "#000000"},
            {"zelfont_filename.value", "zel.fnt"}, {"zelfont_name.value", "ZelSans"}, {"zelfont_size.value", "9"},
            {"zelfont_color.value", "#FFFFFF"},    {"ssortitem.target", "AM"},
        };
    }

    LONG filterResult = 0;
    LONG forbidden = 0;
    LONG affordableLimit = 5;
    bool imageLookupFails = false;
    LONG roomInfoFormatResult = 0;
    CZelVariant* rooms = nullptr;

    static FakeHostState& Get() {
        static FakeHostState state;
        return state;
    }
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
// priorities are the negated index (except in channel 8), so kind 4 reverses
// the index order.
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
        lobby_test::ParsePairs(in->GetString(), out);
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
    // Channel 8's sort rule ranks by the index itself, every other one by
    // the negated index.
    LONG Index2Priority(CZelVariant* in, CZelVariant*) {
        Host().Record("Index2Priority", in);
        if (in == nullptr) return 0;
        LONG index = in->Child("INDEX")->GetLong();
        return std::string(in->Child("SORTRULE")->Child("sortitem")->GetString()) == "rule-8" ? index : -index;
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

class RoomListTestHost : public lobby_test::LobbyTestHost<FakeHostState, ContainerRoomListFormat> {
protected:
    void RegisterHostElements(InProcessLobby& lobby) override {
        lobby.Register<ContainerRoomListFilter, ContainerGameOptionConfig, ContainerImgListInfo, ContainerSystemMsgBox,
                       lobby_test::ContainerXmlConfigSystem, lobby_test::ContainerNetworkInfo, ContainerRoomInfo,
                       ContainerSortOptionButton, ContainerRoomInfoFormat, ContainerRoomListListener>();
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
};

}  // namespace roomlist_test

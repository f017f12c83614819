// Stand-ins for the host elements the room list element calls, for a
// program that is its own lobby host: the room list tests and the room list
// benchmarks. They answer from one FakeHostState (Host()); the shared
// configuration and network stand-ins (HostStandIns.h) answer from it too
// once it is bound. What differs between the two users is state: the tests
// record every call (recordCalls), the benchmarks turn that off so that
// only the answers are timed, and set the few answers their reference code
// computes differently (sort toggles, the rule that ranks by the index
// itself, the suffix of money option texts).
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "action/ActionElementImpl.h"
#include "action/CallElement.h"
#include "lobby/RoomOptions.h"
#include "lobby/tests/HostStandIns.h"
#include "lobby/tests/LobbyHostState.h"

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
    // "GetSortToggleToIndex": the sort kind of each toggle button.
    std::vector<LONG> sortToggleIndexes{4, 6};
    // "GetSortItem" answers "rule-" and the channel serial; the rule named
    // here ranks an option index by the index itself, every other rule by
    // the negated index (so kind 4 reverses the index order).
    std::string indexOrderRule = "rule-8";
    // "GetContainerRoomOptionValue": AM comes back as money, its value and
    // this ("3" -> "3,000").
    std::string moneySuffix = ",000";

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
inline LONG ImageBase(const char* imageType) {
    static const struct {
        const char* type;
        LONG base;
    } kBases[] = {{"lroomicon", 100}, {"limitmoney", 200},      {"premiumhost", 300},   {"lastroom", 400},
                  {"betrule", 500},   {"lroomstate_join", 600}, {"lroomstate_ob", 700}};
    for (const auto& entry : kBases)
        if (std::strcmp(entry.type, imageType) == 0) return entry.base;
    return 0;
}

// The text of a child of the input, "" when absent; reads never add one.
inline const char* TextOf(CZelVariant* parent, const char* name) {
    CZelVariant* child = RoomOptions::FindChild(parent, name);
    return child != nullptr ? child->GetString() : "";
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
// values come back as text (AM as money); priorities follow the state's
// indexOrderRule.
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
        const std::string keyword = TextOf(in, "OPTION_KEYWORD");
        const char* value = TextOf(RoomOptions::FindChild(in, "ROOMOPTION"), keyword.c_str());
        out->SetString(keyword == "AM" ? (value + Host().moneySuffix).c_str() : value);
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
        if (in == nullptr) return 0;
        LONG index = RoomOptions::NumberOf(in, "INDEX");
        return Host().indexOrderRule == TextOf(RoomOptions::FindChild(in, "SORTRULE"), "sortitem") ? index : -index;
    }
};

class ContainerImgListInfo : public ActionElementImpl<ContainerImgListInfo> {
public:
    static constexpr const char* kElementName = "ContainerImgListInfo";
    ContainerImgListInfo() { RegisterMethod("GetImgListIndex", &ContainerImgListInfo::GetImgListIndex); }
    LONG GetImgListIndex(CZelVariant* in, CZelVariant* out) {
        Host().Record("GetImgListIndex", in);
        if (in == nullptr || out == nullptr || Host().imageLookupFails) return E_FAIL;
        LONG value = RoomOptions::NumberOf(RoomOptions::FindChild(in, "RelativeValue"), "0");
        out->SetNumber(ImageBase(TextOf(in, "ImgType")) + value);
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
        const std::vector<LONG>& kinds = Host().sortToggleIndexes;
        for (size_t toggle = 0; toggle < kinds.size(); ++toggle)
            out->Child(static_cast<int>(toggle))->SetNumber(kinds[toggle]);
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

}  // namespace roomlist_test

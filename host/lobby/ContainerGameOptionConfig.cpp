/*
 * Answers the game option queries from the active LobbyModel. ChannelOf resolves the channel
 * serial each query carries, and MakeOptionList narrows that channel to one make-option list. The
 * queries read display texts, indices and priorities from there. Most methods return 0 or a
 * failure code and put their values in the output. Index2Priority, GetLimitIndexByHaveMoney and
 * GetRoomTitleRestrict return the answer itself.
 */
#include "host/lobby/ContainerGameOptionConfig.h"

#include <algorithm>
#include <cstdio>

#include "host/lobby/LobbyModel.h"
#include "host/lobby/RoomOptionText.h"
#include "host/lobby/VariantReads.h"

using variant_reads::Find;
using variant_reads::NumberOf;

ContainerGameOptionConfig::ContainerGameOptionConfig() {
    RegisterMethod("ParseGameOption", &ContainerGameOptionConfig::ParseGameOption);
    RegisterMethod("GetContainerRoomOptionValue", &ContainerGameOptionConfig::GetContainerRoomOptionValue);
    RegisterMethod("GetSortItem", &ContainerGameOptionConfig::GetSortItem);
    RegisterMethod("Index2Priority", &ContainerGameOptionConfig::Index2Priority);
    RegisterMethod("GetLimitIndexByHaveMoney", &ContainerGameOptionConfig::GetLimitIndexByHaveMoney);
    RegisterMethod("GetMakeOptionRule", &ContainerGameOptionConfig::GetMakeOptionRule);
    RegisterMethod("GetMakeOptionValue", &ContainerGameOptionConfig::GetMakeOptionValue);
    RegisterMethod("GetMakeOptionIndex", &ContainerGameOptionConfig::GetMakeOptionIndex);
    RegisterMethod("GetRoomTitleRestrict", &ContainerGameOptionConfig::GetRoomTitleRestrict);
}

const LobbyChannel* ContainerGameOptionConfig::ChannelOf(CZelVariant* in) {
    LobbyModel* model = LobbyModel::Active();
    if (model == nullptr || in == nullptr) return nullptr;
    // An input with neither a CSN child nor a value of its own names no channel. Otherwise
    // NumberOrChild takes CSN or the input's own number.
    if (Find(in, "CSN") == nullptr && in->GetType() == VT_EMPTY) return nullptr;
    return model->FindChannel(variant_reads::NumberOrChild(in, "CSN"));
}

const LobbyOptionList* ContainerGameOptionConfig::MakeOptionList(CZelVariant* in) {
    const LobbyChannel* channel = ChannelOf(in);
    if (channel == nullptr || Find(in, "IDX_OPTIONLIST") == nullptr) return nullptr;
    LONG number = NumberOf(in, "IDX_OPTIONLIST");
    // List 5 reads the betting rule list, 4. GetMakeOptionRule then answers only that list's
    // default index.
    return channel->FindList(number == kBetRuleDefaultList ? kBetRuleList : number);
}

LONG ContainerGameOptionConfig::ParseGameOption(CZelVariant* in, CZelVariant* out) {
    if (in == nullptr || out == nullptr) return E_FAIL;
    // The input's own string is the option text, and the parsed children go straight into the
    // output.
    RoomOptionText::Parse(in->GetString(), *out);
    return 0;
}

LONG ContainerGameOptionConfig::GetContainerRoomOptionValue(CZelVariant* in, CZelVariant* out) {
    const LobbyChannel* channel = ChannelOf(in);
    CZelVariant* keyword = Find(in, "OPTION_KEYWORD");
    if (channel == nullptr || keyword == nullptr || out == nullptr) return E_FAIL;
    // A missing VALUEINDEX reads as 0 and passes.
    if (NumberOf(in, "VALUEINDEX") != 0) return E_INVALIDARG;
    CString name(keyword->GetString());
    const LobbyOptionList* list = channel->FindOptions(name);
    // The room's value for this keyword is found under the same name inside ROOMOPTION. It is used
    // as the index into the channel's list of display texts.
    CZelVariant* option = Find(Find(in, "ROOMOPTION"), name);
    const CString* text = list != nullptr && option != nullptr ? list->Value(option->GetLong()) : nullptr;
    if (text == nullptr) return E_FAIL;
    out->SetString(*text);
    return 0;
}

LONG ContainerGameOptionConfig::GetSortItem(CZelVariant* in, CZelVariant* out) {
    const LobbyChannel* channel = ChannelOf(in);
    if (channel == nullptr || out == nullptr) return E_FAIL;
    CZelVariant* priorities = out->Child("PRIORITY");
    LONG index = 0;
    // Children are numbered from 0 in the order of the channel's sortPriorities.
    for (LONG priority : channel->sortPriorities) priorities->Child(index++)->SetNumber(priority);
    return 0;
}

LONG ContainerGameOptionConfig::Index2Priority(CZelVariant* in, CZelVariant*) {
    LONG index = NumberOf(in, "INDEX");
    CZelVariant* priorities = Find(Find(in, "SORTRULE"), "PRIORITY");
    char key[16];
    // Priorities are keyed by the index's decimal text, so INDEX 3 looks up the child "3".
    std::snprintf(key, sizeof key, "%ld", static_cast<long>(index));
    if (CZelVariant* listed = Find(priorities, key)) return listed->GetLong();
    // Unlisted indices sort after the listed ones, in index order. For example, INDEX 3 gives 1001
    // + 3 = 1004. The clamp keeps negative indices at 1001 and keeps the sum from growing without
    // bound.
    return kUnlistedPriority + std::clamp<LONG>(index, 0, 1000000);
}

LONG ContainerGameOptionConfig::GetLimitIndexByHaveMoney(CZelVariant*, CZelVariant*) {
    LobbyModel* model = LobbyModel::Active();
    // The result is also -1 when there is no user or no current channel.
    if (model == nullptr || model->Me() == nullptr || model->CurrentChannel() == nullptr) return -1;
    // AffordableLimit picks the index from the user's base money.
    return model->CurrentChannel()->AffordableLimit(model->Me()->base.money);
}

LONG ContainerGameOptionConfig::GetMakeOptionRule(CZelVariant* in, CZelVariant* out) {
    const LobbyOptionList* list = MakeOptionList(in);
    if (list == nullptr || out == nullptr) return E_FAIL;
    // List 5 answers a single entry, the default index of list 4, as child "0".
    if (NumberOf(in, "IDX_OPTIONLIST") == kBetRuleDefaultList) {
        out->Child("0")->SetNumber(list->defaultIndex);
        return 0;
    }
    // Other lists answer their own indices. For example, a list of three values gives children 0,
    // 1 and 2 holding 0, 1 and 2.
    for (size_t index = 0; index < list->values.size(); ++index)
        out->Child(static_cast<LONG>(index))->SetNumber(static_cast<LONG>(index));
    return 0;
}

LONG ContainerGameOptionConfig::GetMakeOptionValue(CZelVariant* in, CZelVariant* out) {
    const LobbyOptionList* list = MakeOptionList(in);
    CZelVariant* entry = Find(in, "IDX_OPTION");
    const CString* text = list != nullptr && entry != nullptr ? list->Value(entry->GetLong()) : nullptr;
    if (text == nullptr || out == nullptr) return E_FAIL;
    out->SetString(*text);
    return 0;
}

LONG ContainerGameOptionConfig::GetMakeOptionIndex(CZelVariant* in, CZelVariant* out) {
    const LobbyOptionList* list = MakeOptionList(in);
    CZelVariant* text = Find(in, "VALUE_OPTION");
    if (out == nullptr) return E_FAIL;
    // -1 is written even on failure, so the output always holds a value.
    LONG index = list != nullptr && text != nullptr ? list->IndexOf(text->GetString()) : -1;
    out->SetNumber(index);
    return index >= 0 ? 0 : E_FAIL;
}

LONG ContainerGameOptionConfig::GetRoomTitleRestrict(CZelVariant* in, CZelVariant*) {
    const LobbyChannel* channel = ChannelOf(in);
    // -1 here is an answer for an unknown channel, not a failure code.
    if (channel == nullptr) return -1;
    return channel->titleRestricted ? 1 : 0;
}

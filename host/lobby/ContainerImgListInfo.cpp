/*
 * Maps an image type of a named image list to an index in that list. Each kind gives a first index
 * and a count of values, and a selector from the input picks one of them. For kinds tied to a room
 * option, the selector is a display text, turned into that option's index in a channel's list.
 * GetImgListCount reports the list's count.
 */
#include "host/lobby/ContainerImgListInfo.h"

#include "host/lobby/LobbyModel.h"
#include "host/lobby/VariantReads.h"

namespace {

// Null when there is no lobby, no name child, or no list of that name.
const LobbyImageList* ListNamedIn(CZelVariant* in) {
    LobbyModel* model = LobbyModel::Active();
    CZelVariant* name = variant_reads::Find(in, "name");
    return model != nullptr && name != nullptr ? model->FindImageList(name->GetString()) : nullptr;
}

// The index of a display text in the option list of the channel on server
// `serverSerial` (or of the current channel); -1 when it has none.
LONG OptionIndexOf(const CString& keyword, CZelVariant* serverSerial, const char* text) {
    LobbyModel* model = LobbyModel::Active();
    // Starts from the current channel and replaces it only when some channel on the given server
    // exists.
    const LobbyChannel* channel = model != nullptr ? model->CurrentChannel() : nullptr;
    if (model != nullptr && serverSerial != nullptr) {
        for (const LobbyChannel& candidate : model->Channels())
            if (candidate.serverSerial == serverSerial->GetLong()) {
                channel = &candidate;
                break;
            }
    }
    const LobbyOptionList* list = channel != nullptr ? channel->FindOptions(keyword) : nullptr;
    return list != nullptr ? list->IndexOf(text) : -1;
}

}  // namespace

ContainerImgListInfo::ContainerImgListInfo() {
    RegisterMethod("GetImgListIndex", &ContainerImgListInfo::GetImgListIndex);
    RegisterMethod("GetImgListCount", &ContainerImgListInfo::GetImgListCount);
}

LONG ContainerImgListInfo::GetImgListIndex(CZelVariant* in, CZelVariant* out) {
    const LobbyImageList* list = ListNamedIn(in);
    CZelVariant* type = variant_reads::Find(in, "ImgType");
    const LobbyImageList::Kind* kind = list != nullptr && type != nullptr ? list->FindKind(type->GetString()) : nullptr;
    if (kind == nullptr || out == nullptr) return E_FAIL;
    CZelVariant* selector = variant_reads::Find(variant_reads::Find(in, "RelativeValue"), "0");
    // Without RelativeValue's child "0" the selector counts as 0.
    LONG value = selector != nullptr ? selector->GetLong() : 0;
    if (!kind->option.IsEmpty())
        value = OptionIndexOf(kind->option, variant_reads::Find(in, "SSN"), selector != nullptr ? selector->GetString() : "");
    // An out-of-range value writes -1 but still returns 0. For example, with first 10 and 4
    // values, value 2 gives 12 and value 4 gives -1.
    out->SetNumber(value >= 0 && value < kind->values ? kind->first + value : -1);
    return 0;
}

LONG ContainerImgListInfo::GetImgListCount(CZelVariant* in, CZelVariant* out) {
    const LobbyImageList* list = ListNamedIn(in);
    if (list == nullptr || out == nullptr) return E_FAIL;
    // Writes the list's own stored count.
    out->SetNumber(list->count);
    return 0;
}

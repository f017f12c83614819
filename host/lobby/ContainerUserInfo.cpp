/*
 * Exposes the signed-in user's information record and friend entries by address through
 * AnswerAddress, and GetMyInfo also copies its record into the output.
 */
#include "host/lobby/ContainerUserInfo.h"

#include "action/CallElement.h"
#include "host/lobby/LobbyModel.h"
#include "host/lobby/VariantReads.h"

ContainerUserInfo::ContainerUserInfo() {
    RegisterMethod("GetMyInfo", &ContainerUserInfo::GetMyInfo);
    RegisterMethod("FindFriendUserInfo", &ContainerUserInfo::FindFriendUserInfo);
}

LONG ContainerUserInfo::GetMyInfo(CZelVariant*, CZelVariant* out) {
    LobbyModel* model = LobbyModel::Active();
    CZelVariant* info = model != nullptr ? model->MyInfo() : nullptr;
    // The children too, for callers that read values rather than keep the
    // record.
    if (out != nullptr && info != nullptr) *out = *info;
    return AnswerAddress(out, info);
}

LONG ContainerUserInfo::FindFriendUserInfo(CZelVariant* in, CZelVariant* out) {
    LobbyModel* model = LobbyModel::Active();
    CZelVariant* userId = variant_reads::Find(in, "UID");
    // A missing UID or lobby gives no entry, and AnswerAddress then answers 0.
    CZelVariant* entry = model != nullptr && userId != nullptr ? model->FriendEntry(userId->GetString()) : nullptr;
    return AnswerAddress(out, entry);
}

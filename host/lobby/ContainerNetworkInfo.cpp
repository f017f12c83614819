#include "host/lobby/ContainerNetworkInfo.h"

#include "action/CallElement.h"
#include "host/lobby/LobbyModel.h"
#include "host/lobby/VariantReads.h"

ContainerNetworkInfo::ContainerNetworkInfo() {
    RegisterMethod("GetCHSInfo", &ContainerNetworkInfo::GetCHSInfo);
    RegisterMethod("GetGLSInfo", &ContainerNetworkInfo::GetGLSInfo);
    RegisterMethod("SetGLSInfo", &ContainerNetworkInfo::SetGLSInfo);
}

LONG ContainerNetworkInfo::GetCHSInfo(CZelVariant*, CZelVariant* out) {
    LobbyModel* model = LobbyModel::Active();
    CZelVariant* record = model != nullptr ? model->ChannelInfo() : nullptr;
    if (out != nullptr && record != nullptr) *out = *record;
    return AnswerAddress(out, record);
}

LONG ContainerNetworkInfo::GetGLSInfo(CZelVariant*, CZelVariant* out) {
    LobbyModel* model = LobbyModel::Active();
    if (model == nullptr || out == nullptr) return E_FAIL;
    *out = model->GameServerInfo();
    return 0;
}

LONG ContainerNetworkInfo::SetGLSInfo(CZelVariant* in, CZelVariant*) {
    LobbyModel* model = LobbyModel::Active();
    if (model == nullptr) return E_FAIL;
    LONG stored = 0;
    for (const char* key : {"ROOMTITLE", "USERCOUNT", "GAMEOPTION"}) {
        CZelVariant* value = variant_reads::Find(in, key);
        if (value == nullptr) continue;
        model->GameServerInfo().Child(key)->SetString(value->GetString());
        ++stored;
    }
    return stored != 0 ? 0 : E_INVALIDARG;
}

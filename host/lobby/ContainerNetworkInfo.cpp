/*
 * Reads and writes the lobby's network state through the active lobby, failing when there is none.
 * The current channel's record is answered both as a copy and by address. The game server
 * information is filled key by key by SetGLSInfo and copied out whole by GetGLSInfo. SetCHSInfo
 * switches to a channel or leaves the current one.
 */
#include "host/lobby/ContainerNetworkInfo.h"

#include "action/CallElement.h"
#include "host/lobby/LobbyModel.h"
#include "host/lobby/VariantReads.h"

namespace {

// The no-channel serial, held as 64 bits so that the unsigned 32-bit form compares equal.
constexpr LONGLONG kNoChannel = 0xFFFFFFFFLL;

}  // namespace

ContainerNetworkInfo::ContainerNetworkInfo() {
    RegisterMethod("GetCHSInfo", &ContainerNetworkInfo::GetCHSInfo);
    RegisterMethod("GetGLSInfo", &ContainerNetworkInfo::GetGLSInfo);
    RegisterMethod("SetGLSInfo", &ContainerNetworkInfo::SetGLSInfo);
    RegisterMethod("SetCHSInfo", &ContainerNetworkInfo::SetCHSInfo);
}

LONG ContainerNetworkInfo::GetCHSInfo(CZelVariant*, CZelVariant* out) {
    LobbyModel* model = LobbyModel::Active();
    CZelVariant* record = model != nullptr ? model->ChannelInfo() : nullptr;
    // The copy is made first so the caller also gets the children; AnswerAddress then sets the
    // output's value to the address.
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
    // These keys are stored as text whatever type they arrive in. Each key present counts toward
    // success, and absent keys keep their earlier values.
    for (const char* key : {"ROOMTITLE", "USERCOUNT", "GAMEOPTION"}) {
        CZelVariant* value = variant_reads::Find(in, key);
        if (value == nullptr) continue;
        model->GameServerInfo().Child(key)->SetString(value->GetString());
        ++stored;
    }
    // GRIID is copied as a whole variant, keeping its type, unlike the text keys above.
    if (CZelVariant* room = variant_reads::Find(in, "GRIID")) {
        *model->GameServerInfo().Child("GRIID") = *room;
        ++stored;
    }
    return stored != 0 ? 0 : E_INVALIDARG;
}

LONG ContainerNetworkInfo::SetCHSInfo(CZelVariant* in, CZelVariant*) {
    LobbyModel* model = LobbyModel::Active();
    if (model == nullptr) return E_FAIL;
    CZelVariant* channel = variant_reads::Find(in, "CSN");
    if (channel == nullptr) return E_INVALIDARG;
    // Read as 64 bits: 0xFFFFFFFF comes as an unsigned 32-bit value.
    const LONGLONG serial = channel->GetInt64();
    // Both forms of the no-channel serial leave the channel, and leaving always answers 0.
    if (serial == kNoChannel || serial == -1) {
        model->LeaveChannel();
        return 0;
    }
    // Other negative values, and values past the LONG range, are refused before the narrowing
    // cast; for example, 0x80000000 gives E_INVALIDARG.
    if (serial < 0 || serial > 0x7FFFFFFF) return E_INVALIDARG;
    // A serial that names no channel makes SelectChannel return false, which is answered with
    // E_INVALIDARG.
    return model->SelectChannel(static_cast<LONG>(serial)) ? 0 : E_INVALIDARG;
}

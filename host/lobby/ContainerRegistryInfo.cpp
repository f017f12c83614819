/*
 * Writes named string values under HKEY_CURRENT_USER, beneath either the signed-in user's key or
 * the current channel server's key. It also exposes the lobby's client values record by address.
 * SetClientValue updates the record only after the registry write succeeds; SetUserValue touches
 * only the registry. Name and value come from the input's children through NameOf and ValueOf.
 */
#include "host/lobby/ContainerRegistryInfo.h"

#include "action/CallElement.h"
#include "host/lobby/LobbyModel.h"
#include "host/lobby/VariantReads.h"
#include "lobby/ServerRegistryKey.h"
#include "lobby/UserRegistryKey.h"
#include "platform/WinReg.h"

namespace {

// Writes a string value under `path`, creating the key when needed.
bool WriteString(const CString& path, const CString& name, const CString& value) {
    HKEY key = nullptr;
    // Opens the key, or creates it, with write access only; if that fails, nothing is written.
    if (RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    // The byte count includes the terminating null that REG_SZ data carries, so an empty value
    // writes just the null.
    LONG status = RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.GetString()),
                                 static_cast<DWORD>(value.GetLength() + 1));
    // The key is closed whether or not the write succeeded.
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

// The input's "name" (empty when absent) and "value" texts.
CString NameOf(CZelVariant* in) {
    CZelVariant* name = variant_reads::Find(in, "name");
    return name != nullptr ? CString(name->GetString()) : CString();
}

CString ValueOf(CZelVariant* in) {
    CZelVariant* value = variant_reads::Find(in, "value");
    return value != nullptr ? CString(value->GetString()) : CString();
}

}  // namespace

ContainerRegistryInfo::ContainerRegistryInfo() {
    RegisterMethod("SetUserValue", &ContainerRegistryInfo::SetUserValue);
    RegisterMethod("GetClientInfo", &ContainerRegistryInfo::GetClientInfo);
    RegisterMethod("SetClientValue", &ContainerRegistryInfo::SetClientValue);
}

LONG ContainerRegistryInfo::GetClientInfo(CZelVariant*, CZelVariant* out) {
    LobbyModel* model = LobbyModel::Active();
    return AnswerAddress(out, model != nullptr ? &model->Client().clientInfo : nullptr);
}

LONG ContainerRegistryInfo::SetClientValue(CZelVariant* in, CZelVariant*) {
    LobbyModel* model = LobbyModel::Active();
    const CString name = NameOf(in);
    // An empty name fails the same way as a missing lobby or channel.
    if (model == nullptr || model->CurrentChannel() == nullptr || name.IsEmpty()) return E_FAIL;
    const CString value = ValueOf(in);
    // The registry is written first, so a refused write returns before the record changes and the
    // record keeps its old value.
    if (!WriteString(ServerRegistryKey(model->CurrentChannel()->serverSerial), name, value)) return E_FAIL;
    model->Client().clientInfo.Child(name)->SetString(value);
    return 0;
}

LONG ContainerRegistryInfo::SetUserValue(CZelVariant* in, CZelVariant*) {
    LobbyModel* model = LobbyModel::Active();
    const CString name = NameOf(in);
    if (model == nullptr || model->Me() == nullptr || name.IsEmpty()) return E_FAIL;
    // The user serial is narrowed to ULONG to build the key path.
    const CString path = UserRegistryKey(static_cast<ULONG>(model->Me()->base.userSerial));
    return WriteString(path, name, ValueOf(in)) ? 0 : E_FAIL;
}

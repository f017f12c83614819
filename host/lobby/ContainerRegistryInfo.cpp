#include "host/lobby/ContainerRegistryInfo.h"

#include "host/lobby/LobbyModel.h"
#include "host/lobby/VariantReads.h"
#include "lobby/UserRegistryKey.h"
#include "platform/WinReg.h"

ContainerRegistryInfo::ContainerRegistryInfo() {
    RegisterMethod("SetUserValue", &ContainerRegistryInfo::SetUserValue);
}

LONG ContainerRegistryInfo::SetUserValue(CZelVariant* in, CZelVariant*) {
    LobbyModel* model = LobbyModel::Active();
    CZelVariant* name = variant_reads::Find(in, "name");
    if (model == nullptr || model->Me() == nullptr || name == nullptr) return E_FAIL;
    CString valueName = name->GetString();
    if (valueName.IsEmpty()) return E_FAIL;
    CZelVariant* valueChild = variant_reads::Find(in, "value");
    CString value = valueChild != nullptr ? CString(valueChild->GetString()) : CString();

    CString path = UserRegistryKey(static_cast<ULONG>(model->Me()->base.userSerial));
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return E_FAIL;
    LONG status = RegSetValueExA(key, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.GetString()),
                                 static_cast<DWORD>(value.GetLength() + 1));
    RegCloseKey(key);
    return status == ERROR_SUCCESS ? 0 : E_FAIL;
}

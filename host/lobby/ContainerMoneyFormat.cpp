/*
 * Serves money from the active lobby in two forms. One is the signed-in user's amount as a 64-bit
 * number. The other is unit-word text for a chosen user, a given amount or the signed-in user.
 */
#include "host/lobby/ContainerMoneyFormat.h"

#include "host/lobby/LobbyModel.h"
#include "host/lobby/MoneyHanText.h"
#include "host/lobby/VariantReads.h"

ContainerMoneyFormat::ContainerMoneyFormat() {
    RegisterMethod("GetMoney", &ContainerMoneyFormat::GetMoney);
    RegisterMethod("GetMoneyHanText", &ContainerMoneyFormat::GetMoneyHanText);
}

LONG ContainerMoneyFormat::GetMoney(CZelVariant*, CZelVariant* out) {
    LobbyModel* model = LobbyModel::Active();
    if (model == nullptr || model->Me() == nullptr || out == nullptr) return E_FAIL;
    out->SetInt64(model->Me()->base.money);
    return 0;
}

LONG ContainerMoneyFormat::GetMoneyHanText(CZelVariant* in, CZelVariant* out) {
    LobbyModel* model = LobbyModel::Active();
    if (model == nullptr || model->Me() == nullptr || out == nullptr) return E_FAIL;
    LONGLONG amount = model->Me()->base.money;
    // UBI takes precedence over MONEY when both are given. An address that matches no user's base
    // record is refused rather than read.
    if (CZelVariant* record = variant_reads::Find(in, "UBI")) {
        LobbyUser* user = model->UserWithBaseAt(record->GetPtr());
        if (user == nullptr) return E_INVALIDARG;
        amount = user->base.money;
    } else if (CZelVariant* money = variant_reads::Find(in, "MONEY")) {
        amount = money->GetInt64();
        // Refused because the amount is cast to unsigned below, where a negative value would turn
        // into a huge number.
        if (amount < 0) return E_INVALIDARG;
    }
    // cut defaults to 0 when absent, and what it trims is decided by MoneyHanText.
    LONG cut = variant_reads::NumberOf(in, "cut", 0);
    out->SetString(MoneyHanText(static_cast<ULONGLONG>(amount), cut));
    return 0;
}

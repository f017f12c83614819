/*
 * Checks whether the signed-in user's money reaches a betting amount of the current channel,
 * chosen by its index in the channel's AM option list.
 */
#include "host/lobby/ContainerSequenceGameStateEx.h"

#include "host/lobby/LobbyModel.h"
#include "net/ParseMoneyText.h"

ContainerSequenceGameStateEx::ContainerSequenceGameStateEx() {
    RegisterMethod("CheckRoomEntryMoney", &ContainerSequenceGameStateEx::CheckRoomEntryMoney);
}

LONG ContainerSequenceGameStateEx::CheckRoomEntryMoney(CZelVariant* in, CZelVariant*) {
    LobbyModel* model = LobbyModel::Active();
    // Every missing piece answers 0, the same answer as not enough money.
    if (model == nullptr || in == nullptr || model->Me() == nullptr || model->CurrentChannel() == nullptr) return 0;
    const LobbyOptionList* amounts = model->CurrentChannel()->FindOptions("AM");
    // An index outside the list gives no text, and so 0.
    const CString* text = amounts != nullptr ? amounts->Value(in->GetLong()) : nullptr;
    if (text == nullptr) return 0;
    const LONGLONG money = model->Me()->base.money;
    // Negative money never passes; otherwise the amounts compare as unsigned values, so money 5000
    // against text that parses to 10000 gives 0.
    return money >= 0 && static_cast<ULONGLONG>(money) >= ParseMoneyText(*text) ? 1 : 0;
}

/*
 * Records a message box request in the active lobby's client state instead of showing it, and
 * answers the way a user would.
 */
#include "host/lobby/MessageBoxRecord.h"

#include "host/lobby/LobbyModel.h"
#include "host/lobby/VariantReads.h"
#include "xmlui/XmlStringTSystem.h"

namespace {

// The platform's message box type with yes and no buttons.
constexpr LONG kYesNo = 4;

CString TextOf(CZelVariant* in, const char* name) {
    CZelVariant* child = variant_reads::Find(in, name);
    // An absent child gives an empty text.
    return child != nullptr ? CString(child->GetString()) : CString();
}

}  // namespace

LONG ShowRecordedMessageBox(CZelVariant* in, bool buy) {
    LobbyModel* model = LobbyModel::Active();
    if (model == nullptr) return 0;
    LobbyMessageBox box;
    box.type = variant_reads::NumberOf(in, "type");
    box.message = TextOf(in, "message");
    box.caption = TextOf(in, "caption");
    XmlStringTSystem* strings = XmlStringTSystem::GetInstance();
    // The message is looked up as a string key; without a string system the key itself is kept as
    // the text.
    box.messageText = strings != nullptr ? strings->GetString(box.message) : box.message;
    CZelVariant* parent = variant_reads::Find(in, "parent");
    box.parent = parent != nullptr ? parent->GetPtr() : 0;
    box.buy = buy;
    LobbyClientState& client = model->Client();
    client.shownBoxes.push_back(box);
    // A yes/no box gets the scripted buyAnswer; every other type gets OK.
    return box.type == kYesNo ? client.buyAnswer : LobbyClientState::kAnswerOk;
}

/*
 * Checks a proposed room title against the lobby's forbidden title words and writes either the
 * title itself or the given suggestion into the output.
 */
#include "host/lobby/ContainerTalkMessage.h"

#include <cstring>

#include "host/lobby/LobbyModel.h"
#include "host/lobby/VariantReads.h"

namespace {

// Uses a plain byte substring search, so matching is case-sensitive. Empty words are skipped
// because they would match every title, and without a lobby no word is forbidden.
bool HasForbiddenWord(const CString& title) {
    LobbyModel* model = LobbyModel::Active();
    if (model == nullptr) return false;
    for (const CString& word : model->Client().forbiddenTitleWords)
        if (!word.IsEmpty() && std::strstr(title.GetString(), word.GetString()) != nullptr) return true;
    return false;
}

}  // namespace

ContainerTalkMessage::ContainerTalkMessage() {
    RegisterMethod("FilterRoomTitleMsg", &ContainerTalkMessage::FilterRoomTitleMsg);
}

LONG ContainerTalkMessage::FilterRoomTitleMsg(CZelVariant* in, CZelVariant* out) {
    if (out == nullptr) return E_FAIL;
    CZelVariant* text = variant_reads::Find(in, "Text");
    CZelVariant* suggestion = variant_reads::Find(in, "RecommandTitle");
    // Copied first: the output may be the input.
    const CString title = text != nullptr ? CString(text->GetString()) : CString();
    const CString recommended = suggestion != nullptr ? CString(suggestion->GetString()) : CString();
    // A title containing a forbidden word, with no suggestion given, yields empty text.
    out->Child("Text")->SetString(HasForbiddenWord(title) ? recommended : title);
    return 0;
}

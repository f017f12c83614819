/*
 * Turns a user's play seconds into hours-and-minutes text. The user is found from the base record
 * address in the input, and the text is written into the output's playtime child.
 */
#include "host/lobby/ContainerPlaytimeFormat.h"

#include "host/lobby/LobbyModel.h"
#include "host/lobby/VariantReads.h"

namespace {

constexpr const char* kHours = "\xBD\xC3\xB0\xA3";  // 시간
constexpr const char* kMinutes = "\xBA\xD0";        // 분

}  // namespace

ContainerPlaytimeFormat::ContainerPlaytimeFormat() {
    RegisterMethod("GetPlaytimeString", &ContainerPlaytimeFormat::GetPlaytimeString);
}

CString ContainerPlaytimeFormat::PlaytimeText(LONG seconds) {
    // Seconds are truncated to whole minutes, and zero or negative time shows as 0 minutes; for
    // example, 43500 seconds gives 725 minutes.
    LONG minutes = seconds > 0 ? seconds / 60 : 0;
    CString text;
    // From 60 minutes on, the text splits into hours and leftover minutes: 725 becomes 12 hours 5
    // minutes, while 40 stays minutes only.
    if (minutes >= 60) text.Format("%ld%s %ld%s", static_cast<long>(minutes / 60), kHours,
                                   static_cast<long>(minutes % 60), kMinutes);
    else text.Format("%ld%s", static_cast<long>(minutes), kMinutes);
    return text;
}

LONG ContainerPlaytimeFormat::GetPlaytimeString(CZelVariant* in, CZelVariant* out) {
    LobbyModel* model = LobbyModel::Active();
    if (model == nullptr || out == nullptr) return E_FAIL;
    // An absent UBI, or one matching no user, finds no user and gives E_INVALIDARG.
    LobbyUser* user = model->UserWithBaseAt(variant_reads::AddressOf(in, "UBI"));
    if (user == nullptr) return E_INVALIDARG;
    out->Child("playtime")->SetString(PlaytimeText(user->base.playSeconds));
    return 0;
}

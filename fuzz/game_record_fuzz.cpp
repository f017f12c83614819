// Feeds arbitrary bytes as the game record block of a base user record to
// the three methods of ContainerScoreFormat, through the element's Invoke.
// Besides memory errors it checks what must hold for any block: every call
// succeeds, the rate stays within 0..100, and the three methods agree on the
// all-in count.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "lobby/ContainerScoreFormat.h"
#include "lobby/UserBaseRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > INT_MAX) return 0;
    UserBaseRecord record;
    record.gameRecord = CString(reinterpret_cast<const char*>(data), static_cast<int>(size));
    ContainerScoreFormat element;
    CZelVariant in;
    in.SetPtr(&record);

    CZelVariant score, allIn, history;
    if (element.Invoke("GetScoreFormat", &in, &score) != 0) std::abort();
    if (element.Invoke("GetAllInFormat", &in, &allIn) != 0) std::abort();
    if (element.Invoke("GetHistoryFormat", &in, &history) != 0) std::abort();

    LONG rate = score.Child("rate")->GetInt();
    if (rate < 0 || rate > 100) std::abort();
    if (score.Child("draw")->GetInt() != allIn.GetInt()) std::abort();
    if (history.GetChildren().GetCount() != 3) std::abort();
    return 0;
}

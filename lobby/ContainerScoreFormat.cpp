/*
 * Reads a user's game record through GameRecordBlock and writes its counts as numbers. Each method
 * first finds the record pointer with RecordOf, then unpacks the record's gameRecord data and
 * copies selected counts to the output.
 */
#include "lobby/ContainerScoreFormat.h"

#include "lobby/GameRecordBlock.h"
#include "lobby/UserBaseRecord.h"

ContainerScoreFormat::ContainerScoreFormat() {
    RegisterMethod("GetScoreFormat", &ContainerScoreFormat::GetScoreFormat);
    RegisterMethod("GetAllInFormat", &ContainerScoreFormat::GetAllInFormat);
    RegisterMethod("GetHistoryFormat", &ContainerScoreFormat::GetHistoryFormat);
}

const UserBaseRecord* ContainerScoreFormat::RecordOf(CZelVariant* in) {
    if (in == nullptr) return nullptr;
    ULONG_PTR pointer = in->GetPtr();
    // HasChild first: reading the input must not add a child to it.
    if (pointer == 0 && in->HasChild("UBI")) pointer = in->Child("UBI")->GetPtr();
    return reinterpret_cast<const UserBaseRecord*>(pointer);
}

LONG ContainerScoreFormat::WinningRate(LONG wins, LONG losses) {
    if (wins < 0 || losses < 0) return 0;
    LONGLONG games = static_cast<LONGLONG>(wins) + losses;
    if (games == 0) return 0;
    // Scales to tenths of a percent, adds 5 and divides by 10 to round halves up; 1 win, 7 losses:
    // 1000/8 = 125, (125+5)/10 = 13.
    return static_cast<LONG>((static_cast<LONGLONG>(wins) * 1000 / games + 5) / 10);
}

LONG ContainerScoreFormat::GetScoreFormat(CZelVariant* in, CZelVariant* out) {
    const UserBaseRecord* record = RecordOf(in);
    // The check comes before any write, so a failed call adds no children to the output.
    if (record == nullptr || out == nullptr) return E_FAIL;
    GameRecordBlock block(record->gameRecord);
    out->Child("win")->SetNumber(block.Wins());
    out->Child("lose")->SetNumber(block.Losses());
    out->Child("draw")->SetNumber(block.AllInCount());
    // Wins and losses are read again from the block rather than kept, so the rate always matches
    // the "win" and "lose" children.
    out->Child("rate")->SetNumber(WinningRate(block.Wins(), block.Losses()));
    return 0;
}

LONG ContainerScoreFormat::GetAllInFormat(CZelVariant* in, CZelVariant* out) {
    const UserBaseRecord* record = RecordOf(in);
    if (record == nullptr || out == nullptr) return E_FAIL;
    out->SetNumber(GameRecordBlock(record->gameRecord).AllInCount());
    return 0;
}

LONG ContainerScoreFormat::GetHistoryFormat(CZelVariant* in, CZelVariant* out) {
    const UserBaseRecord* record = RecordOf(in);
    if (record == nullptr || out == nullptr) return E_FAIL;
    GameRecordBlock block(record->gameRecord);
    out->Child("GolfCnt")->SetNumber(block.FirstHandCount());
    out->Child("SecondCnt")->SetNumber(block.SecondHandCount());
    out->Child("ThirdCnt")->SetNumber(block.ThirdHandCount());
    return 0;
}

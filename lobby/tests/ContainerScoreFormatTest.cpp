// The score, all-in and history formats of a user's game record: unpacking
// of the packed block, the winning rate and the element's methods.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "lobby/ContainerScoreFormat.h"
#include "lobby/GameRecordBlock.h"
#include "lobby/UserBaseRecord.h"
#include "lobby/tests/GameRecordBuilder.h"

namespace {

// Fields 1 to 5 before the ones the element reports.
GameRecordBuilder Prefix() { return std::move(GameRecordBuilder().Int32(1).Int32(2).Int64(3).Int32(4).Int32(5)); }

// A block of fields 1 to 14 with the given wins, losses, all-in count and
// hand counts; fields 15 onwards follow when `complete`.
std::string Block(ULONG wins, ULONG losses, ULONG allIn, ULONG golf = 0, ULONG second = 0, ULONG third = 0,
                  bool complete = true) {
    // Fields 1 to 5 take 24 bytes, so wins, losses and the all-in count (fields 6 to 8) end at
    // byte 36. The values 9, 10 and 11 fill fields 9 to 11, and the hand counts are fields 12 to
    // 14.
    GameRecordBuilder builder = Prefix();
    builder.Int32(wins).Int32(losses).Int32(allIn).Int32(9).Int32(10).Int32(11);
    builder.Int32(golf).Int32(second).Int32(third);
    if (complete) builder.Fields(15, 55);
    return builder.Bytes();
}

UserBaseRecord RecordWith(const std::string& block) {
    UserBaseRecord record;
    // The CString is built with an explicit length, so zero bytes inside the packed block are
    // kept.
    record.gameRecord = CString(block.data(), static_cast<int>(block.size()));
    return record;
}

// ---- unpacking ----

TEST(GameRecordBlock, UnpacksAllFieldsInTableOrder) {
    // Fields writes each field from its kind: a 32-bit field holds its own number, a 64-bit field
    // holds the negated number, and a text holds "T" followed by the number. The switch below
    // checks exactly that.
    std::string bytes = GameRecordBuilder().Fields(1, 55).Bytes();
    GameRecordBlock block(bytes.data(), static_cast<int>(bytes.size()));
    ASSERT_EQ(block.FieldsRead(), 55);
    for (int field = 1; field <= 55; ++field) {
        SCOPED_TRACE(field);
        switch (GameRecordBlock::KindOf(field)) {
        case GameRecordBlock::FieldKind::Int32: EXPECT_EQ(block.Number(field), field); break;
        case GameRecordBlock::FieldKind::Int64: EXPECT_EQ(block.Number(field), -field); break;
        case GameRecordBlock::FieldKind::Text: EXPECT_EQ(block.Text(field), CString("T" + std::to_string(field)));
        }
    }
    // Field numbers outside 1 to 55 read as 0, and Text on a number field (40) reads as empty.
    EXPECT_EQ(block.Number(0), 0);
    EXPECT_EQ(block.Number(56), 0);
    EXPECT_EQ(block.Text(40), "");
}

TEST(GameRecordBlock, FieldKindsFollowTheTable) {
    int counts[3] = {};
    for (int field = 1; field <= 55; ++field) ++counts[static_cast<int>(GameRecordBlock::KindOf(field))];
    // Fields 1, 2 and 4 to 30 are 29 fields of 32 bits: with 11 of 64 bits
    // and 15 texts they make the 55.
    EXPECT_EQ(counts[0], 29);
    EXPECT_EQ(counts[1], 11);
    EXPECT_EQ(counts[2], 15);
    // 29 x 4 + 11 x 8 bytes of numbers come before the first text.
    std::string numbers = GameRecordBuilder().Fields(1, 40).Bytes();
    // 116 + 88 = 204 bytes, so Fields puts nothing between the numbers.
    EXPECT_EQ(numbers.size(), 204u);
}

TEST(GameRecordBlock, ReadsBigEndianAndSigned) {
    // 0x05000000 coming back unchanged shows the high byte is read first. 0xFFFFFFFF reads as -1
    // because fields are signed.
    std::string bytes = Prefix().Int32(0x00000005).Int32(0x05000000).Int32(0xFFFFFFFF).Bytes();
    GameRecordBlock block(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_EQ(block.Wins(), 5);
    EXPECT_EQ(block.Losses(), 0x05000000);
    EXPECT_EQ(block.AllInCount(), -1);
    // The 64-bit field 3 follows two 32-bit zeros, and its eight bytes are read in the same
    // big-endian order.
    std::string wide = GameRecordBuilder().Int32(0).Int32(0).Int64(0x0102030405060708ULL).Bytes();
    EXPECT_EQ(GameRecordBlock(wide.data(), static_cast<int>(wide.size())).Number(3), 0x0102030405060708LL);
}

TEST(GameRecordBlock, ShortBlocksStopAtTheFirstFieldThatDoesNotFit) {
    const std::string full = GameRecordBuilder().Fields(1, 55).Bytes();
    struct Case {
        int length;
        int fieldsRead;
    };
    // Worked lengths: field 3 needs bytes 8 to 15, so 15 bytes stop at 2 fields. Field 40 ends at
    // byte 204, so 203 bytes stop at 39. The text "T41" needs 4 count bytes plus 3 bytes of text,
    // so 209 bytes stop at 40 and 211 bytes reach 41.
    const Case cases[] = {
        {0, 0}, {3, 0}, {4, 1}, {15, 2}, {16, 3}, {36, 8},
        {203, 39}, {204, 40}, {207, 40},  // the first text's count is cut
        {209, 40},                        // count 3 ("T41"), 1 byte of it left
        {211, 41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        GameRecordBlock block(full.data(), c.length);
        EXPECT_EQ(block.FieldsRead(), c.fieldsRead);
        // The field that did not fit and every later one stay 0.
        for (int field = c.fieldsRead + 1; field <= 55; ++field) {
            EXPECT_EQ(block.Number(field), 0) << field;
            EXPECT_TRUE(block.Text(field).IsEmpty()) << field;
        }
        if (c.fieldsRead >= 1) {
            EXPECT_EQ(block.Number(1), 1);
        }
    }
    // A null pointer or a negative length reads no fields at all.
    EXPECT_EQ(GameRecordBlock(nullptr, 36).FieldsRead(), 0);
    EXPECT_EQ(GameRecordBlock(full.data(), -8).FieldsRead(), 0);
}

TEST(GameRecordBlock, TextCountsThatDoNotFitEndTheUnpacking) {
    struct Case {
        const char* name;
        ULONG count;
    };
    // Only 5 bytes follow the count. A count with the high bit set must be treated as too large,
    // not as negative or cut down to its low bits; 0x80000002 would otherwise fit.
    const Case cases[] = {
        {"larger than the rest", 6},
        {"high bit set", 0x80000000u},
        {"all bits set", 0xFFFFFFFFu},
        {"high bit set, low bits within the rest", 0x80000002u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRecordBuilder builder = GameRecordBuilder().Fields(1, 41);
        builder.Int32(c.count);
        std::string bytes = builder.Bytes() + "abcde";
        GameRecordBlock block(bytes.data(), static_cast<int>(bytes.size()));
        // The bad count ends the unpacking, but every field before it stays as read.
        EXPECT_EQ(block.FieldsRead(), 41);
        EXPECT_EQ(block.Text(41), "T41");
        EXPECT_EQ(block.Number(40), -40);
        EXPECT_TRUE(block.Text(42).IsEmpty());
    }
}

TEST(GameRecordBlock, TextsMayHoldZeroBytesAndBeEmpty) {
    const std::string withZero("a\0b", 3);
    std::string bytes = GameRecordBuilder().Fields(1, 40).Text(withZero).Text("").Text("z").Bytes();
    GameRecordBlock block(bytes.data(), static_cast<int>(bytes.size()));
    // An embedded zero byte is kept and an empty text is a valid field, so all three texts count
    // toward the 43.
    EXPECT_EQ(block.FieldsRead(), 43);
    EXPECT_EQ(block.Text(41).str(), withZero);
    EXPECT_TRUE(block.Text(42).IsEmpty());
    EXPECT_EQ(block.Text(43), "z");
}

// ---- winning rate ----

TEST(ContainerScoreFormatRate, RoundsHalvesUpWithoutOverflow) {
    struct Case {
        LONG wins;
        LONG losses;
        LONG rate;
    };
    // The rate is 100 × wins / (wins + losses), with exact halves rounded up. For example, 1 of
    // 200 is 0.5 % and rounds to 1, 1 of 8 is 12.5 % and gives 13, and 1 of 201 gives 0. Sums past
    // INT32_MAX must not overflow, while zero games or any negative count gives 0.
    const Case cases[] = {
        {0, 0, 0},
        {2, 1, 67},
        {1, 2, 33},
        {1, 1, 50},
        {1, 7, 13},
        {1, 199, 1},  // 0.5 % rounds up
        {1, 200, 0},
        {3, 0, 100},
        {0, 5, 0},
        {INT32_MAX, 0, 100},
        {INT32_MAX, INT32_MAX, 50},
        {INT32_MAX, 1, 100},
        {1, INT32_MAX, 0},
        {INT32_MAX / 3, INT32_MAX / 3 * 2, 33},
        // Negative counts belong to a corrupt record.
        {-1, 3, 0},
        {5, -5, 0},
        {INT32_MIN, INT32_MIN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wins << " wins, " << c.losses << " losses");
        EXPECT_EQ(ContainerScoreFormat::WinningRate(c.wins, c.losses), c.rate);
    }
}

// ---- element methods ----

class ContainerScoreFormatTest : public testing::Test {
protected:
    // Calls a method with the record in the input's own value.
    LONG Call(const char* method, const std::string& block, CZelVariant& out) {
        // The record is kept in a member so that the address placed in the input stays valid
        // during Invoke.
        m_record = RecordWith(block);
        CZelVariant in;
        in.SetPtr(&m_record);
        return m_element.Invoke(method, &in, &out);
    }

    ContainerScoreFormat m_element;
    UserBaseRecord m_record;
};

TEST_F(ContainerScoreFormatTest, ScoreFormatReportsWinsLossesDrawsAndRate) {
    CZelVariant out;
    // The draw count is read from field 8, the same field GetAllInFormat returns. The rate 67
    // comes from 2 wins in 3 games.
    ASSERT_EQ(Call("GetScoreFormat", Block(2, 1, 7), out), 0);
    EXPECT_EQ(out.Child("win")->GetType(), VT_I4);
    EXPECT_EQ(out.Child("win")->GetInt(), 2);
    EXPECT_EQ(out.Child("lose")->GetInt(), 1);
    EXPECT_EQ(out.Child("draw")->GetInt(), 7);
    EXPECT_EQ(out.Child("rate")->GetInt(), 67);
    EXPECT_EQ(out.Child("rate")->GetType(), VT_I4);
}

TEST_F(ContainerScoreFormatTest, AllInAndHistoryFormats) {
    CZelVariant allIn;
    ASSERT_EQ(Call("GetAllInFormat", Block(2, 1, 7), allIn), 0);
    // The all-in count is written to `out` itself as VT_I4, not to a child.
    EXPECT_EQ(allIn.GetType(), VT_I4);
    EXPECT_EQ(allIn.GetInt(), 7);

    CZelVariant history;
    ASSERT_EQ(Call("GetHistoryFormat", Block(2, 1, 7, 12, 13, 14), history), 0);
    EXPECT_EQ(history.Child("GolfCnt")->GetInt(), 12);
    EXPECT_EQ(history.Child("SecondCnt")->GetInt(), 13);
    EXPECT_EQ(history.Child("ThirdCnt")->GetInt(), 14);
    // The lowercase key is expected to reach the same VT_I4 value as "ThirdCnt".
    EXPECT_EQ(history.Child("thirdcnt")->GetType(), VT_I4);
}

TEST_F(ContainerScoreFormatTest, BlockOfExactly36Bytes) {
    // 36 bytes cover fields 1 to 8 only. The rate is 1 of 8 games, which is 12.5 % and rounds to
    // 13, and the hand counts, which were never read, come back as VT_I4 zeros.
    std::string block = Block(1, 7, 4, 12, 13, 14, false).substr(0, 36);
    CZelVariant score, allIn, history;
    ASSERT_EQ(Call("GetScoreFormat", block, score), 0);
    ASSERT_EQ(Call("GetAllInFormat", block, allIn), 0);
    ASSERT_EQ(Call("GetHistoryFormat", block, history), 0);
    EXPECT_EQ(score.Child("win")->GetInt(), 1);
    EXPECT_EQ(score.Child("lose")->GetInt(), 7);
    EXPECT_EQ(score.Child("draw")->GetInt(), 4);
    EXPECT_EQ(score.Child("rate")->GetInt(), 13);
    EXPECT_EQ(allIn.GetInt(), 4);
    for (const char* name : {"GolfCnt", "SecondCnt", "ThirdCnt"}) {
        EXPECT_EQ(history.Child(name)->GetType(), VT_I4) << name;
        EXPECT_EQ(history.Child(name)->GetInt(), 0) << name;
    }
}

TEST_F(ContainerScoreFormatTest, EmptyBlockGivesZeros) {
    CZelVariant score, allIn, history;
    // An empty block still succeeds, and every value is written as 0.
    ASSERT_EQ(Call("GetScoreFormat", "", score), 0);
    ASSERT_EQ(Call("GetAllInFormat", "", allIn), 0);
    ASSERT_EQ(Call("GetHistoryFormat", "", history), 0);
    for (const char* name : {"win", "lose", "draw", "rate"}) {
        EXPECT_EQ(score.Child(name)->GetType(), VT_I4) << name;
        EXPECT_EQ(score.Child(name)->GetInt(), 0) << name;
    }
    EXPECT_EQ(allIn.GetType(), VT_I4);
    EXPECT_EQ(history.Child("golfcnt")->GetType(), VT_I4);
}

TEST_F(ContainerScoreFormatTest, CorruptTextCountKeepsTheNumbersBeforeIt) {
    GameRecordBuilder builder = GameRecordBuilder();
    // 9 wins and 3 losses sit before the bad text count that follows field 40, so the rate is 9 of
    // 12 games, or 75.
    builder.Int32(1).Int32(2).Int64(3).Int32(4).Int32(5).Int32(9).Int32(3).Int32(1).Fields(9, 40).Int32(0xFFFFFFF0u);
    CZelVariant score;
    ASSERT_EQ(Call("GetScoreFormat", builder.Bytes(), score), 0);
    EXPECT_EQ(score.Child("win")->GetInt(), 9);
    EXPECT_EQ(score.Child("lose")->GetInt(), 3);
    EXPECT_EQ(score.Child("rate")->GetInt(), 75);
}

TEST_F(ContainerScoreFormatTest, RecordIsAlsoTakenFromTheChildUBI) {
    m_record = RecordWith(Block(1, 2, 3, 4, 5, 6));
    const char* methods[] = {"GetScoreFormat", "GetAllInFormat", "GetHistoryFormat"};
    for (const char* method : methods) {
        SCOPED_TRACE(method);
        CZelVariant in, out;
        // When the input's own value holds no record, the record is taken from its "UBI" child.
        in.Child("UBI")->SetPtr(&m_record);
        ASSERT_EQ(m_element.Invoke(method, &in, &out), 0);
    }
    CZelVariant in, out;
    in.Child("ubi")->SetPtr(&m_record);
    ASSERT_EQ(m_element.Invoke("GetScoreFormat", &in, &out), 0);
    EXPECT_EQ(out.Child("rate")->GetInt(), 33);

    // The input's own value comes first.
    UserBaseRecord other = RecordWith(Block(9, 0, 0));
    in.SetPtr(&other);
    ASSERT_EQ(m_element.Invoke("GetScoreFormat", &in, &out), 0);
    EXPECT_EQ(out.Child("win")->GetInt(), 9);
}

TEST_F(ContainerScoreFormatTest, WithoutARecordFailsAndLeavesTheOutputUntouched) {
    struct Case {
        const char* name;
        void (*fill)(CZelVariant& in);
    };
    // None of these inputs yields a record address. A number or text payload is not read as a
    // pointer, and a UBI child holding a number does not count either.
    const Case cases[] = {
        {"empty input", [](CZelVariant&) {}},
        {"null pointer payload", [](CZelVariant& in) { in.SetPtr(ULONG_PTR{0}); }},
        {"a number is no pointer", [](CZelVariant& in) { in.SetNumber(0x1234); }},
        {"a text is no pointer", [](CZelVariant& in) { in.SetString("12345"); }},
        {"child UBI without payload", [](CZelVariant& in) { in.Child("UBI")->SetNumber(77); }},
    };
    for (const char* method : {"GetScoreFormat", "GetAllInFormat", "GetHistoryFormat"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << method << ": " << c.name);
            CZelVariant in, out;
            c.fill(in);
            // The output gets a value and one child beforehand, so the checks below prove a
            // failing call writes nothing.
            out.SetNumber(-5);
            out.Child("win")->SetString("kept");
            bool hadUbi = in.HasChild("ubi");
            EXPECT_EQ(m_element.Invoke(method, &in, &out), E_FAIL);
            EXPECT_EQ(out.GetInt(), -5);
            EXPECT_STREQ(out.Child("win")->GetString(), "kept");
            EXPECT_EQ(out.GetChildren().GetCount(), 1);
            // Reading the input never adds a child to it.
            EXPECT_EQ(in.HasChild("ubi"), hadUbi);
        }
    }
}

TEST_F(ContainerScoreFormatTest, NullVariantsFail) {
    m_record = RecordWith(Block(1, 1, 1));
    CZelVariant in;
    in.SetPtr(&m_record);
    for (const char* method : {"GetScoreFormat", "GetAllInFormat", "GetHistoryFormat"}) {
        // A missing output fails even when the input holds a valid record.
        EXPECT_EQ(m_element.Invoke(method, nullptr, nullptr), E_FAIL) << method;
        EXPECT_EQ(m_element.Invoke(method, &in, nullptr), E_FAIL) << method;
    }
}

TEST(ContainerScoreFormatElement, CreatedByNameAndCalledCaseInsensitively) {
    std::unique_ptr<ActionElement> element(CreateActionElement<ContainerScoreFormat>());
    ASSERT_NE(element, nullptr);
    // The element's name is all lowercase, and method names are matched without regard to case, so
    // "GETALLINFORMAT" works.
    EXPECT_EQ(element->GetName(), "containerscoreformat");
    UserBaseRecord record = RecordWith(Block(0, 0, 3));
    CZelVariant in, out;
    in.SetPtr(&record);
    EXPECT_EQ(element->Invoke("GETALLINFORMAT", &in, &out), 0);
    EXPECT_EQ(out.GetInt(), 3);
    // An unknown method returns E_NOTIMPL instead of E_FAIL.
    EXPECT_EQ(element->Invoke("GetNothing", &in, &out), E_NOTIMPL);
}

}  // namespace

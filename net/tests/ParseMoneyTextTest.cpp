// Money texts with Korean number words (code page 949 bytes) to amounts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "net/ParseMoneyText.h"

namespace {

// The words in code page 949.
#define WON "\xBF\xF8"     // 원
#define NYANG "\xB3\xC9"   // 냥
#define GOL "\xB0\xF1"     // 골
#define HWAN "\xC8\xAF"    // 환
#define MAN "\xB8\xB8"     // 만
#define EOK "\xBE\xEF"     // 억
#define JO "\xC1\xB6"      // 조
#define GYEONG "\xB0\xE6"  // 경
#define SIP "\xBD\xCA"     // 십
#define BAEK "\xB9\xE9"    // 백
#define CHEON "\xC3\xB5"   // 천

struct Case {
    const char* name;
    std::string text;
    ULONGLONG amount;
};

void ExpectAmounts(const Case* begin, const Case* end) {
    for (const Case* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->name);
        EXPECT_EQ(ParseMoneyText(c->text.data(), static_cast<int>(c->text.size())), c->amount);
    }
}

TEST(ParseMoneyText, WellFormedTexts) {
    const Case cases[] = {
        {"1억5천만원", "1" EOK "5" CHEON MAN WON, 150000000ULL},
        {"500만", "500" MAN, 5000000ULL},
        {"백만", BAEK MAN, 1000000ULL},
        {"천만", CHEON MAN, 10000000ULL},
        {"2조", "2" JO, 2000000000000ULL},
        {"3천5만", "3" CHEON "5" MAN, 30050000ULL},
        {"1천2백3십4만", "1" CHEON "2" BAEK "3" SIP "4" MAN, 12340000ULL},
        {"7경3조", "7" GYEONG "3" JO, 70003000000000000ULL},
        {"5000원", "5000" WON, 5000ULL},
        {"25냥", "25" NYANG, 25ULL},
        {"25골", "25" GOL, 25ULL},
        {"25환", "25" HWAN, 25ULL},
        {"십십만: multipliers without digits count once each", SIP SIP MAN, 200000ULL},
        {"groups add in any order", "12" MAN "34" EOK, 3400120000ULL},
        {"digits beyond 32 bits", "3000000000" WON, 3000000000ULL},
        {"largest amount", "18446744073709551615" WON, UINT64_MAX},
    };
    ExpectAmounts(std::begin(cases), std::end(cases));
}

TEST(ParseMoneyText, TextsWithoutAGroupAreZero) {
    const Case cases[] = {
        {"empty", "", 0},
        {"no unit word", "1234", 0},
        {"원 alone", WON, 0},
        {"만 alone", MAN, 0},
        {"multiplier without unit", "5" CHEON, 0},
        {"digits after the last unit word are ignored", "1" MAN "2", 10000ULL},
    };
    ExpectAmounts(std::begin(cases), std::end(cases));
    EXPECT_EQ(ParseMoneyText(nullptr), 0u);
    EXPECT_EQ(ParseMoneyText("1" MAN, -1), 0u);
}

TEST(ParseMoneyText, SeparatorsAndStrayCharactersAreSkipped) {
    const Case cases[] = {
        {"thousands separator", "1,000" WON, 1000ULL},
        {"spaces between groups", "1" EOK " 5" CHEON MAN WON, 150000000ULL},
        {"other Hangul syllable", "5\xB0\xA1" MAN, 50000ULL},  // 가
        {"letters inside digits", "1x2" MAN, 120000ULL},
        {"no digits at all", "abc" MAN, 0},
    };
    ExpectAmounts(std::begin(cases), std::end(cases));
}

TEST(ParseMoneyText, StepsWholeDoubleByteCharacters) {
    const Case cases[] = {
        // A lead byte takes the digit after it as its trail byte.
        {"lead byte swallows a digit", "\xB8" "5" MAN, 0},
        // B0 B8 is one character; the last B8 is a lone lead byte, so the
        // B8 B8 that a byte search would find is no 만.
        {"unit bytes across a character boundary", "1\xB0\xB8\xB8", 0},
        {"lone lead byte at the end", "5" MAN "\xB8", 50000ULL},
        {"lead byte before a zero byte", std::string("5\xB8\0" MAN, 5), 50000ULL},
        {"zero byte inside digits", std::string("1\0" "2" MAN, 5), 120000ULL},
    };
    ExpectAmounts(std::begin(cases), std::end(cases));
    // Up to the terminating zero, the lead byte before it is the last byte.
    EXPECT_EQ(ParseMoneyText("5" MAN "\xB8"), 50000ULL);
}

TEST(ParseMoneyText, AmountsBeyond64BitsSaturate) {
    const Case cases[] = {
        {"2^64 in digits", "18446744073709551616" WON, UINT64_MAX},
        {"2^64 + 5 in digits", "18446744073709551621" WON, UINT64_MAX},
        {"1845경, just beyond 2^64", "1845" GYEONG, UINT64_MAX},
        {"1844경", "1844" GYEONG, 1844ULL * 10000000000000000ULL},
        {"1844경 and the rest up to 2^64 - 1", "1844" GYEONG "6744" JO "737" EOK "955" MAN "1615" WON, UINT64_MAX},
        {"1845경 plus 1844경", "1845" GYEONG "1844" GYEONG, UINT64_MAX},
        {"2000경", "2000" GYEONG, UINT64_MAX},
        {"a group beyond 64 bits before a small one", "99999" GYEONG "1" WON, UINT64_MAX},
        {"multiplier of a run beyond 64 bits", "99999999999999999999" CHEON MAN, UINT64_MAX},
        {"multiplier product beyond 64 bits", "99999999999999999" CHEON WON, UINT64_MAX},
    };
    ExpectAmounts(std::begin(cases), std::end(cases));
}

// A sign or a decimal point would change the amount; rather than read
// 1.5억 as 15억 or -5만 as 5만, such a text is refused as 0.
TEST(ParseMoneyText, SignsAndDecimalPointsAreRefused) {
    const Case cases[] = {
        {"-5만", "-5" MAN, 0},
        {"+5만", "+5" MAN, 0},
        {"1.5억", "1.5" EOK, 0},
        {"minus between groups", "1" EOK "-5" CHEON MAN, 0},
        {"decimal point after the last unit word", "5" MAN WON ".", 0},
        {"sign alone before a unit word", "-" MAN, 0},
    };
    ExpectAmounts(std::begin(cases), std::end(cases));
}

TEST(MoneyAmountToInt64, SaturatesAtTheSignedMaximum) {
    EXPECT_EQ(MoneyAmountToInt64(0), 0);
    EXPECT_EQ(MoneyAmountToInt64(150000000ULL), 150000000LL);
    EXPECT_EQ(MoneyAmountToInt64(static_cast<ULONGLONG>(INT64_MAX)), INT64_MAX);
    EXPECT_EQ(MoneyAmountToInt64(static_cast<ULONGLONG>(INT64_MAX) + 1), INT64_MAX);
    EXPECT_EQ(MoneyAmountToInt64(10000000000000000000ULL), INT64_MAX);  // 1000경
    EXPECT_EQ(MoneyAmountToInt64(UINT64_MAX), INT64_MAX);
}

}  // namespace

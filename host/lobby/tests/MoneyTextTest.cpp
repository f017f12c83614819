// Money texts the host writes, read back by ParseMoneyText.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "host/lobby/MoneyHanText.h"
#include "net/ParseMoneyText.h"
#include "platform/CodePage.h"

namespace {

// MoneyHanText returns ANSI text, converted here to UTF-8 so it can be compared with the literals.
// Groups 0 means no cut.
std::string Text(ULONGLONG amount, int groups = 0) { return AnsiToUtf8(MoneyHanText(amount, groups).str()); }

// Groups counts the non-zero four-digit groups kept from the top. So 150001234 with 2 gives
// 1억5000만원 and with 1 gives 1억원. For 100000001 the zero 만 group is skipped, and 1억1원 keeps two.
TEST(MoneyHanTextTest, GroupsOfFourDigitsWithUnitWords) {
    struct Case {
        ULONGLONG amount;
        int groups;
        const char* text;
    } cases[] = {
        {0, 0, "0원"},
        {7, 0, "7원"},
        {10000, 0, "1만원"},
        {5000000, 0, "500만원"},
        {150000000, 0, "1억5000만원"},
        {150001234, 0, "1억5000만1234원"},
        {150001234, 2, "1억5000만원"},
        {150001234, 1, "1억원"},
        {100000001, 2, "1억1원"},  // a zero group is no group
        {2000000000000, 0, "2조원"},
        {18446744073709551615ULL, 0, "1844경6744조737억955만1615원"},
        {18446744073709551615ULL, 3, "1844경6744조737억원"},
        {1234, 1, "1234원"},
    };
    for (const Case& c : cases) EXPECT_EQ(Text(c.amount, c.groups), c.text) << c.amount << " cut " << c.groups;
}

TEST(MoneyHanTextTest, ParseMoneyTextReadsBackEveryAmount) {
    // The fixed seed makes the 2000 amounts the same on every run. Shifting right by 0 to 63 bits
    // spreads them from tiny to near the maximum.
    std::mt19937_64 random(949);
    std::vector<ULONGLONG> amounts{0, 1, 9999, 10000, 10001, 99999999, 100000000, 10000000000000000ULL,
                                   18446744073709551615ULL};
    for (int i = 0; i < 2000; ++i) amounts.push_back(random() >> (random() % 64));
    for (ULONGLONG amount : amounts) {
        CString text = MoneyHanText(amount);
        // Each full text must parse back to exactly its amount.
        EXPECT_EQ(ParseMoneyText(text), amount) << AnsiToUtf8(text.str());
    }
    // Cut texts read back as the amount without its lower groups.
    EXPECT_EQ(ParseMoneyText(MoneyHanText(150001234, 2)), 150000000u);
}

}  // namespace

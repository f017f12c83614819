/*
 * Splits the amount from the largest unit down, writing each non-zero count followed by its unit
 * word, then the ones and the currency word.
 */
#include "host/lobby/MoneyHanText.h"

namespace {

struct MoneyUnit {
    ULONGLONG value;
    const char* word;  // code page 949
};

constexpr MoneyUnit kUnits[] = {
    {10000000000000000ULL, "\xB0\xE6"},  // 경
    {1000000000000ULL, "\xC1\xB6"},      // 조
    {100000000ULL, "\xBE\xEF"},          // 억
    {10000ULL, "\xB8\xB8"},              // 만
};
constexpr const char* kWon = "\xBF\xF8";  // 원

}  // namespace

CString MoneyHanText(ULONGLONG amount, int groups) {
    CString text;
    int written = 0;
    ULONGLONG rest = amount;
    for (const MoneyUnit& unit : kUnits) {
        ULONGLONG count = rest / unit.value;
        rest %= unit.value;
        if (count == 0) continue;
        // Stops before a further non-zero group once `groups` have been written; groups that are 0
        // do not count.
        if (groups > 0 && written == groups) return text + kWon;
        text.AppendFormat("%llu%s", static_cast<unsigned long long>(count), unit.word);
        ++written;
    }
    // 150001234 with 2 groups writes 1 and 5000, leaving 1234 that is not shown; the ones are
    // written when nothing else was, so 0 gives "0".
    bool showOnes = rest != 0 ? (groups <= 0 || written < groups) : written == 0;
    if (showOnes) text.AppendFormat("%llu", static_cast<unsigned long long>(rest));
    return text + kWon;
}

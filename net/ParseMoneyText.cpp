#include "net/ParseMoneyText.h"

#include <cstdint>
#include <cstring>

#include "net/MbcsText.h"

namespace {

struct MoneyWord {
    const char* bytes;  // the two bytes of the word in code page 949
    ULONGLONG value;
};

// Words that close a group; the group's number is multiplied by the value.
constexpr MoneyWord kUnitWords[] = {
    {"\xBF\xF8", 1ULL},                  // 원
    {"\xB3\xC9", 1ULL},                  // 냥
    {"\xB0\xF1", 1ULL},                  // 골
    {"\xC8\xAF", 1ULL},                  // 환
    {"\xB8\xB8", 10000ULL},              // 만
    {"\xBE\xEF", 100000000ULL},          // 억
    {"\xC1\xB6", 1000000000000ULL},      // 조
    {"\xB0\xE6", 10000000000000000ULL},  // 경
};

// Words inside a group that multiply the digits in front of them.
constexpr MoneyWord kMultiplierWords[] = {
    {"\xBD\xCA", 10ULL},    // 십
    {"\xB9\xE9", 100ULL},   // 백
    {"\xC3\xB5", 1000ULL},  // 천
};

// Value of the two-byte character at p if it is one of the words, else 0.
template <size_t N>
ULONGLONG WordValue(const MoneyWord (&words)[N], const char* p, int charLength) {
    if (charLength != 2) return 0;
    for (const MoneyWord& word : words) {
        if (p[0] == word.bytes[0] && p[1] == word.bytes[1]) return word.value;
    }
    return 0;
}

ULONGLONG SaturatingAdd(ULONGLONG a, ULONGLONG b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }

ULONGLONG SaturatingMultiply(ULONGLONG a, ULONGLONG b) {
    return b != 0 && a > UINT64_MAX / b ? UINT64_MAX : a * b;
}

// A character that would change the amount's sign or scale.
bool IsSignOrDecimalPoint(const char* p, int charLength) {
    return charLength == 1 && (*p == '-' || *p == '+' || *p == '.');
}

// The number of the group being read, saturating at 2^64 - 1.
class MoneyGroup {
public:
    void AddDigit(unsigned digit) {
        m_current = m_digitsSeen ? SaturatingAdd(SaturatingMultiply(m_current, 10), digit) : digit;
        m_digitsSeen = true;
    }
    void ApplyMultiplier(ULONGLONG multiplier) {
        m_total = SaturatingAdd(m_total, SaturatingMultiply(m_current, multiplier));
        m_current = 1;
        m_digitsSeen = false;
    }
    // The group's number: the multiplied parts plus the digits still pending.
    ULONGLONG Number() const { return SaturatingAdd(m_total, m_digitsSeen ? m_current : 0); }

private:
    ULONGLONG m_total = 0;
    ULONGLONG m_current = 1;
    bool m_digitsSeen = false;
};

}  // namespace

ULONGLONG ParseMoneyText(const char* text) {
    return text != nullptr ? ParseMoneyText(text, static_cast<int>(std::strlen(text))) : 0;
}

ULONGLONG ParseMoneyText(const char* text, int length) {
    MbcsText view(text, length);
    const char* data = view.Data();
    ULONGLONG amount = 0;
    MoneyGroup group;
    for (int offset = 0; offset < view.ByteLength(); offset = view.Next(offset)) {
        const char* p = data + offset;
        int charLength = view.CharLengthAt(offset);
        if (IsSignOrDecimalPoint(p, charLength)) return 0;
        if (ULONGLONG unit = WordValue(kUnitWords, p, charLength)) {
            amount = SaturatingAdd(amount, SaturatingMultiply(group.Number(), unit));
            group = MoneyGroup();
        } else if (ULONGLONG multiplier = WordValue(kMultiplierWords, p, charLength)) {
            group.ApplyMultiplier(multiplier);
        } else if (charLength == 1 && *p >= '0' && *p <= '9') {
            group.AddDigit(static_cast<unsigned>(*p - '0'));
        }
    }
    return amount;
}

LONGLONG MoneyAmountToInt64(ULONGLONG amount) {
    return amount > static_cast<ULONGLONG>(INT64_MAX) ? INT64_MAX : static_cast<LONGLONG>(amount);
}

/*
 * Checks the code's fixed start and end, then reads the serial digits between them, most
 * significant first, with the kind digit last.
 */
#include "host/lobby/MastersLinkCode.h"

#include <cstring>
#include <string>

namespace {

constexpr char kPrefix[] = "#cGG";
constexpr char kSuffix[] = "/0/0";
constexpr char kLinkKindDigit = 'H';

// -1 for a character outside the 64-digit alphabet.
int DigitValue(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

bool ParseMastersLinkCode(const char* code, LONG& serverSerial) {
    if (code == nullptr) return false;
    const std::string text(code);
    const size_t prefix = std::strlen(kPrefix);
    const size_t suffix = std::strlen(kSuffix);
    // At least one serial digit and the kind digit between the two ends.
    if (text.size() < prefix + 2 + suffix || text.compare(0, prefix, kPrefix) != 0 ||
        text.compare(text.size() - suffix, suffix, kSuffix) != 0)
        return false;
    // The middle of the code, kind digit last: "#cGGAAFH/0/0" leaves "AAFH".
    const std::string digits = text.substr(prefix, text.size() - prefix - suffix);
    if (digits.back() != kLinkKindDigit) return false;
    long long value = 0;
    // Every digit but the last: A, A and F are 0, 0 and 5, so the serial is 5. The check after
    // each step stops at the largest positive LONG, long before long long could overflow.
    for (size_t i = 0; i + 1 < digits.size(); ++i) {
        const int digit = DigitValue(digits[i]);
        if (digit < 0) return false;
        value = value * 64 + digit;
        if (value > 0x7FFFFFFFLL) return false;
    }
    // serverSerial is written only on success.
    serverSerial = static_cast<LONG>(value);
    return true;
}

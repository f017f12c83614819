/*
 * Writes a non-negative value in base-64 digits, most significant first, then pads it on the left
 * with 'A' up to the width.
 */
#include "lobby/Base64Digits.h"

#include <string>

namespace {

constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr LONG kBase = 64;

}  // namespace

CString Base64Digits(LONG value, int width) {
    if (value < 0) return CString();
    std::string digits;
    // Each remainder's digit goes in front of those already written. Zero runs no pass, so
    // Base64Digits(0, 0) gives the empty text.
    for (LONG rest = value; rest > 0; rest /= kBase) digits.insert(digits.begin(), kDigits[rest % kBase]);
    if (width > 0 && digits.size() < static_cast<size_t>(width))
        digits.insert(digits.begin(), static_cast<size_t>(width) - digits.size(), kDigits[0]);
    return CString(digits.c_str());
}

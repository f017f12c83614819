#include "xmlui/XmlType.h"

#include <climits>
#include <cstring>
#include <string_view>
#include <strings.h>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Smallest prime not below n (n >= 2).
constexpr UINT PrimeAtLeast(UINT n) {
    for (;; ++n) {
        bool prime = true;
        for (UINT d = 2; d * d <= n && prime; ++d) prime = (n % d) != 0;
        if (prime) return n;
    }
}

// Buckets for a family of count names: at most one name per two buckets, so
// that a lookup is one hash and, as a rule, one comparison. The table is
// never grown afterwards.
constexpr UINT BucketsFor(size_t count) { return PrimeAtLeast(static_cast<UINT>(2 * count + 1)); }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsHexPrefixed(const char* text) { return text[0] == '0' && (text[1] == 'x' || text[1] == 'X'); }

// Hexadecimal digits after the "0x" prefix, as the C library's "%x" reads
// them. A value beyond 32 bits clamps to 0xFFFFFFFF.
DWORD ReadHex(const char* text) {
    ULONGLONG value = 0;
    for (const char* p = text + 2; HexDigit(*p) >= 0; ++p) {
        value = value * 16 + static_cast<ULONGLONG>(HexDigit(*p));
        if (value > 0xFFFFFFFFull) return 0xFFFFFFFFu;
    }
    return static_cast<DWORD>(value);
}

// An optionally signed decimal after optional white space, as "%d" and
// "%I64d" read it. Out-of-range values clamp to [low, high] rather than
// overflow; the digits after the clamp are still consumed.
LONGLONG ReadDecimal(const char* text, LONGLONG low, LONGLONG high) {
    const char* p = text;
    while (IsSpace(*p)) ++p;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    constexpr ULONGLONG kCap = 1ull << 63;  // beyond every limit, and 10 * kCap is never formed
    ULONGLONG magnitude = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        auto digit = static_cast<ULONGLONG>(*p - '0');
        magnitude = magnitude > (kCap - digit) / 10 ? kCap : magnitude * 10 + digit;
    }
    ULONGLONG limit = negative ? static_cast<ULONGLONG>(-(low + 1)) + 1 : static_cast<ULONGLONG>(high);
    if (magnitude >= limit) return negative ? low : high;
    return negative ? -static_cast<LONGLONG>(magnitude) : static_cast<LONGLONG>(magnitude);
}

struct ColorName {
    const char* name;
    COLORREF value;
};

constexpr ColorName kColorNames[] = {
    {"black", 0x000000},  {"white", 0xFFFFFF}, {"red", 0x0000FF},    {"green", 0x00FF00},  {"blue", 0xFF0000},
    {"yellow", 0x00FFFF}, {"magenta", 0xFF00FF}, {"aqua", 0xFFFF00}, {"gray", 0x808080},   {"maroon", 0x000080},
    {"olive", 0x008080},  {"navy", 0x800000},  {"purple", 0x800080}, {"teal", 0x808000},   {"silver", 0xC0C0C0},
};

// Two characters of "#RRGGBB" as one component; a character that is not a
// hexadecimal digit counts as 0.
BYTE ColorComponent(const char* pair) {
    int high = HexDigit(pair[0]), low = HexDigit(pair[1]);
    return static_cast<BYTE>((high < 0 ? 0 : high) * 16 + (low < 0 ? 0 : low));
}

LONG ClampedSum(LONG a, LONG b) {
    LONGLONG sum = static_cast<LONGLONG>(a) + b;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<LONG>(sum);
}

// Looks up text without the white space around it. The map compares whole
// C strings, so the name is copied only when white space ends it.
bool LookupTrimmed(const XmlType::NameMap& map, const char* text, DWORD& value) {
    std::string_view whole(text);
    std::string_view name = Trimmed(whole);
    if (name.data() + name.size() == whole.data() + whole.size()) return map.Lookup(name.data(), value);
    return map.Lookup(std::string(name).c_str(), value);
}

}  // namespace

XmlType::XmlType() {
    for (int family = 0; family < FamilyCount; ++family) Fill(static_cast<Family>(family));
}

void XmlType::Fill(Family family) {
    std::span<const Name> names = GetRegistrations(family);
    NameMap& map = m_names[family];
    map.InitHashTable(BucketsFor(names.size()));
    for (const Name& entry : names) map.SetAt(entry.name, entry.value);
}

const XmlType::NameMap& XmlType::GetNames(Family family) const {
    static const NameMap empty;
    return InFamilyRange(family) ? m_names[family] : empty;
}

DWORD XmlType::LookupName(Family family, LPCSTR text) const {
    if (text == nullptr || !InFamilyRange(family)) return 0;
    DWORD value = 0;
    return LookupTrimmed(m_names[family], text, value) ? value : 0;
}

DWORD XmlType::CombineNames(Family family, LPCSTR text) const {
    if (text == nullptr || !InFamilyRange(family)) return 0;
    const NameMap& map = m_names[family];
    DWORD result = 0;
    std::string key;  // reused for every token, whatever its length
    std::string_view rest(text);
    for (;;) {
        size_t bar = rest.find('|');
        key.assign(Trimmed(rest.substr(0, bar)));
        DWORD value = 0;
        if (!key.empty() && map.Lookup(key.c_str(), value)) result |= value;
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 1);
    }
    return result;
}

DWORD XmlType::GetConstant(LPCSTR text) const {
    if (text == nullptr) return 0;
    DWORD value = 0;
    if (LookupTrimmed(m_names[Constant], text, value)) return value;
    return static_cast<DWORD>(ToNumber(text));
}

LONG XmlType::ToNumber(LPCSTR text) {
    if (text == nullptr) return 0;
    if (IsHexPrefixed(text)) return static_cast<LONG>(ReadHex(text));
    return static_cast<LONG>(ReadDecimal(text, INT_MIN, INT_MAX));
}

LONGLONG XmlType::ToInt64(LPCSTR text) {
    if (text == nullptr) return 0;
    // Hexadecimal is read as an unsigned 32-bit value: "0xFFFFFFFF" is
    // 4294967295 here, not -1.
    if (IsHexPrefixed(text)) return static_cast<LONGLONG>(ReadHex(text));
    return ReadDecimal(text, LLONG_MIN, LLONG_MAX);
}

BOOL XmlType::ToBool(LPCSTR text) {
    if (text == nullptr) return 0;
    if (strcasecmp(text, "true") == 0) return 1;
    if (strcasecmp(text, "false") == 0) return 0;
    return ToNumber(text);
}

COLORREF XmlType::ToColor(LPCSTR text) {
    if (text == nullptr) return NoColor;
    for (const ColorName& color : kColorNames)
        if (std::strcmp(text, color.name) == 0) return color.value;
    if (text[0] != '#' || std::strlen(text) != 7) return NoColor;
    return RGB(ColorComponent(text + 1), ColorComponent(text + 3), ColorComponent(text + 5));
}

RECT XmlType::ToRect(LPCSTR x, LPCSTR y, LPCSTR cx, LPCSTR cy) {
    LONG left = ToNumber(x), top = ToNumber(y);
    return RECT{left, top, ClampedSum(left, ToNumber(cx)), ClampedSum(top, ToNumber(cy))};
}

POINT XmlType::ToPoint(LPCSTR x, LPCSTR y) { return POINT{ToNumber(x), ToNumber(y)}; }

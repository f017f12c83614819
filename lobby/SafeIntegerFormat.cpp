#include "lobby/SafeIntegerFormat.h"

#include <cstdio>
#include <string>

namespace {

// One "%" sequence as read from the text.
struct Conversion {
    bool minus = false, plus = false, space = false, zero = false, alternate = false;
    bool hasLength = false;  // "l", "ll" or "I64" was given
    int width = -1;      // -1: none
    int precision = -1;  // -1: none
    char type = '\0';    // the conversion character, '\0' at the end of the text
    size_t end = 0;      // offset just past the sequence (or where reading stopped)
    bool fillable = false;
};

// Reads decimal digits at `pos`; a value beyond the limit is reported as
// limit + 1 without overflowing.
int ReadField(const char* text, size_t& pos) {
    int value = 0;
    while (text[pos] >= '0' && text[pos] <= '9') {
        if (value <= SafeIntegerFormat::kMaxField) value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    return value > SafeIntegerFormat::kMaxField ? SafeIntegerFormat::kMaxField + 1 : value;
}

void ReadFlags(const char* text, size_t& pos, Conversion& conversion) {
    for (;; ++pos) {
        switch (text[pos]) {
        case '-': conversion.minus = true; break;
        case '+': conversion.plus = true; break;
        case ' ': conversion.space = true; break;
        case '0': conversion.zero = true; break;
        case '#': conversion.alternate = true; break;
        default: return;
        }
    }
}

// Accepts no length, "l", "ll" or "I64"; false for any other length.
bool ReadLength(const char* text, size_t& pos, Conversion& conversion) {
    if (text[pos] == 'l') {
        pos += text[pos + 1] == 'l' ? 2 : 1;
        conversion.hasLength = true;
    } else if (text[pos] == 'I') {
        if (text[pos + 1] != '6' || text[pos + 2] != '4') return false;
        pos += 3;
        conversion.hasLength = true;
    } else if (text[pos] == 'h' || text[pos] == 'L' || text[pos] == 'j' || text[pos] == 'z' || text[pos] == 't' ||
               text[pos] == 'q') {
        return false;
    }
    return true;
}

bool IsBaseConversion(char type) { return type == 'x' || type == 'X' || type == 'o'; }

// Whether the conversion character is one this formatter fills, with the
// flags and length it was given: "#" only in another base, a length only
// for numbers (a "%lc" is a wide character).
bool TakesItsParts(const Conversion& conversion) {
    switch (conversion.type) {
    case 'd':
    case 'i':
    case 'u': return !conversion.alternate;
    case 'x':
    case 'X':
    case 'o': return true;
    case 'c': return !conversion.alternate && !conversion.hasLength;
    default: return false;
    }
}

// Reads the sequence that starts with the "%" at `start`.
Conversion ReadConversion(const char* text, size_t start) {
    Conversion conversion;
    size_t pos = start + 1;
    ReadFlags(text, pos, conversion);
    if (text[pos] >= '0' && text[pos] <= '9') conversion.width = ReadField(text, pos);
    if (text[pos] == '.') {
        ++pos;
        conversion.precision = ReadField(text, pos);
    }
    bool lengthOk = ReadLength(text, pos, conversion);
    conversion.type = text[pos];
    // A "%" in place of the conversion starts the next sequence instead.
    conversion.end = conversion.type != '\0' && conversion.type != '%' ? pos + 1 : pos;
    conversion.fillable = lengthOk && TakesItsParts(conversion) && conversion.width <= SafeIntegerFormat::kMaxField &&
                          conversion.precision <= SafeIntegerFormat::kMaxField;
    return conversion;
}

// The value's low byte, as printf takes a character. A zero byte is left
// out (it would end the text), the width's padding stays.
std::string FillCharacter(const Conversion& conversion, LONG value) {
    std::string character;
    if (unsigned char byte = static_cast<unsigned char>(value)) character += static_cast<char>(byte);
    // The width counts the character's place, also when it is left out.
    std::string padding(conversion.width > 1 ? static_cast<size_t>(conversion.width - 1) : 0, ' ');
    return conversion.minus ? character + padding : padding + character;
}

// The conversion rebuilt from validated parts only, filled with `value`.
std::string Fill(const Conversion& conversion, LONG value) {
    if (conversion.type == 'c') return FillCharacter(conversion, value);
    const bool base = IsBaseConversion(conversion.type);
    std::string spec = "%";
    if (conversion.minus) spec += '-';
    if (conversion.plus && !base) spec += '+';
    if (conversion.space && !base) spec += ' ';
    if (conversion.zero) spec += '0';
    if (conversion.alternate && base) spec += '#';
    if (conversion.width >= 0) spec += std::to_string(conversion.width);
    if (conversion.precision >= 0) spec += "." + std::to_string(conversion.precision);
    char buffer[2 * SafeIntegerFormat::kMaxField + 32];
    if (conversion.type == 'u' || base) {
        spec += "ll";
        spec += conversion.type;
        std::snprintf(buffer, sizeof buffer, spec.c_str(),
                      static_cast<unsigned long long>(static_cast<ULONG>(value)));
    } else {
        spec += "lld";
        std::snprintf(buffer, sizeof buffer, spec.c_str(), static_cast<long long>(value));
    }
    return buffer;
}

}  // namespace

CString SafeIntegerFormat::Format(const char* format, std::span<const LONG> values) {
    if (format == nullptr) return CString();
    std::string result;
    size_t next = 0;
    size_t pos = 0;
    while (format[pos] != '\0') {
        if (format[pos] != '%') {
            result += format[pos++];
            continue;
        }
        if (format[pos + 1] == '%') {
            result += '%';
            pos += 2;
            continue;
        }
        Conversion conversion = ReadConversion(format, pos);
        if (conversion.fillable && next < values.size())
            result += Fill(conversion, values[next++]);
        else
            result.append(format + pos, conversion.end - pos);
        pos = conversion.end;
    }
    return CString(result);
}

// Feeds arbitrary text to every constant lookup and every value-grammar
// function of XmlType, whole and split into pieces, and checks the relations
// that must hold between them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "xmlui/XmlType.h"

namespace {

using Lookup = DWORD (XmlType::*)(LPCSTR) const;

constexpr Lookup kLookups[] = {
    &XmlType::GetExStyle,         &XmlType::GetStyle,         &XmlType::GetAlign,
    &XmlType::GetControlType,     &XmlType::GetListElementType, &XmlType::GetListElementAlign,
    &XmlType::GetTextDrawAlign,   &XmlType::GetNumberDrawAlign, &XmlType::GetTickerType,
    &XmlType::GetBkMode,          &XmlType::GetResizeType,    &XmlType::GetConstant,
    &XmlType::GetMessage,         &XmlType::GetNotifyCode,    &XmlType::GetDrawMode,
    &XmlType::GetMenuFlags,
};

void Require(bool condition) {
    if (!condition) std::abort();
}

// Pieces of the input: at NUL bytes, at new lines and at "|".
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

void CheckLookups(const XmlType& types, const char* text) {
    for (Lookup lookup : kLookups) (void)(types.*lookup)(text);
    for (int f = 0; f < XmlType::FamilyCount; ++f) {
        auto family = static_cast<XmlType::Family>(f);
        // A combination is the OR of its tokens looked up one by one.
        DWORD combined = 0;
        for (const std::string& token : Split(text, '|')) combined |= types.LookupName(family, token.c_str());
        Require(types.CombineNames(family, text) == combined);
    }
}

void CheckValues(const char* text) {
    LONG number = XmlType::ToNumber(text);
    LONGLONG wide = XmlType::ToInt64(text);
    bool hex = text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    if (hex) {
        Require(wide >= 0 && wide <= 0xFFFFFFFFLL && static_cast<DWORD>(number) == static_cast<DWORD>(wide));
    } else {
        // The 32-bit reading is the 64-bit one clamped to 32 bits.
        LONGLONG clamped = wide < INT32_MIN ? INT32_MIN : (wide > INT32_MAX ? INT32_MAX : wide);
        Require(number == clamped);
    }
    BOOL flag = XmlType::ToBool(text);
    Require(flag == 0 || flag == 1 || flag == number);
    COLORREF color = XmlType::ToColor(text);
    Require(color == XmlType::NoColor || (color >> 24) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const XmlType types;
    const std::string input(reinterpret_cast<const char*>(data), size);

    std::vector<std::string> pieces = Split(input, '\0');
    for (const std::string& line : Split(input, '\n')) pieces.push_back(line);
    for (const std::string& piece : pieces) {
        CheckLookups(types, piece.c_str());
        CheckValues(piece.c_str());
    }

    // Rectangles and points from the first four lines.
    std::vector<std::string> lines = Split(input, '\n');
    lines.resize(4);
    RECT rect = XmlType::ToRect(lines[0].c_str(), lines[1].c_str(), lines[2].c_str(), lines[3].c_str());
    Require(rect.left == XmlType::ToNumber(lines[0].c_str()) && rect.top == XmlType::ToNumber(lines[1].c_str()));
    LONG cx = XmlType::ToNumber(lines[2].c_str());
    Require((cx < 0 || rect.right >= rect.left) && (cx > 0 || rect.right <= rect.left));
    POINT point = XmlType::ToPoint(lines[0].c_str(), lines[1].c_str());
    Require(point.x == rect.left && point.y == rect.top);
    return 0;
}

/*
 * Turns attribute text into the value the framework would give it, for a named kind. Kinds in
 * Families map to XmlType member lookups, whose DWORD result is shown in hex and decimal. The
 * other kinds (number, int64, bool, color, rect, point) go to XmlType's static converters in
 * EvaluateGrammar. Kinds() lists both groups, so every kind it names is one Evaluate accepts.
 */
#include "tools/XmlResEval.h"

#include <cinttypes>
#include <cstdio>
#include <functional>
#include <map>

#include "xmlui/XmlType.h"

namespace {

std::string FormatUnsigned(DWORD value) {
    char text[48];
    // Eight hex digits and then the decimal value, so 0x50000000 prints as "0x50000000
    // (1342177280)"; 48 bytes hold the longest form.
    std::snprintf(text, sizeof text, "0x%08" PRIX32 " (%" PRIu32 ")", value, value);
    return text;
}

std::string FormatSigned(long long value) { return std::to_string(value); }

// Splits "a,b,c" into its parts, trimming nothing: attribute texts are
// passed to the grammar as written.
std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        // For the last part comma is npos, and substr takes the rest of the text. So "1,,2" gives
        // "1", "", "2", and empty text gives one empty part.
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

using Lookup = DWORD (XmlType::*)(LPCSTR) const;

// Being a std::map, it iterates in name order, which is the order Kinds() lists the families in.
const std::map<std::string, Lookup>& Families() {
    static const std::map<std::string, Lookup> families = {
        {"exstyle", &XmlType::GetExStyle},
        {"style", &XmlType::GetStyle},
        {"align", &XmlType::GetAlign},
        {"controltype", &XmlType::GetControlType},
        {"elementtype", &XmlType::GetListElementType},
        {"elementalign", &XmlType::GetListElementAlign},
        {"textdrawalign", &XmlType::GetTextDrawAlign},
        {"numberdrawalign", &XmlType::GetNumberDrawAlign},
        {"ticker", &XmlType::GetTickerType},
        {"bkmode", &XmlType::GetBkMode},
        {"resize", &XmlType::GetResizeType},
        {"constant", &XmlType::GetConstant},
        {"message", &XmlType::GetMessage},
        {"notify", &XmlType::GetNotifyCode},
        {"drawmode", &XmlType::GetDrawMode},
        {"menuflags", &XmlType::GetMenuFlags},
    };
    return families;
}

std::string EvaluateGrammar(const std::string& kind, const std::string& text, bool& known) {
    known = true;
    if (kind == "number") return FormatSigned(XmlType::ToNumber(text.c_str()));
    if (kind == "int64") return FormatSigned(XmlType::ToInt64(text.c_str()));
    if (kind == "bool") return FormatSigned(XmlType::ToBool(text.c_str()));
    if (kind == "color") {
        COLORREF color = XmlType::ToColor(text.c_str());
        // 0xFFFFFFFF is labelled as no colour after its hex form.
        return color == 0xFFFFFFFF ? FormatUnsigned(color) + " no colour" : FormatUnsigned(color);
    }
    std::vector<std::string> parts = SplitCommas(text);
    if (kind == "rect") {
        // Missing parts become empty strings and extra parts are dropped, so "1,2" reads as "1",
        // "2", "", "".
        parts.resize(4);
        RECT r = XmlType::ToRect(parts[0].c_str(), parts[1].c_str(), parts[2].c_str(), parts[3].c_str());
        return "left " + FormatSigned(r.left) + ", top " + FormatSigned(r.top) + ", right " +
               FormatSigned(r.right) + ", bottom " + FormatSigned(r.bottom);
    }
    if (kind == "point") {
        parts.resize(2);
        POINT p = XmlType::ToPoint(parts[0].c_str(), parts[1].c_str());
        return "x " + FormatSigned(p.x) + ", y " + FormatSigned(p.y);
    }
    // An unknown kind returns empty text with known set to false.
    known = false;
    return {};
}

}  // namespace

const std::vector<std::string>& XmlResEval::Kinds() {
    // Built once: the family names in map order, then the six grammar kinds.
    static const std::vector<std::string> kinds = [] {
        std::vector<std::string> all;
        for (const auto& [name, lookup] : Families()) all.push_back(name);
        for (const char* grammar : {"number", "int64", "bool", "color", "rect", "point"}) all.push_back(grammar);
        return all;
    }();
    return kinds;
}

bool XmlResEval::Evaluate(const std::string& kind, const std::string& text, std::string& result) {
    auto family = Families().find(kind);
    if (family != Families().end()) {
        // Family lookups are member functions, so they are called on the XmlType instance through
        // the pointer to member.
        result = FormatUnsigned((XmlType::GetInstance()->*(family->second))(text.c_str()));
        return true;
    }
    bool known = false;
    result = EvaluateGrammar(kind, text, known);
    return known;
}

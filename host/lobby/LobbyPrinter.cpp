/*
 * Renders CZelVariant trees as UTF-8 text for inspection. OrderedKeys puts the children in a fixed
 * order, so the output does not depend on the order in which the child map yields them. InlineText
 * gives one line for a node: its own value, then its children that are neither numbered nor about
 * drawing, with nested ones in braces; PrintVariant adds the numbered children as indented item
 * lines, plus one more level for numbered grandchildren. A room list row becomes one line of its
 * numbered cells.
 */
#include "host/lobby/LobbyPrinter.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <vector>

#include "platform/CodePage.h"

namespace {

// Keys that describe how an item is drawn rather than what it shows.
bool IsHidden(const std::string& key) { return key == "font" || key == "zelfont" || key == "bkmode"; }

// Digits only; the empty key does not count as numbered.
bool IsNumbered(const std::string& key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Child names: numbered ones in numeric order, then "type" and "text",
// then the rest in alphabetical order.
std::vector<std::string> OrderedKeys(CZelVariant& variant) {
    std::vector<std::string> keys;
    for (POSITION pos = variant.GetChildren().GetStartPosition(); pos != nullptr;) {
        CString key;
        CZelVariant* child = nullptr;
        variant.GetChildren().GetNextAssoc(pos, key, child);
        keys.push_back(key.str());
    }
    auto rank = [](const std::string& key) { return IsNumbered(key) ? 0 : key == "type" ? 1 : key == "text" ? 2 : 3; };
    std::sort(keys.begin(), keys.end(), [&](const std::string& a, const std::string& b) {
        if (rank(a) != rank(b)) return rank(a) < rank(b);
        // Numbered keys compare by length first, so "10", "2", "9" sort as "2", "9", "10".
        if (rank(a) == 0) return a.size() != b.size() ? a.size() < b.size() : a < b;
        return a < b;
    });
    return keys;
}

}  // namespace

std::string LobbyPrinter::ValueText(CZelVariant& value, const std::string& key) {
    char number[32];
    switch (value.GetType()) {
    case VT_EMPTY: return "";
    // Strings are converted from the system code page and quoted.
    case VT_BSTR: return "\"" + AnsiToUtf8(value.GetString()) + "\"";
    case VT_UI4:
        // A key holding "color", e.g. "textcolor" with 0xFF, prints 0x0000FF; other keys print
        // 0xFF.
        if (key.find("color") != std::string::npos || key == "text" || key == "highlighttext")
            std::snprintf(number, sizeof number, "0x%06llX", static_cast<unsigned long long>(value.GetPtr()));
        else
            std::snprintf(number, sizeof number, "0x%llX", static_cast<unsigned long long>(value.GetPtr()));
        return number;
    // Any other type uses the variant's own string form, converted to UTF-8.
    default: return AnsiToUtf8(value.GetString());
    }
}

std::string LobbyPrinter::InlineText(CZelVariant& variant) {
    // The node's own value comes first; an empty node with no shown children gives "".
    std::string text = ValueText(variant);
    for (const std::string& key : OrderedKeys(variant)) {
        if (IsNumbered(key) || IsHidden(key)) continue;
        CZelVariant* child = variant.Child(key.c_str());
        // A child with children of its own is shown recursively in braces, so a whole subtree
        // stays on one line.
        std::string shown = child->GetChildren().IsEmpty() ? ValueText(*child, key) : "{" + InlineText(*child) + "}";
        if (!text.empty()) text += ' ';
        // "type" shows its bare value and a plain string "text" its quoted string alone; other
        // keys read key=value, or key{...} without "=".
        if (key == "type") text += AnsiToUtf8(child->GetString());
        else if (key == "text" && child->GetType() == VT_BSTR && child->GetChildren().IsEmpty()) text += shown;
        else text += key + (shown.front() == '{' ? "" : "=") + shown;
    }
    return text;
}

void LobbyPrinter::PrintVariant(CZelVariant& variant, std::ostream& out, int indent) {
    std::string line = InlineText(variant);
    // A node with no line text prints nothing itself, yet its numbered children still print.
    if (!line.empty()) out << std::string(static_cast<size_t>(indent), ' ') << line << "\n";
    for (const std::string& key : OrderedKeys(variant)) {
        if (!IsNumbered(key)) continue;
        CZelVariant* item = variant.Child(key.c_str());
        std::string shown = InlineText(*item);
        out << std::string(static_cast<size_t>(indent + 2), ' ') << key << (shown.empty() ? "" : " ") << shown << "\n";
        bool nested = false;
        // Only two numbered levels are printed: InlineText of a grandchild skips its numbered
        // children.
        for (const std::string& inner : OrderedKeys(*item)) nested = nested || IsNumbered(inner);
        if (!nested) continue;
        for (const std::string& inner : OrderedKeys(*item)) {
            if (!IsNumbered(inner)) continue;
            out << std::string(static_cast<size_t>(indent + 4), ' ') << inner << " "
                << InlineText(*item->Child(inner.c_str())) << "\n";
        }
    }
}

std::string LobbyPrinter::CellText(CZelVariant& cell) {
    std::string type = cell.HasChild("type") ? cell.Child("type")->GetString() : "";
    // Drops the seven-character "LCTYPE_" prefix.
    if (type.rfind("LCTYPE_", 0) == 0) type = type.substr(7);
    // Column "2", type "LCTYPE_IMAGE" and image "5" give "c2 IMAGE 5"; a cell without a column
    // shows "c?".
    std::string text = "c" + std::string(cell.HasChild("column") ? cell.Child("column")->GetString() : "?") + " " + type;
    if (cell.HasChild("image")) text += std::string(" ") + cell.Child("image")->GetString();
    if (cell.HasChild("text")) text += " \"" + AnsiToUtf8(cell.Child("text")->GetString()) + "\"";
    return text;
}

void LobbyPrinter::PrintRow(const RoomListControl::Row& row, std::ostream& out) {
    // A local variant, because OrderedKeys and Child need a non-const variant while the row is
    // const.
    CZelVariant cells = row.cells;
    out << "room " << row.itemKey;
    // Only numbered children are cells, printed in numeric order.
    for (const std::string& key : OrderedKeys(cells))
        if (IsNumbered(key)) out << " | " << CellText(*cells.Child(key.c_str()));
    out << "\n";
}

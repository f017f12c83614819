/*
 * Turns one keyed cell description into a new list element. The type name chooses the class. Then
 * the common keys (column, align, HAlignValue) and the kind-specific groups are applied in turn.
 * Kind names and alignment flags are looked up in two tables after trimming blanks. A key is read
 * only when present, so an absent key leaves the element's default in place. Image, size and text
 * keys go through helpers that downcast and do nothing for elements of other kinds.
 */
#include "controls/list/ListCellDescription.h"

#include <cmath>
#include <cstring>
#include <string>

#include "action/CZelVariant.h"
#include "controls/list/LCBUTTONELEMENT.h"
#include "controls/list/LCCHECKBOXELEMENT.h"
#include "controls/list/LCCHKIMAGEELEMENT.h"
#include "controls/list/LCCOMBOBOXELEMENT.h"
#include "controls/list/LCLINKELEMENT.h"
#include "controls/list/LCPICTUREELEMENT.h"

namespace {

// Pairs a name as it is written in a description with its kind or flag value.
struct Name {
    const char* name;
    DWORD value;
};

constexpr Name kTypes[] = {
    {"LCTYPE_TEXT", LCTYPE_TEXT},         {"LCTYPE_IMAGE", LCTYPE_IMAGE},       {"LCTYPE_LINK", LCTYPE_LINK},
    {"LCTYPE_BTNIMAGE", LCTYPE_BTNIMAGE}, {"LCTYPE_CHKIMAGE", LCTYPE_CHKIMAGE}, {"LCTYPE_PICTURE", LCTYPE_PICTURE},
    {"LCTYPE_WINDOW", LCTYPE_WINDOW},     {"LCTYPE_COMBOBOX", LCTYPE_COMBOBOX}, {"LCTYPE_CHECKBOX", LCTYPE_CHECKBOX},
    {"LCTYPE_BUTTON", LCTYPE_BUTTON},
};

constexpr Name kAligns[] = {
    {"LCA_LEFT", LCA_LEFT},       {"LCA_TOP", LCA_TOP},           {"LCA_RIGHT", LCA_RIGHT},
    {"LCA_BOTTOM", LCA_BOTTOM},   {"LCA_VCENTER", LCA_VCENTER},   {"LCA_HCENTER", LCA_HCENTER},
    {"LCA_LEFTMARGIN", LCA_LEFTMARGIN}, {"LCA_TOPMARGIN", LCA_TOPMARGIN}, {"LCA_RIGHTMARGIN", LCA_RIGHTMARGIN},
    {"LCA_BOTTOMMARGIN", LCA_BOTTOMMARGIN},
};

// Empty or all-blank text gives an empty string; otherwise both ends are cut, so " LCA_TOP\t"
// becomes "LCA_TOP".
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A child of `parent` without creating it; null when absent.
CZelVariant* Find(CZelVariant& parent, const char* name) {
    return parent.HasChild(name) ? parent.Child(name) : nullptr;
}

COLORREF ReadColor(CZelVariant& value) {
    if (value.GetType() == VT_UI4) return static_cast<COLORREF>(value.GetPtr());
    return static_cast<COLORREF>(value.GetLong());
}

// A negative LOGFONT height asks for a character height. At 96 per 72, 9 points gives
// -lround(12.0) = -12, and 10 points gives -lround(13.33) = -13.
LONG PointsToHeight(LONG points) { return -static_cast<LONG>(std::lround(points * 96.0 / 72.0)); }

LOGFONT ReadFont(CZelVariant& font, LOGFONT logFont) {
    if (CZelVariant* height = Find(font, "height")) logFont.lfHeight = height->GetLong();
    if (CZelVariant* face = Find(font, "facename")) {
        // strncpy leaves no terminator when the face fills all LF_FACESIZE - 1 bytes, so the last
        // byte is set by hand.
        std::strncpy(logFont.lfFaceName, face->GetString(), LF_FACESIZE - 1);
        logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    }
    if (CZelVariant* weight = Find(font, "weight")) logFont.lfWeight = weight->GetLong();
    // Any nonzero value becomes 1 for each of the three BYTE flags.
    if (CZelVariant* italic = Find(font, "italic")) logFont.lfItalic = italic->GetLong() != 0 ? 1 : 0;
    if (CZelVariant* underline = Find(font, "underline")) logFont.lfUnderline = underline->GetLong() != 0 ? 1 : 0;
    if (CZelVariant* strikeout = Find(font, "strikeout")) logFont.lfStrikeOut = strikeout->GetLong() != 0 ? 1 : 0;
    return logFont;
}

void ApplyTextKeys(CZelVariant& cell, LCTEXTELEMENT& text) {
    if (CZelVariant* value = Find(cell, "text")) text.SetText(value->GetString());
    LOGFONT logFont = text.GetLogFont();
    // logFont starts from the element's current font, so keys absent from font keep their present
    // values.
    if (CZelVariant* font = Find(cell, "font")) logFont = ReadFont(*font, logFont);
    CZelVariant* size = Find(cell, "zelfontsize");
    bool wide = false;
    if (CZelVariant* zelFont = Find(cell, "zelfont")) {
        LOGFONT wideFont = logFont;
        // An absent ZELFONT_NAME counts as no face, which skips the GDI+ font entirely.
        const char* face = Find(*zelFont, "ZELFONT_NAME") != nullptr ? zelFont->Child("ZELFONT_NAME")->GetString() : "";
        if (*face != '\0') {
            std::strncpy(wideFont.lfFaceName, face, LF_FACESIZE - 1);
            wideFont.lfFaceName[LF_FACESIZE - 1] = '\0';
            if (CZelVariant* points = Find(*zelFont, "ZELFONT_SIZE"))
                if (points->GetLong() > 0) wideFont.lfHeight = PointsToHeight(points->GetLong());
            // Applied after ZELFONT_SIZE, so a positive zelfontsize wins. ZELFONT_SIZE 12 with
            // zelfontsize 9 gives lfHeight -12.
            if (size != nullptr && size->GetLong() > 0) wideFont.lfHeight = PointsToHeight(size->GetLong());
            text.SetGdiplusFont(&wideFont);
            wide = true;
        }
    }
    // Without a GDI+ font the size goes to the plain font instead; with one, the plain font keeps
    // the height from font.
    if (!wide && size != nullptr && size->GetLong() > 0) logFont.lfHeight = PointsToHeight(size->GetLong());
    // SetFont runs whether or not a GDI+ font was made, so the plain font takes the font keys in
    // both cases.
    text.SetFont(logFont);
    if (CZelVariant* mode = Find(cell, "bkmode")) text.m_bkMode = mode->GetLong();
    if (CZelVariant* colors = Find(cell, "colors")) {
        if (CZelVariant* color = Find(*colors, "text")) text.m_textColor = ReadColor(*color);
        if (CZelVariant* color = Find(*colors, "highlighttext")) text.m_highlightTextColor = ReadColor(*color);
    }
}

void ApplyImageKeys(CZelVariant& cell, LCELEMENT& element) {
    // Elements that are not image elements ignore the image keys.
    auto* image = dynamic_cast<LCIMAGEELEMENT*>(&element);
    if (image == nullptr) return;
    CZelVariant* index = Find(cell, "image");
    if (index != nullptr) image->m_image = index->GetLong();
    auto* button = dynamic_cast<LCBTNIMAGEELEMENT*>(&element);
    if (button == nullptr) return;
    // m_current takes m_image even when no image key was given, so a button image then starts on
    // its existing image.
    button->m_current = image->m_image;
    CZelVariant* base = Find(cell, "baseimage");
    // Without baseimage the base is the same image, so base and current start equal.
    button->m_base = base != nullptr ? base->GetLong() : image->m_image;
}

void ApplySize(CZelVariant& cell, LCELEMENT& element) {
    CZelVariant* size = Find(cell, "size");
    if (size == nullptr) return;
    // A missing cx or cy counts as 0.
    const LONG cx = Find(*size, "cx") != nullptr ? size->Child("cx")->GetLong() : 0;
    const LONG cy = Find(*size, "cy") != nullptr ? size->Child("cy")->GetLong() : 0;
    // Only button images and window elements take the size; other kinds ignore it.
    if (auto* button = dynamic_cast<LCBTNIMAGEELEMENT*>(&element)) {
        button->m_width = cx;
        button->m_height = cy;
    } else if (auto* window = dynamic_cast<LCWINDOWELEMENT*>(&element)) {
        window->m_width = cx;
        window->m_height = cy;
    }
}

}  // namespace

int ListElementTypeFromName(const char* name) {
    if (name == nullptr) return -1;
    const std::string trimmed = Trimmed(name);
    for (const Name& entry : kTypes)
        if (trimmed == entry.name) return static_cast<int>(entry.value);
    return -1;
}

DWORD ListElementAlignFromNames(const char* names) {
    if (names == nullptr) return 0;
    DWORD flags = 0;
    const std::string text = names;
    size_t start = 0;
    // The <= bound lets the last token be read, whether it follows the final '|' or is the whole
    // text. Empty text runs once and adds nothing. "LCA_LEFT | LCA_VCENTER" gives LCA_LEFT |
    // LCA_VCENTER.
    while (start <= text.size()) {
        size_t end = text.find('|', start);
        if (end == std::string::npos) end = text.size();
        const std::string token = Trimmed(text.substr(start, end - start));
        for (const Name& entry : kAligns)
            if (token == entry.name) flags |= entry.value;
        start = end + 1;
    }
    return flags;
}

// Each element is made with new for the caller to own.
LCELEMENT* CreateListElement(int type) {
    switch (type) {
        case LCTYPE_TEXT: return new LCTEXTELEMENT;
        case LCTYPE_IMAGE: return new LCIMAGEELEMENT;
        case LCTYPE_LINK: return new LCLINKELEMENT;
        case LCTYPE_BTNIMAGE: return new LCBTNIMAGEELEMENT;
        case LCTYPE_CHKIMAGE: return new LCCHKIMAGEELEMENT;
        case LCTYPE_PICTURE: return new LCPICTUREELEMENT;
        case LCTYPE_WINDOW: return new LCWINDOWELEMENT;
        case LCTYPE_COMBOBOX: return new LCCOMBOBOXELEMENT;
        case LCTYPE_CHECKBOX: return new LCCHECKBOXELEMENT;
        case LCTYPE_BUTTON: return new LCBUTTONELEMENT;
        default: return nullptr;
    }
}

LCELEMENT* CreateListElementFromCell(CZelVariant& cell, int* column) {
    CZelVariant* type = Find(cell, "type");
    // A missing type key passes null, which maps to -1 and so to no element.
    LCELEMENT* element = CreateListElement(ListElementTypeFromName(type != nullptr ? type->GetString() : nullptr));
    if (element == nullptr) return nullptr;
    // The column is written only for a known kind; an unknown type leaves *column as it was.
    if (column != nullptr) *column = Find(cell, "column") != nullptr ? cell.Child("column")->GetLong() : 0;
    if (CZelVariant* align = Find(cell, "align")) element->m_align = ListElementAlignFromNames(align->GetString());
    if (CZelVariant* margin = Find(cell, "HAlignValue")) element->m_hMargin = margin->GetLong();
    ApplyImageKeys(cell, *element);
    ApplySize(cell, *element);
    // Text, font and colour keys reach only elements that pass the dynamic_cast to a text element.
    if (auto* text = dynamic_cast<LCTEXTELEMENT*>(element)) ApplyTextKeys(cell, *text);
    return element;
}

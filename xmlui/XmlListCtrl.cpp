/*
 * Builds a list control from its descriptor once its window exists. OnInitWindow first applies the
 * list's colours, then walks the descriptor's property elements in file order: it inserts a column
 * for each "COLUMN" and adds a template element for each "ELEMENT". CreateElement makes the
 * element for its LCTYPE_* type through CreateListElement. It then fills only the fields of the
 * concrete class, which it tells apart with dynamic_cast.
 */
#include "xmlui/XmlListCtrl.h"

#include "controls/list/LCBTNIMAGEELEMENT.h"
#include "controls/list/LCTEXTELEMENT.h"
#include "controls/list/LCWINDOWELEMENT.h"
#include "controls/list/ListCellDescription.h"
#include "xmlui/XmlType.h"

IMPLEMENT_DYNCREATE(XmlListCtrl, CZelListCtrl)

namespace {

// Converts through XmlType::ToNumber, so a missing attribute gives whatever ToNumber returns for
// null.
LONG Number(const XmlPropertyElement& element, const char* name) {
    return XmlType::ToNumber(element.GetAttribute(name));
}

// LCA_HCENTER wins over LCA_RIGHT: both bits give DT_CENTER, and neither gives DT_LEFT.
UINT ColumnFormat(DWORD align) {
    if (align & LCA_HCENTER) return DT_CENTER;
    if (align & LCA_RIGHT) return DT_RIGHT;
    return DT_LEFT;
}

}  // namespace

BOOL XmlListCtrl::Create(CWnd* parent, INT_PTR* /*modalResult*/) { return CreateControlWindow(*this, parent); }

BOOL XmlListCtrl::OnInitWindow() {
    ApplyColors();
    // Only ELEMENT elements advance the ordinal, so COLUMN elements between them shift nothing. An
    // element that names its column still advances it. For example, ELEMENT, ELEMENT column="0",
    // ELEMENT fall into columns 0, 0 and 2.
    int ordinal = 0;
    for (const XmlPropertyElement& element : Property().m_elements) {
        if (element.GetName().CompareNoCase("COLUMN") == 0) {
            const DWORD align = XmlType::GetInstance()->GetListElementAlign(element.GetAttribute("align"));
            // Columns are appended in file order, with GetColumnCount giving the next index.
            InsertColumn(GetColumnCount(), GetText(element.GetAttribute("caption")), Number(element, "cx"),
                         ColumnFormat(align));
        } else if (element.GetName().CompareNoCase("ELEMENT") == 0) {
            const int column = element.GetAttribute("column") != nullptr ? Number(element, "column") : ordinal;
            ++ordinal;
            // A null element from an unknown type is passed on unchanged.
            AddTemplateElement(column, CreateElement(element));
        }
    }
    return TRUE;
}

LCELEMENT* XmlListCtrl::CreateElement(const XmlPropertyElement& element) const {
    const int type = static_cast<int>(XmlType::GetInstance()->GetListElementType(element.GetAttribute("type")));
    LCELEMENT* made = CreateListElement(type);
    if (made == nullptr) return nullptr;
    // The element's default alignment is kept unless "align" is present.
    if (const char* align = element.GetAttribute("align"))
        made->m_align = XmlType::GetInstance()->GetListElementAlign(align);
    made->m_hMargin = Number(element, "hmargin");
    made->m_vMargin = Number(element, "vmargin");
    const bool hasImage = element.GetAttribute("imageIndex") != nullptr;
    const int image = Number(element, "imageIndex");
    // The casts are tried in this order and only the first that matches fills fields, so the
    // button test stands before the plain image test.
    if (auto* button = dynamic_cast<LCBTNIMAGEELEMENT*>(made)) {
        // A given index also becomes the base and current image, so the button starts out drawn
        // with it.
        if (hasImage) button->m_image = button->m_base = button->m_current = image;
        button->m_width = Number(element, "cx");
        button->m_height = Number(element, "cy");
    } else if (auto* picture = dynamic_cast<LCIMAGEELEMENT*>(made)) {
        if (hasImage) picture->m_image = image;
    } else if (auto* window = dynamic_cast<LCWINDOWELEMENT*>(made)) {
        window->m_width = Number(element, "cx");
        window->m_height = Number(element, "cy");
    } else if (auto* text = dynamic_cast<LCTEXTELEMENT*>(made)) {
        const XmlDescriptorProperty& property = Property();
        text->SetText(GetText(element.GetAttribute("caption")));
        // The descriptor's font is applied only when it names a face or a height. An all-default
        // LOGFONT leaves the element's own font.
        if (property.m_logFont.lfFaceName[0] != '\0' || property.m_logFont.lfHeight != 0)
            text->SetFont(property.m_logFont);
        // Colour roles the descriptor does not set leave the element's default colours.
        if (property.m_colors.IsSet(XmlColorRoles::Text)) text->m_textColor = property.m_colors.Get(XmlColorRoles::Text);
        if (property.m_colors.IsSet(XmlColorRoles::HighlightText))
            text->m_highlightTextColor = property.m_colors.Get(XmlColorRoles::HighlightText);
    }
    return made;
}

void XmlListCtrl::ApplyColors() {
    const XmlColorRoles& colors = Property().m_colors;
    const struct {
        int role;
        Color color;
    } roles[] = {{XmlColorRoles::Window, Back},
                 {XmlColorRoles::Text, Text},
                 {XmlColorRoles::Highlight, HighlightBack},
                 {XmlColorRoles::HighlightText, HighlightText}};
    // Only the roles the descriptor sets change the list's colours; the others keep the control's
    // own.
    for (const auto& entry : roles)
        if (colors.IsSet(entry.role)) SetColor(entry.color, colors.Get(entry.role));
}

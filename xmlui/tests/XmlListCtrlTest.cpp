// The list control made from a CTRL_TYPE_LISTVIEW descriptor: its columns,
// its template row of elements from "ELEMENT" and the colours and font of
// the descriptor.
#include "controls/list/LCBTNIMAGEELEMENT.h"
#include "controls/list/LCTEXTELEMENT.h"
#include "xmlui/XmlListCtrl.h"
#include "xmlui/XmlStringTSystem.h"
#include "xmlui/tests/XmlWndFixture.h"

namespace {

// Three columns and five ELEMENT entries: the image, text and button entries carry no column
// attribute, while the link names column 1. The LCTYPE_NOTHING entry adds no element to any
// column, as the counts checked further down show.
const char* const kLobby = R"(
<CONTAINER name="Lobby" type="CTRL_TYPE_NORMAL" style="WS_POPUP">
    <COORD x="0" y="0" cx="400" cy="300"/>
    <CONTROL name="lstRoom" type="CTRL_TYPE_LISTVIEW" style="WS_CHILD | WS_VISIBLE">
        <COORD x="10" y="20" cx="360" cy="200"/>
        <FONT name="Nanum Gothic" size="12" bold="true"/>
        <COLORS highlight="#D8E4F8" highlighttext="#000080" text="#343434" window="#FAFAFA"/>
        <COLUMN caption="IDS_STATE" cx="40" align="LCA_HCENTER | LCA_VCENTER"/>
        <COLUMN caption="Title" cx="260" align="LCA_LEFTMARGIN | LCA_VCENTER"/>
        <COLUMN caption="Users" cx="60" align="LCA_RIGHT"/>
        <ELEMENT type="LCTYPE_IMAGE" imageIndex="3" align="LCA_HCENTER | LCA_VCENTER"/>
        <ELEMENT type="LCTYPE_TEXT" caption="IDS_STATE" align="LCA_LEFTMARGIN | LCA_VCENTER" hmargin="4"/>
        <ELEMENT type="LCTYPE_BTNIMAGE" imageIndex="25" cx="40" cy="18" align="LCA_RIGHTMARGIN | LCA_VCENTER"
                 hmargin="2" vmargin="1"/>
        <ELEMENT type="LCTYPE_LINK" caption="more" column="1"/>
        <ELEMENT type="LCTYPE_NOTHING"/>
        <SCROLL type="SBS_VERT" image="scroll_v.bmp"/>
    </CONTROL>
</CONTAINER>)";

class XmlListCtrlTest : public XmlWndFixture {};

TEST_F(XmlListCtrlTest, ColumnsTemplateElementsAndColoursComeFromTheDescriptor) {
    // Set before LoadGui so that "IDS_STATE" in the first column caption and in the text element
    // can come out as "State". "Title" and "Users" have no entry and are expected exactly as
    // written.
    XmlStringTSystem::GetInstance()->SetString("IDS_STATE", "State");
    LoadGui(kLobby);
    XmlWnd* lobby = Make("Lobby");
    ASSERT_NE(lobby, nullptr);
    auto* list = dynamic_cast<XmlListCtrl*>(lobby->FindChild("lstRoom"));
    ASSERT_NE(list, nullptr);

    // Expected caption and width for each column index, in the order the COLUMN elements appear.
    const struct {
        const char* caption;
        int width;
    } columns[] = {{"State", 40}, {"Title", 260}, {"Users", 60}};
    ASSERT_EQ(list->GetColumnCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list->GetColumnCaption(i).str(), columns[i].caption);
        EXPECT_EQ(list->GetColumnWidth(i), columns[i].width);
    }
    // The COLORS attributes map as highlight to HighlightBack, highlighttext to HighlightText and
    // window to Back. The text attribute is checked on the text element instead.
    EXPECT_EQ(list->GetColor(CZelListCtrl::HighlightBack), RGB(0xD8, 0xE4, 0xF8));
    EXPECT_EQ(list->GetColor(CZelListCtrl::HighlightText), RGB(0, 0, 0x80));
    EXPECT_EQ(list->GetColor(CZelListCtrl::Back), RGB(0xFA, 0xFA, 0xFA));

    // A new row copies the template: image, text and link, button image.
    ASSERT_EQ(list->InsertItem(0, 7), 0);
    // Element counts per column of row 0: columns 0 and 2 hold one element each, and column 1
    // holds the text plus the link that names column 1.
    ASSERT_EQ(list->GetElementCount(0, 0), 1);
    ASSERT_EQ(list->GetElementCount(0, 1), 2);
    ASSERT_EQ(list->GetElementCount(0, 2), 1);
    auto* image = dynamic_cast<LCIMAGEELEMENT*>(list->GetElement(0, 0, 0));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->m_type, LCTYPE_IMAGE);
    EXPECT_EQ(image->m_image, 3);
    EXPECT_EQ(image->m_align, LCA_HCENTER | LCA_VCENTER);

    auto* text = dynamic_cast<LCTEXTELEMENT*>(list->GetElement(0, 1, 0));
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text->GetText(), "State");
    EXPECT_EQ(text->m_hMargin, 4);
    EXPECT_EQ(text->m_align, LCA_LEFTMARGIN | LCA_VCENTER);
    // The text element takes the list's text and highlighttext colours and the list's FONT. Its
    // bold="true" is checked as a weight of at least 700.
    EXPECT_EQ(text->m_textColor, RGB(0x34, 0x34, 0x34));
    EXPECT_EQ(text->m_highlightTextColor, RGB(0, 0, 0x80));
    EXPECT_STREQ(text->GetLogFont().lfFaceName, "Nanum Gothic");
    EXPECT_GE(text->GetLogFont().lfWeight, 700);
    EXPECT_EQ(list->GetElement(0, 1, 1)->m_type, LCTYPE_LINK);
    // The link is read through LCTEXTELEMENT, so its caption comes back from GetText just as the
    // text element's does.
    EXPECT_STREQ(static_cast<LCTEXTELEMENT*>(list->GetElement(0, 1, 1))->GetText(), "more");

    auto* button = dynamic_cast<LCBTNIMAGEELEMENT*>(list->GetElement(0, 2, 0));
    ASSERT_NE(button, nullptr);
    // Both the base and the current image index start at imageIndex 25. The size comes from cx and
    // cy, 40 by 18, whatever arguments GetSize is given.
    EXPECT_EQ(button->m_base, 25);
    EXPECT_EQ(button->m_current, 25);
    EXPECT_EQ(button->GetSize(nullptr, nullptr), (SIZE{40, 18}));
    EXPECT_EQ(button->m_hMargin, 2);
    EXPECT_EQ(button->m_vMargin, 1);
    EXPECT_EQ(button->m_align, LCA_RIGHTMARGIN | LCA_VCENTER);
    // Copies, not the template's own elements.
    ASSERT_EQ(list->InsertItem(1, 8), 1);
    EXPECT_NE(list->GetElement(1, 2, 0), button);
}

}  // namespace

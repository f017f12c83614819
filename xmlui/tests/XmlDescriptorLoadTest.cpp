// Window files: building the descriptor tree, full names and identifiers,
// each property element, and the files that must stop loading.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <typeinfo>

#include "xmlui/XmlComboBoxControl.h"
#include "xmlui/XmlDescriptor.h"
#include "xmlui/XmlIDGenerator.h"
#include "xmlui/XmlListControl.h"
#include "xmlui/tests/XmlUIFixture.h"

namespace {

using DescriptorLoad = XmlUIFixture;

// Wraps a body in the GUI_INFO root element so each test can write just its containers and
// controls; the last tests load the root in other forms directly.
std::string Gui(const std::string& body) { return "<GUI_INFO>" + body + "</GUI_INFO>"; }

// Gives the property block of a descriptor by dereferencing both the descriptor and the result of
// GetProperty, so the descriptor must exist: a lookup that fails would crash here rather than fail
// the test.
const XmlDescriptorProperty& Property(const XmlUISystem::DescriptorPtr& descriptor) {
    return *descriptor->GetProperty();
}

// The second btnOK sits one level deeper, so the two share a short name but not a full name;
// registration and identifiers must follow the dotted path, not the name attribute alone.
TEST_F(DescriptorLoad, NestedElementsAreRegisteredByFullDottedNameWithTheirIdentifiers) {
    ASSERT_EQ(Load(Gui(R"(
        <CONTAINER name="MakeRoom" type="CTRL_TYPE_DIALOG">
            <CONTROL name="cboUserCount" type="CTRL_TYPE_COMBOBOX"/>
            <CONTROL name="btnOK" type="CTRL_TYPE_BUTTON"/>
            <CONTAINER name="wndInner" type="CTRL_TYPE_NORMAL">
                <CONTROL name="btnOK" type="CTRL_TYPE_BUTTON"/>
            </CONTAINER>
        </CONTAINER>
        <CONTAINER name="Other" type="CTRL_TYPE_NORMAL"/>)")),
              1)
        << FirstReason();
    // Lookups take the full dotted name: each level's name joined by dots from the top container
    // down.
    XmlUISystem::DescriptorPtr dialog = Descriptor("MakeRoom");
    XmlUISystem::DescriptorPtr ok = Descriptor("MakeRoom.btnOK");
    XmlUISystem::DescriptorPtr inner = Descriptor("MakeRoom.wndInner");
    XmlUISystem::DescriptorPtr innerOk = Descriptor("MakeRoom.wndInner.btnOK");
    ASSERT_TRUE(dialog && ok && inner && innerOk);
    // Short or partial paths are never registered, so a nested control cannot be found by its own
    // name or by a suffix of its path.
    EXPECT_FALSE(Descriptor("btnOK"));
    EXPECT_FALSE(Descriptor("wndInner.btnOK"));
    // Six descriptors: MakeRoom, cboUserCount, btnOK, wndInner, wndInner.btnOK and Other, so every
    // CONTAINER and CONTROL at any depth counts once.
    EXPECT_EQ(XmlUISystem::GetInstance()->GetDescriptorCount(), 6);

    // Children in file order, each knowing its parent.
    ASSERT_EQ(dialog->GetChildren().size(), 3u);
    // Index 0 is the combo box because children are appended as their elements are met, not sorted
    // by name.
    EXPECT_EQ(dialog->GetChildren()[0]->GetFullName(), "MakeRoom.cboUserCount");
    // Pointer equality shows the child list holds the same registered object that the name lookup
    // returns, not a copy.
    EXPECT_TRUE(dialog->GetChildren()[1] == ok);
    EXPECT_TRUE(dialog->GetChildren()[2] == inner);
    // GetParent returns a raw pointer, so it is compared with Get() of the shared pointer.
    EXPECT_EQ(innerOk->GetParent(), inner.Get());
    // A top-level container has no parent even though it lies inside GUI_INFO; the root element is
    // not a descriptor.
    EXPECT_EQ(dialog->GetParent(), nullptr);
    // The property keeps the short name from the attribute, while GetFullName gives the dotted
    // path.
    EXPECT_EQ(Property(ok).m_name, "btnOK");

    // Identifiers are those of the full names, handed out in file order.
    XmlIDGenerator* ids = XmlIDGenerator::GetInstance();
    // The test expects the first identifier handed out after the fixture's reset to be 16385, so
    // MakeRoom, as the first descriptor in the file, gets the lowest number.
    EXPECT_EQ(Property(dialog).m_id, 16385u);
    // The identifier stored in the property must match the one the generator gives back for the
    // full name, so other code can look it up without the descriptor.
    EXPECT_EQ(Property(ok).m_id, ids->FindID("MakeRoom.btnOK"));
    EXPECT_NE(Property(ok).m_id, Property(innerOk).m_id);
    EXPECT_EQ(Property(innerOk).m_id, ids->FindID("MakeRoom.wndInner.btnOK"));
    // No identifier was ever made for the bare name, and FindID reports a missing name as 0.
    EXPECT_EQ(ids->FindID("btnOK"), 0u);
}

// The control type picks the concrete descriptor class, and each attribute is read only for the
// kind of descriptor it belongs to.
TEST_F(DescriptorLoad, TheTypeChoosesTheDescriptorClassAndTheOwnAttributesAreRead) {
    ASSERT_EQ(Load(Gui(R"(
        <CONTAINER name="Dlg" type="CTRL_TYPE_DIALOG" style="WS_POPUP | WS_CAPTION" exstyle="WS_EX_TOPMOST"
                   align="HALIGN_CENTER|VALIGN_CENTER" caption="IDS_INFO_CAPTION" tooltip="tip" hit="true"
                   customwnd="ContainerMakeRoomBox" resid="0x66" modal="true" sound="ignored">
            <CONTROL name="cbo" type=" CTRL_TYPE_COMBOBOX " sound="click" hit="true"/>
            <CONTROL name="lst" type="CTRL_TYPE_LISTVIEW"/>
        </CONTAINER>)")),
              1)
        << FirstReason();
    // The values below assume the loader trims spaces around names and around the | separators in
    // flag lists, and reads hexadecimal numbers such as resid="0x66".
    const XmlDescriptorProperty& dialog = Property(Descriptor("Dlg"));
    EXPECT_TRUE(dialog.m_isContainer);
    // The control type is stored as a number taken from the name in the type attribute.
    EXPECT_EQ(dialog.m_controlType, 2u);
    // WS_POPUP and WS_CAPTION are the standard Win32 style bits, combined by OR.
    EXPECT_EQ(dialog.m_style, 0x80000000u | 0x00C00000u);
    // WS_EX_TOPMOST is the standard Win32 extended style bit 0x8.
    EXPECT_EQ(dialog.m_exStyle, 0x8u);
    EXPECT_EQ(dialog.m_align, 2u | 16u);
    EXPECT_EQ(dialog.m_caption, "IDS_INFO_CAPTION");
    EXPECT_EQ(dialog.m_toolTip, "tip");
    EXPECT_EQ(dialog.m_customWnd, "ContainerMakeRoomBox");
    // Boolean attributes such as hit and modal are stored as 1 or 0, not as bool.
    EXPECT_EQ(dialog.m_hit, 1);
    EXPECT_EQ(dialog.m_resId, 0x66);
    EXPECT_EQ(dialog.m_modal, 1);
    EXPECT_TRUE(dialog.m_sound.IsEmpty());  // "sound" belongs to controls

    XmlUISystem::DescriptorPtr combo = Descriptor("Dlg.cbo");
    // typeid on the dereferenced pointer gives the dynamic type, so this checks that the combo box
    // type built the combo-box subclass; the spaces around its type name were trimmed.
    EXPECT_EQ(typeid(*combo), typeid(XmlComboBoxControl));
    EXPECT_EQ(typeid(*Descriptor("Dlg.lst")), typeid(XmlListControl));
    EXPECT_FALSE(Property(combo).m_isContainer);
    EXPECT_EQ(Property(combo).m_controlType, 5u);
    EXPECT_EQ(Property(combo).m_sound, "click");
    // The control gave hit="true", but only containers read hit, so the field keeps its default of
    // 0.
    EXPECT_EQ(Property(combo).m_hit, 0);  // "hit" belongs to containers
}

// cx and cy are a width and a height, so right = x + cx and bottom = y + cy; a trailing # on each
// value sets one anchor flag.
TEST_F(DescriptorLoad, CoordReadsTheRectangleAndTheHashAnchors) {
    struct Case {
        const char* coord;
        // Rectangle in left, top, right, bottom order, as RECT stores it.
        RECT rect;
        // One flag per coordinate, in the order x, y, cx, cy; each is set by that value's trailing
        // #.
        BOOL fromRight, fromBottom, rightFromRight, bottomFromBottom;
    } cases[] = {
        {R"(x="10" y="20" cx="100" cy="40")", {10, 20, 110, 60}, 0, 0, 0, 0},
        {R"(x="10#" y="20" cx="100" cy="40")", {10, 20, 110, 60}, 1, 0, 0, 0},
        {R"(x="0" y="5#" cx="7#" cy="8#")", {0, 5, 7, 13}, 0, 1, 1, 1},
        {R"(x="#" cy="0x10")", {0, 0, 0, 16}, 1, 0, 0, 0},
        {R"()", {0, 0, 0, 0}, 0, 0, 0, 0},
    };
    // Each pass loads a new file with a control named c; the lookup after it must see the new
    // control, so a later load of the same name has to replace the earlier one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coord);
        // COORD is written as a property element directly inside the control, before any children.
        ASSERT_EQ(Load(Gui(std::string(R"(<CONTROL name="c" type="CTRL_TYPE_TEXT"><COORD )") + c.coord + "/></CONTROL>")),
                  1)
            << FirstReason();
        // Worked case: y="5#" with cy="8#" gives top 5 and bottom 5 + 8 = 13, and sets both bottom
        // flags.
        const XmlAnchoredRect& coord = Property(Descriptor("c")).m_coord;
        // A lone # reads as 0 with its anchor set, a missing attribute reads as 0, and cy="0x10"
        // is read as hexadecimal, giving bottom 16.
        EXPECT_EQ(coord.m_rect, c.rect);
        EXPECT_EQ(coord.m_fromRight, c.fromRight);
        EXPECT_EQ(coord.m_fromBottom, c.fromBottom);
        EXPECT_EQ(coord.m_rightFromRight, c.rightFromRight);
        EXPECT_EQ(coord.m_bottomFromBottom, c.bottomFromBottom);
    }
}

// Two BG elements on one control: the second reads the plain attributes again from scratch, but
// buffer offsets and colour change only when an element gives them.
TEST_F(DescriptorLoad, BackgroundKeepsBufferOffsetsAndColourUnlessGiven) {
    ASSERT_EQ(Load(Gui(R"(
        <CONTROL name="a" type="CTRL_TYPE_PICTURE">
            <BG image="back.bmp" frame="true" icon="app.ico" region="1" bkmode="TRANSPARENT | ALPHABLEND"
                buffer="#PARENT" alphablend="200" bufferx="3" buffery="4" color="#102030"/>
            <BG image="second.bmp"/>
        </CONTROL>
        <CONTROL name="b" type="CTRL_TYPE_PICTURE"><BG image="x.bmp"/></CONTROL>)")),
              1)
        << FirstReason();
    // Control a shows the carry-over rules and b shows the defaults; c, loaded alone further down,
    // shows every plain attribute being read.
    const XmlDescriptorProperty& a = Property(Descriptor("a"));
    // image, icon, frame and the other plain fields come from the last BG only; the second BG gave
    // none but image, so icon and frame fall back to empty and 0.
    EXPECT_EQ(a.m_bgImage, "second.bmp");  // a later BG reads every plain attribute again
    EXPECT_TRUE(a.m_icon.IsEmpty());
    EXPECT_EQ(a.m_bgFrame, 0);
    EXPECT_EQ(a.m_bufferX, 3);  // ... but keeps what it does not give
    EXPECT_EQ(a.m_bufferY, 4);
    // color="#102030" is stored as a Win32 COLORREF, with red in the low byte: 0x10, 0x20, 0x30
    // become 0x302010.
    EXPECT_EQ(a.m_bgColor, 0x302010u);
    const XmlDescriptorProperty& b = Property(Descriptor("b"));
    // Without a color attribute the field keeps the NoColor value and never becomes black by
    // default.
    EXPECT_EQ(b.m_bgColor, XmlDescriptorProperty::NoColor);
    EXPECT_EQ(b.m_bufferX, 0);

    // This load has a single BG, so nothing is reset, and every plain attribute can be checked as
    // written.
    ASSERT_EQ(Load(Gui(R"(<CONTROL name="c" type="CTRL_TYPE_PICTURE">
        <BG image="back.bmp" frame="true" icon="app.ico" region="1" bkmode="TRANSPARENT | ALPHABLEND"
            buffer="#SELF" alphablend="200"/></CONTROL>)")),
              1);
    const XmlDescriptorProperty& c = Property(Descriptor("c"));
    EXPECT_EQ(c.m_bgImage, "back.bmp");
    EXPECT_EQ(c.m_bgFrame, 1);
    EXPECT_EQ(c.m_icon, "app.ico");
    EXPECT_EQ(c.m_bgRegion, 1);
    // The two bkmode flags are combined by OR, like the style flags above.
    EXPECT_EQ(c.m_bkMode, 1u | 4u);
    // The buffer value is stored as the text written, here #SELF, and is not checked against a
    // list of allowed names.
    EXPECT_EQ(c.m_buffer, "#SELF");
    EXPECT_EQ(c.m_alphaBlend, 200);
}

// The test's numbers fit a point size converted to pixels at 96 per inch and negated: 9 pt becomes
// 9 × 96 / 72 = 12, so the height is -12; 10 pt gives 13.33, rounded to 13; 11 pt gives 14.67,
// rounded to 15.
TEST_F(DescriptorLoad, FontTakesTheConfiguredDefaultsAndPointsBecomeNegativePixelHeights) {
    // SetDefaultFont configures the face and size that every attribute missing from FONT falls
    // back to, and that a control with no FONT at all uses.
    SetDefaultFont("Gulim", "9");
    struct Case {
        const char* font;  // attributes of FONT, or null for no FONT element
        LONG height;
        const char* face;
        LONG weight;
        // Expected LOGFONT byte fields, compared as numbers: nonzero means the flag is set, and
        // quality is the Win32 quality value.
        BYTE italic, underline, strikeout, quality;
    } cases[] = {
        {nullptr, -12, "Gulim", 400, 0, 0, 0, 0},
        {"", -12, "Gulim", 400, 0, 0, 0, 0},
        {R"(size="10" name="Dotum")", -13, "Dotum", 400, 0, 0, 0, 0},
        {R"(size="11")", -15, "Gulim", 400, 0, 0, 0, 0},
        {R"(size="0")", 0, "Gulim", 400, 0, 0, 0, 0},
        {R"(size="-9")", 12, "Gulim", 400, 0, 0, 0, 0},
        {R"(bold="true" italic="1" underline="TRUE" strikeout="2" quality="ANTIALIASED_QUALITY")", -12, "Gulim", 700,
         1, 1, 1, 4},
        {R"(bold="false" quality="5")", -12, "Gulim", 400, 0, 0, 0, 5},
        {R"(size="2147483647")", -2147483647, "Gulim", 400, 0, 0, 0, 0},
    };
    // A size of 0 stays 0 and a negative size comes back positive, so the conversion also negates
    // its sign; the largest LONG is expected to come back only negated, not scaled.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font ? c.font : "(no FONT)");
        // A null case leaves out FONT altogether, while an empty string writes a FONT with no
        // attributes; both must give the same defaults.
        std::string font = c.font ? std::string("<FONT ") + c.font + "/>" : "";
        // Each case loads a new file with a control named t, replacing the one from the previous
        // case.
        ASSERT_EQ(Load(Gui(R"(<CONTROL name="t" type="CTRL_TYPE_TEXT">)" + font + "</CONTROL>")), 1) << FirstReason();
        const LOGFONT& lf = Property(Descriptor("t")).m_logFont;
        EXPECT_EQ(lf.lfHeight, c.height);
        EXPECT_STREQ(lf.lfFaceName, c.face);
        EXPECT_EQ(lf.lfWeight, c.weight);
        // italic="1", underline="TRUE" and strikeout="2" are all expected to store 1, so any of
        // these spellings counts as true.
        EXPECT_EQ(lf.lfItalic, c.italic);
        EXPECT_EQ(lf.lfUnderline, c.underline);
        EXPECT_EQ(lf.lfStrikeOut, c.strikeout);
        // ANTIALIASED_QUALITY is the Win32 value 4; a plain number such as quality="5" is stored
        // unchanged.
        EXPECT_EQ(lf.lfQuality, c.quality);
        // The remaining LOGFONT fields take the same fixed values in every case, whatever FONT
        // gives.
        EXPECT_EQ(lf.lfCharSet, 1);
        EXPECT_EQ(lf.lfPitchAndFamily, 2);
        EXPECT_EQ(lf.lfWidth, 0);
        EXPECT_EQ(lf.lfEscapement, 0);
        EXPECT_EQ(lf.lfOutPrecision, 0);
    }
}

// LOGFONT's face name holds 32 chars including the terminator, so 31 bytes of name fit, and a cut
// must never keep half of a two-byte character.
TEST_F(DescriptorLoad, ALongFaceNameIsCutBeforeADoubleByteCharacterThatWouldNotFit) {
    // 30 ASCII letters and then two Hangul syllables (two bytes each): only
    // 31 bytes fit, so the first syllable would be split and is left out.
    std::string face = std::string(30, 'F') + "\xB1\xBC\xB8\xB2";
    // With 30 single-byte letters the first two-byte character would need bytes 31 and 32, one
    // past the limit, so the name stops after the letters.
    SetDefaultFont(face.c_str(), "9");
    ASSERT_EQ(Load(Gui(R"(<CONTROL name="t" type="CTRL_TYPE_TEXT"/>)")), 1) << FirstReason();
    EXPECT_EQ(std::string(Property(Descriptor("t")).m_logFont.lfFaceName), std::string(30, 'F'));

    // With 29 letters the first two-byte character fills bytes 30 and 31 and is kept whole; the
    // second is left out.
    SetDefaultFont((std::string(29, 'F') + "\xB1\xBC\xB8\xB2").c_str(), "9");
    ASSERT_EQ(Load(Gui(R"(<CONTROL name="t" type="CTRL_TYPE_TEXT"/>)")), 1);
    EXPECT_EQ(std::string(Property(Descriptor("t")).m_logFont.lfFaceName), std::string(29, 'F') + "\xB1\xBC");
}

// Each role is set only by its own attribute: a later COLORS element adds roles without clearing
// those set before, and a value that is not a colour leaves its role unset.
TEST_F(DescriptorLoad, ColorsSetOnlyTheRolesTheElementGives) {
    ASSERT_EQ(Load(Gui(R"(<CONTROL name="t" type="CTRL_TYPE_LINK">
        <COLORS text="#FF0000" hover="blue" track="nonsense"/><COLORS face3d="white"/></CONTROL>)")),
              1)
        << FirstReason();
    const XmlColorRoles& colors = Property(Descriptor("t")).m_colors;
    // #FF0000 is written red-first but stored as a COLORREF, so red lands in the low byte as
    // 0x0000FF.
    EXPECT_EQ(colors.Get(XmlColorRoles::Text), 0x0000FFu);
    // Named colours are read too; blue is stored as the COLORREF 0xFF0000.
    EXPECT_EQ(colors.Get(XmlColorRoles::Hover), 0xFF0000u);
    EXPECT_EQ(colors.Get(XmlColorRoles::Face3d), 0xFFFFFFu);
    EXPECT_FALSE(colors.IsSet(XmlColorRoles::Track));  // not a colour
    EXPECT_FALSE(colors.IsSet(XmlColorRoles::Menu));
    // Role names are lowercase and come from a table indexed by role.
    EXPECT_STREQ(XmlColorRoles::GetRoleName(XmlColorRoles::DkShadow3d), "dkshadow3d");
    // RoleCount is one past the last role, and asking for its name gives null rather than reading
    // past the table.
    EXPECT_EQ(XmlColorRoles::GetRoleName(XmlColorRoles::RoleCount), nullptr);
}

// A command with no action falls back to its container's customwnd, and if neither gives one, the
// command is dropped.
TEST_F(DescriptorLoad, CommandsDefaultToTheCustomWindowAndAreSkippedWithoutAnyElement) {
    ASSERT_EQ(Load(Gui(R"(
        <CONTAINER name="Dlg" type="CTRL_TYPE_DIALOG" customwnd="ContainerMakeRoomBox">
            <COMMAND msg="WM_COMMAND" notify="BN_CLICKED" name="btnOK" method="OnMakeRoom"/>
            <COMMAND msg="WM_COMMAND" notify="CBN_SELCHANGE" name="cbo" module="lobby" action="ContainerOther"
                     method="OnSel"/>
            <COMMAND msg="WM_TIMER" method="OnTimer"/>
        </CONTAINER>
        <CONTAINER name="Plain" type="CTRL_TYPE_NORMAL">
            <COMMAND msg="WM_COMMAND" notify="BN_CLICKED" name="btn" method="OnClick"/>
            <COMMAND msg="WM_COMMAND" notify="BN_CLICKED" name="btn" action="" method="OnClick"/>
            <COMMAND msg="WM_CLOSE" action="ContainerClose" method="OnClose"/>
        </CONTAINER>)")),
              1)
        << FirstReason();
    // Commands stay in file order, and notification names become their Win32 values: BN_CLICKED is
    // 0 and CBN_SELCHANGE is 1.
    const std::vector<XmlCommand>& dialog = Property(Descriptor("Dlg")).m_commands;
    ASSERT_EQ(dialog.size(), 3u);
    // WM_COMMAND is 0x0111, the standard Win32 message number.
    EXPECT_EQ(dialog[0].msg, 0x0111u);
    EXPECT_EQ(dialog[0].notify, 0u);
    EXPECT_EQ(dialog[0].name, "btnOK");
    // This command gave no action, so it takes the container's customwnd.
    EXPECT_EQ(dialog[0].action, "ContainerMakeRoomBox");
    EXPECT_EQ(dialog[0].method, "OnMakeRoom");
    EXPECT_TRUE(dialog[0].module.IsEmpty());
    EXPECT_EQ(dialog[1].notify, 1u);
    // module is read only when given; the first command left it out and keeps it empty.
    EXPECT_EQ(dialog[1].module, "lobby");
    EXPECT_EQ(dialog[1].action, "ContainerOther");
    // WM_TIMER is 0x0113; a command without a notify or a name attribute keeps them empty and is
    // still kept.
    EXPECT_EQ(dialog[2].msg, 0x0113u);
    EXPECT_TRUE(dialog[2].name.IsEmpty());

    const std::vector<XmlCommand>& plain = Property(Descriptor("Plain")).m_commands;
    // Plain has no customwnd: the command without action and the one with action="" both have no
    // target and are dropped, which shows an empty action counts as none.
    ASSERT_EQ(plain.size(), 1u);  // the two without an element to call are left out
    EXPECT_EQ(plain[0].action, "ContainerClose");
    // WM_CLOSE is 0x0010; this command names its own action, so it stays.
    EXPECT_EQ(plain[0].msg, 0x0010u);
}

// TITLE, COORDCAPTION and RESIZE are property elements read only for containers.
TEST_F(DescriptorLoad, ContainersReadTitleCaptionBarAndResizeGrip) {
    ASSERT_EQ(Load(Gui(R"(
        <CONTAINER name="Main" type="CTRL_TYPE_NORMAL">
            <TITLE text="IDS_INFO_CAPTION" icon="title.ico" x="8" y="5"/>
            <COORDCAPTION x="0" y="0" cx="20#" cy="24"/>
            <RESIZE x="16#" y="16#" cx="16" cy="16" mode="RESIZE_TYPE_RIGHT|RESIZE_TYPE_BOTTOM" image="grip.bmp"/>
        </CONTAINER>)")),
              1)
        << FirstReason();
    // TITLE's x and y are stored as a POINT; no width or height is read.
    const XmlDescriptorProperty& main = Property(Descriptor("Main"));
    EXPECT_EQ(main.m_titleText, "IDS_INFO_CAPTION");
    EXPECT_EQ(main.m_titleIcon, "title.ico");
    EXPECT_EQ(main.m_titlePosition, (POINT{8, 5}));
    // A trailing # in COORDCAPTION is dropped, not turned into an anchor: cx="20#" gives right 0 +
    // 20.
    EXPECT_EQ(main.m_captionRect, (RECT{0, 0, 20, 24}));  // the caption bar has no anchors
    // RESIZE is read like COORD, so x="16#" and y="16#" both set their anchors, and right = 16 +
    // 16 = 32.
    EXPECT_EQ(main.m_resize.m_rect, (RECT{16, 16, 32, 32}));
    EXPECT_TRUE(main.m_resize.m_fromRight && main.m_resize.m_fromBottom);
    EXPECT_FALSE(main.m_resize.m_rightFromRight || main.m_resize.m_bottomFromBottom);
    // The two mode flags are combined by OR.
    EXPECT_EQ(main.m_resizeMode, 4u | 8u);
    EXPECT_EQ(main.m_resizeImage, "grip.bmp");
}

// Element names a control type accepts are matched regardless of case, while the element is stored
// with its name and attributes exactly as written.
TEST_F(DescriptorLoad, ControlTypeElementsAreKeptAsWrittenForTheirTypeOnly) {
    ASSERT_EQ(Load(Gui(R"(
        <CONTROL name="lst" type="CTRL_TYPE_LISTVIEW">
            <ELEMENT type="LCTYPE_TEXT" align="LCA_LEFTMARGIN | LCA_VCENTER" hmargin="4"/>
            <element type="LCTYPE_IMAGE" imageIndex="3"/>
            <SCROLL type="SBS_VERT" image="scroll.bmp"/>
        </CONTROL>
        <CONTROL name="cbo" type="CTRL_TYPE_COMBOBOX">
            <ITEM text="5" data="5"/><ITEM text="4" data="4"/><IME code="IME_CMODE_HANGUL"/>
        </CONTROL>)")),
              1)
        << FirstReason();
    const XmlDescriptorProperty& list = Property(Descriptor("lst"));
    // All three kept elements are stored in file order, each with its own name spelling.
    ASSERT_EQ(list.m_elements.size(), 3u);
    EXPECT_EQ(list.m_elements[0].GetName(), "ELEMENT");
    EXPECT_STREQ(list.m_elements[0].GetAttribute("align"), "LCA_LEFTMARGIN | LCA_VCENTER");
    EXPECT_STREQ(list.m_elements[0].GetAttribute("hmargin"), "4");
    // Attribute lookup inside a kept element is case-sensitive, unlike the element names.
    EXPECT_EQ(list.m_elements[0].GetAttribute("Align"), nullptr);  // attribute names are exact
    EXPECT_EQ(list.m_elements[1].GetName(), "element");
    // Attributes are kept in file order as name and value pairs, so index 1 is the second
    // attribute written.
    ASSERT_EQ(list.m_elements[1].GetAttributes().size(), 2u);
    EXPECT_EQ(list.m_elements[1].GetAttributes()[1].first, "imageIndex");
    // FindElement matches the name regardless of case and returns a pointer into m_elements, so
    // the pointer is valid only while the vector is unchanged.
    EXPECT_EQ(list.FindElement("scroll"), &list.m_elements[2]);
    // The list type does not accept ITEM, so no such element can be stored on it.
    EXPECT_EQ(list.FindElement("ITEM"), nullptr);
    const XmlDescriptorProperty& combo = Property(Descriptor("cbo"));
    ASSERT_EQ(combo.m_elements.size(), 3u);
    EXPECT_STREQ(combo.m_elements[1].GetAttribute("data"), "4");

    // The same elements under a type that has none of them stop the file.
    struct Case {
        // Body of a file that must fail to load.
        const char* body;
        // Name of the element expected to stop the load.
        const char* element;
        // Exact reason the fixture is expected to report for it.
        const char* reason;
    } cases[] = {
        {R"(<CONTROL name="btn" type="CTRL_TYPE_BUTTON"><ELEMENT type="LCTYPE_TEXT"/></CONTROL>)", "ELEMENT",
         "not a property element of this control type"},
        {R"(<CONTROL name="lst" type="CTRL_TYPE_LISTVIEW"><ITEM text="a"/></CONTROL>)", "ITEM",
         "not a property element of this control type"},
        {R"(<CONTROL name="btn" type="CTRL_TYPE_BUTTON"><TITLE text="t"/></CONTROL>)", "TITLE",
         "TITLE, COORDCAPTION and RESIZE describe a CONTAINER only"},
        {R"(<CONTAINER name="w" type="CTRL_TYPE_NORMAL"><UNKNOWN/></CONTAINER>)", "UNKNOWN",
         "not a property element of this control type"},
    };
    // Each failing load returns 0, and the fixture records the first element that stopped it and
    // why.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Load returns 0 when the file stops, and 1 in every successful test above.
        EXPECT_EQ(Load(Gui(c.body)), 0);
        EXPECT_EQ(FirstElement(), c.element);
        EXPECT_EQ(FirstReason(), c.reason);
    }
}

// Descriptors loaded before the bad element stay registered, while the bad one, its later siblings
// and any later top-level containers are never created.
TEST_F(DescriptorLoad, AnUnknownControlTypeStopsTheFileAtThatElement) {
    EXPECT_EQ(Load(Gui(R"(
        <CONTAINER name="Win" type="CTRL_TYPE_NORMAL">
            <CONTROL name="before" type="CTRL_TYPE_BUTTON"/>
            <CONTROL name="odd" type="CTRL_TYPE_SPINNER"/>
            <CONTROL name="after" type="CTRL_TYPE_BUTTON"/>
        </CONTAINER>
        <CONTAINER name="Later" type="CTRL_TYPE_NORMAL"/>)")),
              0);
    EXPECT_EQ(FirstElement(), "CONTROL");
    // Only part of the reason is checked, so its exact wording may change.
    EXPECT_NE(FirstReason().find("control type"), std::string::npos) << FirstReason();
    EXPECT_TRUE(Descriptor("Win.before"));  // loaded before the failure: stays
    EXPECT_FALSE(Descriptor("Win.odd"));
    EXPECT_FALSE(Descriptor("Win.after"));
    EXPECT_FALSE(Descriptor("Later"));
    // The container keeps only the child added before the failure.
    EXPECT_EQ(Descriptor("Win")->GetChildren().size(), 1u);

    // A missing type, an empty one, a lowercase name and a bare number are all rejected, so type
    // names are matched exactly after trimming.
    for (const char* type : {R"(type="")", "", R"(type="ctrl_type_button")", R"(type="10")"}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(Load(Gui(std::string(R"(<CONTROL name="x" )") + type + "/>")), 0);
    }
}

// A missing or empty name stops the load, since a full name cannot be built without one.
TEST_F(DescriptorLoad, ADescriptorWithoutANameStopsTheFile) {
    EXPECT_EQ(Load(Gui(R"(<CONTAINER name="Win" type="CTRL_TYPE_NORMAL"><CONTROL type="CTRL_TYPE_BUTTON"/></CONTAINER>)")),
              0);
    EXPECT_EQ(FirstReason(), "CONTAINER or CONTROL without the required attribute \"name\"");
    // The nameless control is never added, so its parent keeps no children.
    EXPECT_EQ(Descriptor("Win")->GetChildren().size(), 0u);
    EXPECT_EQ(Load(Gui(R"(<CONTAINER name="" type="CTRL_TYPE_NORMAL"/>)")), 0);
}

// A descriptor's property elements must all come before its first child CONTAINER or CONTROL; a
// child's own property elements belong to that child.
TEST_F(DescriptorLoad, PropertyElementsMustComeBeforeTheChildrenOfTheirDescriptor) {
    // Before the children: taken.
    ASSERT_EQ(Load(Gui(R"(
        <CONTAINER name="Ok" type="CTRL_TYPE_NORMAL">
            <COORD x="1" y="2" cx="3" cy="4"/>
            <BG image="a.bmp"/>
            <CONTAINER name="Child" type="CTRL_TYPE_NORMAL"><COORD x="5" y="6" cx="7" cy="8"/></CONTAINER>
            <CONTROL name="btn" type="CTRL_TYPE_BUTTON"><COORD x="9" y="9" cx="9" cy="9"/></CONTROL>
        </CONTAINER>)")),
              1)
        << FirstReason();
    // COORD x="1" y="2" cx="3" cy="4" gives right 1 + 3 = 4 and bottom 2 + 4 = 6.
    EXPECT_EQ(Property(Descriptor("Ok")).m_coord.m_rect, (RECT{1, 2, 4, 6}));
    // The child's own COORD is applied to the child and does not reach its parent.
    EXPECT_EQ(Property(Descriptor("Ok.Child")).m_coord.m_rect, (RECT{5, 6, 12, 14}));

    // After a child container or control: the parent's section has closed
    // and the element is nobody's.
    for (const char* child : {R"(<CONTAINER name="Child" type="CTRL_TYPE_NORMAL"/>)",
                              R"(<CONTAINER name="Child" type="CTRL_TYPE_NORMAL"><BG image="c.bmp"/></CONTAINER>)",
                              R"(<CONTROL name="btn" type="CTRL_TYPE_BUTTON"/>)",
                              R"(<CONTROL name="btn" type="CTRL_TYPE_BUTTON"><BG image="c.bmp"/></CONTROL>)"}) {
        // Every variant puts the late BG after a child, whether that child is a container or a
        // control, and whether or not it has its own BG.
        SCOPED_TRACE(child);
        // COORD x="1" comes before the child, so it is accepted; only the BG after the child stops
        // the file.
        EXPECT_EQ(Load(Gui(std::string(R"(<CONTAINER name="Late" type="CTRL_TYPE_NORMAL"><COORD x="1"/>)") + child +
                           R"(<BG image="late.bmp"/></CONTAINER>)")),
                  0);
        EXPECT_EQ(FirstElement(), "BG");
        EXPECT_NE(FirstReason().find("before the children"), std::string::npos) << FirstReason();
        // The late BG is not applied to the parent either.
        EXPECT_TRUE(Property(Descriptor("Late")).m_bgImage.IsEmpty());
        // Nor did it go to the child, which lies one level deeper.
        EXPECT_NE(Property(Descriptor("Late.Child") ? Descriptor("Late.Child") : Descriptor("Late.btn")).m_bgImage,
                  "late.bmp");
    }
}

// A refused element is checked against the descriptor it lies in, never against an earlier sibling
// at the same depth.
TEST_F(DescriptorLoad, AnElementAContainerRefusesNeverLandsOnAnEarlierSiblingControl) {
    // "ELEMENT" lies at the depth of the list's own property elements, but
    // inside the container, which has no such element.
    EXPECT_EQ(Load(Gui(R"(
        <CONTAINER name="Win" type="CTRL_TYPE_NORMAL">
            <CONTROL name="lst" type="CTRL_TYPE_LISTVIEW"/>
            <CONTAINER name="Inner" type="CTRL_TYPE_NORMAL"><ELEMENT type="LCTYPE_TEXT"/></CONTAINER>
        </CONTAINER>)")),
              0);
    // The load stops at ELEMENT, inside the container that does not accept it.
    EXPECT_EQ(FirstElement(), "ELEMENT");
    // The list control met earlier keeps no elements: the refused one did not reach it.
    EXPECT_TRUE(Property(Descriptor("Win.lst")).m_elements.empty());
}

// CONTAINER and CONTROL may appear only as children of a descriptor or of the root, never inside a
// property element such as COORD.
TEST_F(DescriptorLoad, ADescriptorInsideAPropertyElementStopsTheFile) {
    EXPECT_EQ(Load(Gui(R"(<CONTAINER name="Win" type="CTRL_TYPE_NORMAL">
        <COORD x="1"><CONTROL name="lost" type="CTRL_TYPE_BUTTON"/></COORD></CONTAINER>)")),
              0);
    // The exact reason is checked, and neither of the full names the control could have been given
    // gets registered.
    EXPECT_EQ(FirstReason(), "a CONTAINER or CONTROL lies inside a property element");
    EXPECT_FALSE(Descriptor("lost"));
    EXPECT_FALSE(Descriptor("Win.lost"));
}

// The root name is matched regardless of case, and a GUI_INFO section nested in another root
// element is loaded too, with the other root's elements left alone.
TEST_F(DescriptorLoad, WindowSectionsNestInOtherFilesAndTheRootNameIgnoresCase) {
    // A lowercase root loads the same as the uppercase one.
    ASSERT_EQ(Load(R"(<gui_info><CONTROL name="a" type="CTRL_TYPE_TEXT"/></gui_info>)"), 1) << FirstReason();
    EXPECT_TRUE(Descriptor("a"));
    ASSERT_EQ(Load(R"(<CONFIG_INFO><CONFIG name="X" value="1"/>
        <GUI_INFO><CONTAINER name="Nested" type="CTRL_TYPE_NORMAL"><CONTROL name="c" type="CTRL_TYPE_TEXT"/>
        </CONTAINER></GUI_INFO></CONFIG_INFO>)"),
              1)
        << FirstReason();
    ASSERT_TRUE(Descriptor("Nested.c"));
    // Parent links are built the same inside a nested section.
    EXPECT_EQ(Descriptor("Nested.c")->GetParent(), Descriptor("Nested").Get());
}

// Loading a descriptor with a full name already registered replaces the old one, and the earlier
// descriptor's children are not carried over.
TEST_F(DescriptorLoad, ALaterDescriptorOfTheSameNameReplacesTheEarlierOne) {
    ASSERT_EQ(Load(Gui(R"(<CONTAINER name="Top" type="CTRL_TYPE_NORMAL" caption="first">
        <CONTROL name="a" type="CTRL_TYPE_TEXT"/><CONTROL name="b" type="CTRL_TYPE_TEXT"/></CONTAINER>)")),
              1);
    // Keeps a reference to the first b, so the object is still alive after its parent is replaced.
    XmlUISystem::DescriptorPtr firstB = Descriptor("Top.b");
    // The full name keeps its identifier across loads, so a later descriptor with the same name
    // gets the same number.
    UINT firstId = Property(Descriptor("Top")).m_id;
    ASSERT_EQ(Load(Gui(R"(<CONTAINER name="Top" type="CTRL_TYPE_DIALOG" caption="second">
        <CONTROL name="a" type="CTRL_TYPE_TEXT"/></CONTAINER>)")),
              1);
    EXPECT_EQ(Property(Descriptor("Top")).m_caption, "second");
    EXPECT_EQ(Property(Descriptor("Top")).m_id, firstId);  // the same full name, the same identifier
    // The new Top lists only the child given in the second file.
    EXPECT_EQ(Descriptor("Top")->GetChildren().size(), 1u);
    // The first Top is gone; its child b, still registered, no longer
    // points at it.
    EXPECT_TRUE(Descriptor("Top.b") == firstB);
    // The first b's parent link has been cleared, so it does not point at a parent that has been
    // replaced.
    EXPECT_EQ(firstB->GetParent(), nullptr);
    // The full name was fixed when b was loaded and does not change when its parent goes away.
    EXPECT_EQ(firstB->GetFullName(), "Top.b");
}

}  // namespace

// Menu files: the menu trees, their names and command identifiers, the
// menu's colours and image list, and the files that must stop loading.
#include <gtest/gtest.h>

#include <string>

#include "xmlui/XmlIDGenerator.h"
#include "xmlui/XmlMenuContainer.h"
#include "xmlui/XmlMenuItemContainer.h"
#include "xmlui/XmlMenuPopupContainer.h"
#include "xmlui/XmlMenuSystem.h"
#include "xmlui/tests/XmlUIFixture.h"

namespace {

using MenuLoad = XmlUIFixture;

// Wraps the body in a MENU_INFO root so that each test can write only the menus.
std::string Menus(const std::string& body) { return "<MENU_INFO>" + body + "</MENU_INFO>"; }

// Returns an empty pointer when no menu of that name is registered.
XmlMenuSystem::MenuPtr Menu(const char* name) { return XmlMenuSystem::GetInstance()->GetMenu(name); }

// A dynamic_cast to a reference throws std::bad_cast on a mismatch, so any node that is not an
// XmlMenuItemContainer fails the test. It is also used on the File popup, which therefore must be
// one.
const XmlMenuItemContainer& AsItem(const CZelPtr<XmlMenuDescriptor>& node) {
    return dynamic_cast<const XmlMenuItemContainer&>(*node);
}

// Two menus. "Exit" appears both under File and under View.Sort, so the tests can show that full
// names, not bare names, tell items apart. COLORS and IMAGELIST come before the first POPUP.
const char* const kMainMenu = R"(
    <MENU name="Main" xpstyle="true">
        <COLORS menu="#F0F0F0" highlight="navy"/>
        <IMAGELIST image="menu_icons.bmp" maskcolor="magenta" cx="16" cy="15"/>
        <POPUP name="File" caption="File" flag="MF_DEFAULTITEM">
            <ITEM name="Open" caption="Open" iconindex="0"/>
            <ITEM flag="MF_SEPARATOR"/>
            <ITEM name="Exit" caption="Exit" flag="MF_GRAYED | MF_CHECKED" iconindex="0x2"/>
        </POPUP>
        <POPUP name="View" caption="View">
            <POPUP name="Sort" caption="Sort">
                <ITEM name="Exit" caption="same name, other popup" flag="MF_RADIOCHECK"/>
            </POPUP>
        </POPUP>
        <ITEM name="Help" caption="Help"/>
    </MENU>
    <MENU name="UserList"><ITEM name="Profile" caption="Profile"/></MENU>)";

TEST_F(MenuLoad, ItemsAreNamedAfterTheirMenuAndPopupsAndNumberedByThatName) {
    // On failure, the first diagnostic reason is printed.
    ASSERT_EQ(Load(Menus(kMainMenu)), 1) << FirstReason();
    XmlMenuSystem::MenuPtr main = Menu("Main");
    ASSERT_TRUE(main);
    EXPECT_EQ(XmlMenuSystem::GetInstance()->GetCount(), 2);
    // Main holds File, View and Help. The unnamed separator counts among File's three children.
    ASSERT_EQ(main->GetChildren().size(), 3u);
    CZelPtr<XmlMenuDescriptor> file = main->FindChild("File");
    ASSERT_TRUE(file);
    ASSERT_EQ(file->GetChildren().size(), 3u);
    CZelPtr<XmlMenuDescriptor> exit = file->FindChild("Exit");
    ASSERT_TRUE(exit);

    XmlIDGenerator* ids = XmlIDGenerator::GetInstance();
    EXPECT_EQ(exit->GetFullName(), "Main.File.Exit");
    EXPECT_NE(exit->GetID(), 0u);
    // The item's identifier is the one the generator registered under its full dotted name.
    EXPECT_EQ(exit->GetID(), ids->FindID("Main.File.Exit"));
    // Main gets the first identifier and File the next one, following the order of the file.
    EXPECT_EQ(main->GetID(), 16385u);  // identifiers in file order
    EXPECT_EQ(file->GetID(), 16386u);
    EXPECT_EQ(exit->GetParent(), file.Get());
    EXPECT_EQ(file->GetParent(), main.Get());

    CZelPtr<XmlMenuDescriptor> sortExit = main->FindChild("View")->FindChild("Sort")->FindChild("Exit");
    ASSERT_TRUE(sortExit);
    EXPECT_EQ(sortExit->GetFullName(), "Main.View.Sort.Exit");
    // Same bare name "Exit", but a different full name, so a different identifier.
    EXPECT_NE(sortExit->GetID(), exit->GetID());
    EXPECT_EQ(main->FindChild("Help")->GetFullName(), "Main.Help");
    EXPECT_EQ(Menu("UserList")->FindChild("Profile")->GetFullName(), "UserList.Profile");
    // Menu lookup is case-sensitive, and popups are not registered as menus.
    EXPECT_FALSE(Menu("main"));
    EXPECT_FALSE(Menu("File"));
}

TEST_F(MenuLoad, NodesCarryTheirKindsCaptionsFlagsAndIcons) {
    ASSERT_EQ(Load(Menus(kMainMenu)), 1) << FirstReason();
    const auto& main = dynamic_cast<const XmlMenuContainer&>(*Menu("Main"));
    EXPECT_EQ(main.GetKind(), XmlMenuDescriptor::Menu);
    EXPECT_EQ(main.m_xpStyle, 1);
    // Colours are stored by role. MenuText was not given, so it stays unset.
    EXPECT_EQ(main.m_colors.Get(XmlColorRoles::Menu), 0xF0F0F0u);
    // The stored value is in COLORREF order, 0x00BBGGRR, so navy (blue 128, no red or green) reads
    // as 0x800000.
    EXPECT_EQ(main.m_colors.Get(XmlColorRoles::Highlight), 0x800000u);
    EXPECT_FALSE(main.m_colors.IsSet(XmlColorRoles::MenuText));
    EXPECT_EQ(main.m_imageList, "menu_icons.bmp");
    EXPECT_EQ(main.m_imageMaskColor, 0xFF00FFu);
    EXPECT_EQ(main.m_imageCx, 16);
    EXPECT_EQ(main.m_imageCy, 15);

    CZelPtr<XmlMenuDescriptor> file = Menu("Main")->FindChild("File");
    EXPECT_EQ(file->GetKind(), XmlMenuDescriptor::Popup);
    EXPECT_NE(dynamic_cast<const XmlMenuPopupContainer*>(file.Get()), nullptr);
    EXPECT_EQ(AsItem(file).m_flags, 0x20000u);
    // A popup with no iconindex gets -1.
    EXPECT_EQ(AsItem(file).m_iconIndex, -1);

    const auto& open = AsItem(file->GetChildren()[0]);
    const auto& separator = AsItem(file->GetChildren()[1]);
    const auto& exit = AsItem(file->GetChildren()[2]);
    EXPECT_EQ(open.GetKind(), XmlMenuDescriptor::Item);
    EXPECT_EQ(open.m_caption, "Open");
    EXPECT_EQ(open.m_iconIndex, 0);
    EXPECT_EQ(exit.m_flags, 0x1u | 0x8u);
    // The iconindex "0x2" is read as hexadecimal, giving 2.
    EXPECT_EQ(exit.m_iconIndex, 2);
    // A separator without a name has no name and no identifier.
    EXPECT_EQ(separator.m_flags, 0x800u);
    EXPECT_TRUE(separator.GetFullName().IsEmpty());
    // The generator also holds nothing under the name with an empty last part.
    EXPECT_EQ(separator.GetID(), 0u);
    EXPECT_EQ(XmlIDGenerator::GetInstance()->FindID("Main.File."), 0u);
}

TEST_F(MenuLoad, ALaterMenuOfTheSameNameReplacesTheEarlierOne) {
    ASSERT_EQ(Load(Menus(R"(<MENU name="M"><ITEM name="A"/></MENU>)")), 1);
    XmlMenuSystem::MenuPtr first = Menu("M");
    UINT firstItemId = first->FindChild("A")->GetID();
    ASSERT_EQ(Load(Menus(R"(<MENU name="M"><ITEM name="B"/><ITEM name="A"/></MENU>)")), 1);
    // The replacement menu is a new object with new nodes.
    EXPECT_FALSE(Menu("M") == first);
    EXPECT_FALSE(Menu("M")->FindChild("A") == first->FindChild("A"));
    // Item A still keeps its identifier, because identifiers follow the full name "M.A".
    EXPECT_EQ(Menu("M")->FindChild("A")->GetID(), firstItemId);
    // Only the local pointer still holds the old menu, so the menu system no longer references it.
    EXPECT_EQ(first.GetRefCount(), 1);

    XmlMenuSystem* menus = XmlMenuSystem::GetInstance();
    // A null menu and a menu without a name are both refused with 0, and a null name finds
    // nothing.
    EXPECT_EQ(menus->AddMenu(XmlMenuSystem::MenuPtr()), 0);
    EXPECT_EQ(menus->AddMenu(XmlMenuSystem::MenuPtr(new XmlMenuContainer)), 0);  // no name
    EXPECT_FALSE(menus->GetMenu(nullptr));
}

TEST_F(MenuLoad, MalformedMenuFilesStopAtTheElementAtFault) {
    struct Case {
        const char* body;
        const char* element;
        const char* reason;
        const char* loaded;  // a full name that must have loaded before the fault, or null
    } cases[] = {
        {R"(<MENU xpstyle="1"/>)", "MENU", "MENU without the required attribute \"name\"", nullptr},
        {R"(<MENU name="M"><POPUP caption="x"/></MENU>)", "POPUP", "POPUP without the required attribute \"name\"",
         "M"},
        {R"(<ITEM name="Loose"/>)", "ITEM", "a POPUP or ITEM must lie directly inside a MENU or POPUP", nullptr},
        {R"(<MENU name="M"><ITEM name="A"><ITEM name="B"/></ITEM></MENU>)", "ITEM",
         "an ITEM holds no entries; use a POPUP", "M.A"},
        {R"(<MENU name="M"><POPUP name="P"><MENU name="Inner"/></POPUP></MENU>)", "MENU",
         "a MENU stands at the top of a menu file", "M.P"},
        {R"(<MENU name="M"><ITEM name="A"/><COLORS menu="red"/></MENU>)", "COLORS", nullptr, "M.A"},
        {R"(<MENU name="M"><POPUP name="P"><COLORS menu="red"/></POPUP></MENU>)", "COLORS",
         "a POPUP or ITEM has no property elements", "M.P"},
        {R"(<MENU name="M"><TITLE text="x"/></MENU>)", "TITLE", "not a property element of a MENU (COLORS, IMAGELIST)",
         "M"},
        {R"(<MENU name="M"><IMAGELIST image="i.bmp"><ITEM name="A"/></IMAGELIST></MENU>)", "ITEM",
         "a POPUP or ITEM must lie directly inside a MENU or POPUP", "M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // The script is reset and the diagnostics reattached, so that FirstElement and FirstReason
        // describe only this case.
        XmlScript::Release();
        XmlScript::GetInstance();
        XmlScriptSystem::GetInstance()->SetDiagnostics(&m_diagnostics);
        EXPECT_EQ(Load(Menus(c.body)), 0);
        EXPECT_EQ(FirstElement(), c.element);
        // The COLORS-after-ITEM case leaves its reason unchecked and checks only the element at
        // fault.
        if (c.reason != nullptr) {
            EXPECT_EQ(FirstReason(), c.reason);
        }
        // When given, a node read before the fault must still be registered, so loading stopped at
        // the fault and kept what came before it.
        if (c.loaded != nullptr) {
            EXPECT_NE(XmlIDGenerator::GetInstance()->FindID(c.loaded), 0u);
        }
    }
}

TEST_F(MenuLoad, MenuColoursAndImageListComeBeforeTheEntries) {
    // An IMAGELIST after an ITEM fails the file. Menu M is still registered, but without the image
    // list.
    ASSERT_EQ(Load(Menus(R"(<MENU name="M"><ITEM name="A"/><IMAGELIST image="late.bmp"/></MENU>)")), 0);
    EXPECT_NE(FirstReason().find("before the menu's first POPUP or ITEM"), std::string::npos) << FirstReason();
    EXPECT_TRUE(dynamic_cast<const XmlMenuContainer&>(*Menu("M")).m_imageList.IsEmpty());
}

TEST_F(MenuLoad, MenuSectionsNestInOtherFiles) {
    // A lower-case menu_info section inside a config file loads its menus too.
    ASSERT_EQ(Load(R"(<CONFIG_INFO><menu_info><MENU name="Ctx"><ITEM name="Copy"/></MENU></menu_info></CONFIG_INFO>)"),
              1)
        << FirstReason();
    ASSERT_TRUE(Menu("Ctx"));
    EXPECT_EQ(Menu("Ctx")->FindChild("Copy")->GetID(), XmlIDGenerator::GetInstance()->FindID("Ctx.Copy"));
}

}  // namespace

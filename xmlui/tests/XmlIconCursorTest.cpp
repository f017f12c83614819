// Icons and cursors of XML windows from their descriptors ("BG" "icon" and
// "cursor"), and the reasons a described window got no window.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/IconTable.h"
#include "platform/tests/IconFileBuilder.h"
#include "xmlui/XmlDialog.h"
#include "xmlui/XmlNormalWnd.h"
#include "xmlui/XmlScriptSystem.h"
#include "xmlui/tests/XmlWndFixture.h"

namespace {

using namespace icontest;

class XmlIconCursorTest : public XmlWndFixture {
protected:
    void SetUp() override {
        XmlWndFixture::SetUp();
        std::string pattern = testing::TempDir() + "tetrad-icon.XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern + "/";
        XmlScriptSystem::GetInstance()->Initialize(m_dir.c_str(), m_dir.c_str(), "none.xml");
        // An icon of both system sizes, red at 16 and green at 32, and a
        // cursor with its hot spot at (3, 5).
        Write(m_dir + "app.ico", File(1, {{16, 16, 32, Dib(Solid(16, 16, 0xFFFF0000u), 32)},
                                          {32, 32, 32, Png(Solid(32, 32, 0xFF00FF00u))}}));
        Write(m_dir + "hand.cur", File(2, {{32, 32, 0, Dib(Solid(32, 32, 0xFF000000u), 32), 3, 5}}));
        Write(m_dir + "flat.bmp", Bytes{'B', 'M', 0, 0});
        ASSERT_EQ(Load(R"(<IMAGE_INFO><IMAGE name="appicon" file="app.ico"/></IMAGE_INFO>)"), 1) << FirstReason();
    }
    void TearDown() override {
        XmlWndFixture::TearDown();
        std::filesystem::remove_all(m_dir);
    }

    // A dialog and a normal window whose "BG" has the attributes given.
    void LoadWindows(const std::string& bg) {
        LoadGui(R"(<CONTAINER name="Dlg" type="CTRL_TYPE_DIALOG" style="WS_POPUP">
                <COORD x="0" y="0" cx="200" cy="100"/><BG )" + bg + R"(/>
                <CONTROL name="btnOK" type="CTRL_TYPE_BUTTON" style="WS_CHILD | WS_VISIBLE">
                    <COORD x="10" y="10" cx="50" cy="20"/>
                </CONTROL>
            </CONTAINER>
            <CONTAINER name="Wnd" type="CTRL_TYPE_NORMAL" style="WS_POPUP">
                <COORD x="0" y="0" cx="200" cy="100"/><BG )" + bg + R"(/>
            </CONTAINER>)");
    }

    // The side of a window's icon of that kind, 0 without one.
    static std::uint32_t IconSide(HWND window, WPARAM kind, std::uint32_t* colour = nullptr) {
        auto icon = reinterpret_cast<HICON>(SendMessage(window, WM_GETICON, kind, 0));
        IconImage image;
        if (icon == nullptr || !IconTable::Get().Find(icon, &image)) return 0;
        if (colour != nullptr) *colour = image.image.pixels.front();
        return image.image.width;
    }

    static HCURSOR CursorOver(HWND window) {
        SetCursor(nullptr);
        SendMessage(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return GetCursor();
    }

    std::string m_dir;
};

TEST_F(XmlIconCursorTest, DialogsAndWindowsSetTheIconsTheirBackgroundNames) {
    struct Case {
        const char* icon;
        std::uint32_t small, big;
    };
    const Case cases[] = {
        {"appicon", 16, 32},                    // a registered image: its file
        {"app.ico", 0, 0},                      // not registered: a path relative to nothing
        {"missing.ico", 0, 0},
        {"flat.bmp", 0, 0},                     // not an icon file
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        LoadWindows(std::string("icon=\"") + c.icon + "\"");
        for (const char* name : {"Dlg", "Wnd"}) {
            XmlWnd* window = Make(name);
            ASSERT_NE(window, nullptr) << name << " " << c.icon;
            std::uint32_t colour = 0;
            EXPECT_EQ(IconSide(window->GetXmlHwnd(), ICON_SMALL, &colour), c.small) << name << " " << c.icon;
            if (c.small != 0) EXPECT_EQ(colour, 0xFFFF0000u) << name;
            EXPECT_EQ(IconSide(window->GetXmlHwnd(), ICON_BIG, &colour), c.big) << name << " " << c.icon;
            if (c.big != 0) EXPECT_EQ(colour, 0xFF00FF00u) << name;
            DestroyWindow(window->GetXmlHwnd());
        }
    }
}

TEST_F(XmlIconCursorTest, TheCursorIsTheDescriptorsOrTheArrow) {
    const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    LoadWindows("");
    auto* dialog = dynamic_cast<XmlDialog*>(Make("Dlg"));
    auto* window = dynamic_cast<XmlNormalWnd*>(Make("Wnd"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(dialog->GetCursor(), arrow);
    EXPECT_EQ(CursorOver(dialog->GetXmlHwnd()), arrow);
    EXPECT_EQ(CursorOver(window->GetXmlHwnd()), arrow);

    LoadWindows(std::string("cursor=\"") + m_dir + "hand.cur\"");
    dialog = dynamic_cast<XmlDialog*>(Make("Dlg"));
    window = dynamic_cast<XmlNormalWnd*>(Make("Wnd"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(window, nullptr);
    const HCURSOR hand = dialog->GetCursor();
    ASSERT_NE(hand, arrow);
    IconImage image;
    ASSERT_TRUE(IconTable::Get().Find(hand, &image));
    EXPECT_TRUE(image.cursor);
    EXPECT_EQ(image.hotspot.x, 3);
    EXPECT_EQ(window->GetCursor(), hand);  // one shared load
    EXPECT_EQ(CursorOver(dialog->GetXmlHwnd()), hand);
    EXPECT_EQ(CursorOver(window->GetXmlHwnd()), hand);
    // A control shows the cursor of the dialog it lies in.
    XmlWnd* button = dialog->FindChild("btnOK");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(CursorOver(button->GetXmlHwnd()), hand);
    // Outside the client area nothing is shown.
    SetCursor(nullptr);
    EXPECT_EQ(SendMessage(dialog->GetXmlHwnd(), WM_SETCURSOR, 0, MAKELPARAM(HTNOWHERE, WM_MOUSEMOVE)), FALSE);
    EXPECT_EQ(GetCursor(), nullptr);
    // A cursor set later replaces it; none brings the arrow back.
    dialog->SetCursor(nullptr);
    EXPECT_EQ(GetCursor(), arrow);
    EXPECT_EQ(CursorOver(dialog->GetXmlHwnd()), arrow);

    LoadWindows(R"(cursor="missing.cur")");
    dialog = dynamic_cast<XmlDialog*>(Make("Dlg"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(CursorOver(dialog->GetXmlHwnd()), arrow);
}

TEST_F(XmlIconCursorTest, AWindowNotMadeLeavesItsReason) {
    LoadGui(R"(<CONTAINER name="Box" type="CTRL_TYPE_NORMAL" style="WS_POPUP">
            <COORD x="0" y="0" cx="200" cy="100"/>
            <CONTROL name="btnOK" type="CTRL_TYPE_BUTTON" style="WS_CHILD"/>
            <CONTROL name="tckNews" type="CTRL_TYPE_TICKER" style="WS_CHILD"/>
            <CONTROL name="custom" type="CTRL_TYPE_BUTTON" customwnd="Plain" style="WS_CHILD"/>
            <CONTAINER name="Orphan" type="CTRL_TYPE_NORMAL" style="WS_CHILD"/>
        </CONTAINER>)");
    // Whatever the factory knows today: this one has no window class.
    Descriptor("Box.tckNews")->SetWindowClass(nullptr);
    // A custom window that is no XML window.
    m_factory.knownName = "Plain";
    m_factory.make = [] { return new CWnd; };
    XmlWnd* box = Make("Box");
    ASSERT_NE(box, nullptr);
    // A child without a parent window cannot be made on its own.
    EXPECT_EQ(Make("Box.Orphan"), nullptr);
    XmlUISystem* ui = XmlUISystem::GetInstance();
    struct Case {
        const char* name;
        const char* reason;
    };
    const Case cases[] = {
        {"Box", ""},
        {"Box.btnOK", ""},
        {"Box.tckNews", "control type CTRL_TYPE_TICKER has no window class"},
        {"Box.custom", "its window object is not an XML window"},
        {"Box.Orphan", "its window could not be created"},
        {"Box.nothing", ""},  // never asked for
    };
    for (const Case& c : cases) EXPECT_EQ(ui->GetCreateFailure(c.name), c.reason) << c.name;
    EXPECT_EQ(ui->CreateWindow("Box.nothing", nullptr), nullptr);
    EXPECT_EQ(ui->GetCreateFailure("Box.nothing"), "no window descriptor of that name");
    // A window made later clears the reason.
    EXPECT_NE(Make("Box.Orphan", box->GetWnd()), nullptr);
    EXPECT_EQ(ui->GetCreateFailure("Box.Orphan"), "");
}

}  // namespace

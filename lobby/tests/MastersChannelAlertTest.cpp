// The masters channel alert in a test program that is its own host: the
// host's framework and UI system element, the host's custom window factory,
// a window file with the alert's descriptor, and stand-ins for the lobby's
// host elements that record what the alert asks of them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "action/ActionElementImpl.h"
#include "action/ActionFactory.h"
#include "action/CallElement.h"
#include "controls/CZelPicture.h"
#include "host/ElementRegistration.h"
#include "host/HostCustomWndFactory.h"
#include "host/HostServices.h"
#include "host/ModuleHost.h"
#include "host/WindowMessageSender.h"
#include "lobby/Base64Digits.h"
#include "lobby/ContainerMastersChannelAlert.h"
#include "platform/WinReg.h"
#include "xmlui/XmlConfigSystem.h"
#include "xmlui/XmlImageSystem.h"
#include "xmlui/XmlScriptSystem.h"
#include "xmlui/XmlUISystem.h"

namespace {

// What the lobby's host elements answer, and what they were asked.
struct AlertHost {
    // Answer records the call and returns 0. FailButFill records the call and returns E_FAIL,
    // although the getters still fill their output first. Absent returns E_NOTIMPL before anything
    // is recorded or filled.
    enum class Mode { Answer, FailButFill, Absent };
    Mode mode = Mode::Answer;
    // These are the serials the getters write into their outputs: SSN for "GetCHSInfo" and USN for
    // "GetMyInfo". The default 5 is the server serial whose link code the move test expects in the
    // request.
    LONG serverSerial = 5;
    LONG userSerial = 4242;
    // Each recorded call, in the order it arrived: the method name and a copy of its input, or an
    // empty variant when the input was null.
    std::vector<std::pair<std::string, CZelVariant>> calls;

    static AlertHost& Get() {
        static AlertHost host;
        return host;
    }
    LONG Answer(const char* method, CZelVariant* in) {
        calls.emplace_back(method, in != nullptr ? *in : CZelVariant());
        return mode == Mode::Answer ? 0 : E_FAIL;
    }
    // Only the names, in call order, so a test can compare a whole call sequence at once.
    std::vector<std::string> Methods() const {
        std::vector<std::string> methods;
        for (const auto& call : calls) methods.push_back(call.first);
        return methods;
    }
    // Gives the input of the first call of that method, or null if the method was never called.
    // The pointer points into calls, so it stays valid only until calls grows or is cleared.
    CZelVariant* InputOf(const std::string& method) {
        for (auto& call : calls)
            if (call.first == method) return &call.second;
        return nullptr;
    }
};

AlertHost& Host() { return AlertHost::Get(); }

class ContainerNetworkInfo : public ActionElementImpl<ContainerNetworkInfo> {
public:
    static constexpr const char* kElementName = "ContainerNetworkInfo";
    ContainerNetworkInfo() {
        RegisterMethod("GetCHSInfo", &ContainerNetworkInfo::GetCHSInfo);
        RegisterMethod("SetCHSInfo", &ContainerNetworkInfo::SetCHSInfo);
        RegisterMethod("SetGLSInfo", &ContainerNetworkInfo::SetGLSInfo);
    }
    // The serial is written before Answer runs. Under FailButFill the caller therefore still gets
    // SSN, together with a failure code.
    LONG GetCHSInfo(CZelVariant* in, CZelVariant* out) {
        if (Host().mode == AlertHost::Mode::Absent) return E_NOTIMPL;
        if (out != nullptr) out->Child("SSN")->SetNumber(Host().serverSerial);
        return Host().Answer("GetCHSInfo", in);
    }
    LONG SetCHSInfo(CZelVariant* in, CZelVariant*) {
        return Host().mode == AlertHost::Mode::Absent ? E_NOTIMPL : Host().Answer("SetCHSInfo", in);
    }
    LONG SetGLSInfo(CZelVariant* in, CZelVariant*) {
        return Host().mode == AlertHost::Mode::Absent ? E_NOTIMPL : Host().Answer("SetGLSInfo", in);
    }
};

class ContainerUserInfo : public ActionElementImpl<ContainerUserInfo> {
public:
    static constexpr const char* kElementName = "ContainerUserInfo";
    ContainerUserInfo() { RegisterMethod("GetMyInfo", &ContainerUserInfo::GetMyInfo); }
    // Works in the same order as GetCHSInfo: USN is filled before the mode decides the result.
    // This is how the FailButFill run still marks user 4242.
    LONG GetMyInfo(CZelVariant* in, CZelVariant* out) {
        if (Host().mode == AlertHost::Mode::Absent) return E_NOTIMPL;
        if (out != nullptr) out->Child("USN")->SetNumber(Host().userSerial);
        return Host().Answer("GetMyInfo", in);
    }
};

class ContainerAgent_UserMenu : public ActionElementImpl<ContainerAgent_UserMenu> {
public:
    static constexpr const char* kElementName = "ContainerAgent_UserMenu";
    ContainerAgent_UserMenu() { RegisterMethod("Request", &ContainerAgent_UserMenu::Request); }
    // The move test expects this call last; it carries the link code.
    LONG Request(CZelVariant* in, CZelVariant*) {
        return Host().mode == AlertHost::Mode::Absent ? E_NOTIMPL : Host().Answer("Request", in);
    }
};

// The element and descriptor names are taken from the alert class, so the calls, the descriptor
// and the window lookups in these tests all use the names the alert itself uses.
constexpr const char* kElement = ContainerMastersChannelAlert::kElementName;
constexpr const char* kWindowName = ContainerMastersChannelAlert::kDescriptorName;

// The alert's descriptor; FONT_SIZE is replaced by the font size under test.
const std::string kAlertGui = R"(<GUI_INFO>
  <CONTAINER name="MastersChannelAlert" type="CTRL_TYPE_NORMAL" customwnd="ContainerMastersChannelAlert"
             style="WS_POPUP | WS_CLIPCHILDREN">
    <COORD x="0" y="0" cx="300" cy="150"/>
    <FONT size="FONT_SIZE"/>
    <COMMAND msg="WM_COMMAND" notify="BN_CLICKED" name="btnOk" method="OnClose"/>
    <COMMAND msg="WM_COMMAND" notify="BN_CLICKED" name="lnkMasters" method="OnMoveMastersChannel"/>
    <CONTROL name="picIcon" type="CTRL_TYPE_PICTURE" style="WS_CHILD | WS_VISIBLE">
      <COORD x="16" y="36" cx="32" cy="32"/>
    </CONTROL>
    <CONTROL name="fxAlert" type="CTRL_TYPE_FORMATDRAW" style="WS_CHILD | WS_VISIBLE">
      <COORD x="56" y="36" cx="16#" cy="40"/>
    </CONTROL>
    <CONTROL name="picLinkImage" type="CTRL_TYPE_PICTURE" style="WS_CHILD | WS_VISIBLE">
      <COORD x="56" y="84" cx="16" cy="16"/>
    </CONTROL>
    <CONTROL name="lnkMasters" type="CTRL_TYPE_LINK" caption="Go" style="WS_CHILD | WS_VISIBLE | WS_TABSTOP">
      <COORD x="76" y="84" cx="160" cy="16"/>
    </CONTROL>
    <CONTROL name="btnExit" type="CTRL_TYPE_BUTTON" style="WS_CHILD | WS_TABSTOP">
      <COORD x="0" y="0" cx="16" cy="16"/>
    </CONTROL>
    <CONTROL name="btnOk" type="CTRL_TYPE_BUTTON" caption="OK" style="WS_CHILD | WS_TABSTOP">
      <COORD x="0" y="0" cx="72" cy="24"/>
    </CONTROL>
  </CONTAINER>
</GUI_INFO>)";

// Loaded in SetUp. The layout test expects the alert's title to read this value.
const std::string kStrings =
    R"(<STRINGTABLE_INFO><STRINGTABLE id="IDS_INFO_CAPTION" value="Masters channel"/></STRINGTABLE_INFO>)";

class MastersChannelAlertTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkstemp creates a file with a unique name. The file is closed and removed so that only
        // its name is used, and that name is exported in TETRAD_REGISTRY. TearDown deletes it and
        // its ".lock" companion.
        char path[] = "/tmp/tetrad-alert-registryXXXXXX";
        int fd = mkstemp(path);
        ASSERT_GE(fd, 0);
        close(fd);
        std::remove(path);
        m_registry = path;
        setenv("TETRAD_REGISTRY", m_registry.c_str(), 1);
        Host() = AlertHost();

        // The factory is released first and then fetched again, so the registrations below go to a
        // factory holding nothing from an earlier test. The services are then built on that
        // factory.
        ActionFactory::Release();
        ActionFactory& factory = *ActionFactory::GetInstance();
        m_services = std::make_unique<HostServices>(factory);
        XmlConfigSystem::GetInstance()->SetConfigInfo("DEFFONTNAME.value", "Nanum Gothic");
        XmlConfigSystem::GetInstance()->SetConfigInfo("DEFFONTSIZE.value", "9");
        // LoadText returns 1 for a successful load here, which is the same check LoadAlert makes.
        ASSERT_EQ(LoadText(kStrings), 1);
        RegisterElementClass<ContainerMastersChannelAlert>(factory);
        RegisterElementClass<ContainerNetworkInfo>(factory);
        RegisterElementClass<ContainerUserInfo>(factory);
        RegisterElementClass<ContainerAgent_UserMenu>(factory);
        m_host = std::make_unique<ModuleHost>();
        m_host->EnterHostElements();
    }
    void TearDown() override {
        // Teardown runs in reverse order of setup: the host, then the services, then the factory.
        // The pump then drains anything posted while the windows went, before the registry files
        // are deleted and the variable is unset.
        m_host.reset();
        m_services.reset();
        ActionFactory::Release();
        WindowMessageSender::PumpUntilIdle();
        std::remove(m_registry.c_str());
        std::remove((m_registry + ".lock").c_str());
        unsetenv("TETRAD_REGISTRY");
    }

    static LONG LoadText(const std::string& text) {
        return XmlScriptSystem::GetInstance()->LoadText("test.xml", text.data(), text.size());
    }
    static void LoadAlert(const char* fontSize = "9") {
        std::string gui = kAlertGui;
        // 9 is the length of "FONT_SIZE", so only the placeholder is replaced. With "30" the FONT
        // element reads size="30".
        gui.replace(gui.find("FONT_SIZE"), 9, fontSize);
        ASSERT_EQ(LoadText(gui), 1);
    }

    // Calls the element method by name with no output variant. The return value is the method's
    // own result code.
    static LONG Call(const char* method, CZelVariant* in = nullptr) { return CallElement(kElement, method, in, nullptr); }
    // The window goes in the child "hwnd". The alert acts only for its own window: the close test
    // shows a child control's handle being refused.
    static LONG CallFor(const char* method, HWND window) {
        CZelVariant in;
        in.Child("hwnd")->SetPtr(window);
        return Call(method, &in);
    }
    // Opens the alert through "Create"; null when no window came.
    static ContainerMastersChannelAlert* Open() {
        // "Create" returns 0 even when no window comes, so the window list, not the result, shows
        // whether it worked. The newest window of the descriptor is taken, and dynamic_cast gives
        // null for any other type.
        EXPECT_EQ(Call("Create"), 0);
        std::vector<CWnd*> windows = XmlUISystem::GetInstance()->GetWindows(kWindowName);
        return windows.empty() ? nullptr : dynamic_cast<ContainerMastersChannelAlert*>(windows.back());
    }
    static INT_PTR Instances() {
        ActionFactory::ElementListPtr list = ActionFactory::GetInstance()->GetInstances(kElement);
        // When the factory has no list for the element, this counts as zero instances.
        return list ? list->GetCount() : 0;
    }
    static size_t LiveWindows() { return XmlUISystem::GetInstance()->GetWindows(kWindowName).size(); }
    static void Pump() { WindowMessageSender::PumpUntilIdle(); }

    // Gives the key path under HKEY_CURRENT_USER for a user serial. It comes from the alert class,
    // so the tests read the path the alert writes.
    static std::string UserKey(LONG serial) { return ContainerMastersChannelAlert::UserKey(serial).str(); }
    static void CreateKey(const std::string& path) {
        HKEY key = nullptr;
        // Only the key is created. Writing the mark value under it is left to the alert.
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                  nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }
    // The mark under a user key: its type and value, or false when absent.
    static bool ReadMark(const std::string& path, DWORD& type, DWORD& value) {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
        // size starts at the 4 bytes of a DWORD, and the check below needs the same size back. A
        // value of any other size therefore counts as no mark.
        DWORD size = sizeof value;
        LONG status = RegQueryValueExA(key, ContainerMastersChannelAlert::kClickedValue, nullptr, &type,
                                       reinterpret_cast<BYTE*>(&value), &size);
        RegCloseKey(key);
        return status == ERROR_SUCCESS && size == sizeof value;
    }
    static bool KeyExists(const std::string& path) {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
        RegCloseKey(key);
        return true;
    }
    // A child's place in the alert's window.
    static POINT PlaceOf(ContainerMastersChannelAlert& alert, const char* name) {
        RECT parent{}, child{};
        ::GetWindowRect(alert.GetSafeHwnd(), &parent);
        ::GetWindowRect(alert.FindChild(name)->GetXmlHwnd(), &child);
        // Both rectangles are in screen coordinates, so their difference is the child's offset
        // from the alert's outer top-left corner.
        return POINT{child.left - parent.left, child.top - parent.top};
    }

    std::string m_registry;
    std::unique_ptr<HostServices> m_services;
    std::unique_ptr<ModuleHost> m_host;
};

// width is the minimum digit count, padded with "A", the zero digit. 262144 is 64 cubed, so it
// needs a fourth digit beyond width 3. The largest LONG needs six digits, and -1 gives an empty
// string.
TEST(Base64DigitsTest, DigitsArePaddedWithTheZeroDigitAndNegativeValuesAreEmpty) {
    const struct {
        LONG value;
        int width;
        const char* digits;
    } cases[] = {
        {5, 3, "AAF"},    {4095, 3, "A//"}, {262143, 3, "///"}, {262144, 3, "BAAA"},
        {7, 1, "H"},      {0, 1, "A"},      {63, 1, "/"},       {64, 1, "BA"},
        {-1, 3, ""},      {0x7FFFFFFF, 3, "B/////"},
    };
    for (const auto& c : cases) EXPECT_EQ(Base64Digits(c.value, c.width).str(), c.digits) << c.value;
}

// Going from serial 5 to 262144 lengthens the code by one digit, the same growth as in the digits
// test. UserKey, unlike the digits, keeps a negative serial in decimal with its sign.
TEST(MastersLinkCodeTest, CodeCarriesTheServerSerialAndTheLinkKind) {
    EXPECT_EQ(ContainerMastersChannelAlert::LinkCode(5).str(), "#cGGAAFH/0/0");
    EXPECT_EQ(ContainerMastersChannelAlert::LinkCode(262144).str(), "#cGGBAAAH/0/0");
    EXPECT_EQ(ContainerMastersChannelAlert::UserKey(-3).str(), "Software\\Tamarin\\Veldt\\Users\\-3");
}

// With the factor 2 passed here, these cases fit width = max(300, text width) and height =
// max(150, 135 + 2 × text height). Text height 12 gives 135 + 24 = 159, 20 gives 175, and 7 gives
// 149, which is raised to 150.
TEST(AlertSizeTest, SizeFollowsTheTextHeightWithAMinimum) {
    const struct {
        SIZE text;
        SIZE window;
    } cases[] = {
        {{20, 0}, {300, 150}},  {{20, 7}, {300, 150}},  {{20, 12}, {300, 159}},
        {{20, 20}, {300, 175}}, {{420, 12}, {420, 159}},
    };
    for (const auto& c : cases) {
        SIZE size = ContainerMastersChannelAlert::AlertSize(c.text, 2);
        EXPECT_EQ(size.cx, c.window.cx) << c.text.cx << "x" << c.text.cy;
        EXPECT_EQ(size.cy, c.window.cy) << c.text.cx << "x" << c.text.cy;
    }
}

TEST_F(MastersChannelAlertTest, CreateBuildsTheWindowOnANewInstanceAndRefusesASecondWindow) {
    LoadAlert();
    ContainerMastersChannelAlert* alert = Open();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(::IsWindow(alert->GetSafeHwnd()));
    EXPECT_TRUE(alert->IsWindowBound()) << "the instance goes with its window";
    // The instance "Create" was called on had no window and has gone.
    EXPECT_EQ(Instances(), 1);
    // The factory counts one window made, belonging to the one live alert.
    EXPECT_EQ(m_services->CustomWnds().MadeCount(), 1u);

    // A second Create while the window is open is refused with E_ABORT. The one window and the one
    // instance stay as they were.
    EXPECT_EQ(Call("Create"), E_ABORT);
    EXPECT_EQ(LiveWindows(), 1u);
    EXPECT_EQ(Instances(), 1);
}

TEST_F(MastersChannelAlertTest, LayoutFollowsTheDescriptorFont) {
    // An image entry is loaded first, so the icon picture takes its mask colour and frame count
    // from it.
    ASSERT_EQ(LoadText(R"(<IMAGE_INFO><IMAGE name="icon_information.bmp" maskcolor="#FF00FF" count="2"/></IMAGE_INFO>)"),
              1);
    LoadAlert();
    ContainerMastersChannelAlert* alert = Open();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->GetMeasuringLines(), (std::vector<CString>{"aaa", "bbb"}));
    EXPECT_EQ(alert->GetTitle().str(), "Masters channel");
    RECT small{};
    ::GetWindowRect(alert->GetSafeHwnd(), &small);
    const LONG width = small.right - small.left, height = small.bottom - small.top;
    // The descriptor's cx of 300 holds. The height may grow with the text but never drops below
    // the descriptor's 150.
    EXPECT_EQ(width, 300);
    EXPECT_GE(height, 150);
    EXPECT_TRUE(::IsWindowVisible(alert->GetSafeHwnd()));
    // Centred on the screen: the alert has no owner here.
    EXPECT_EQ(small.left, (::GetSystemMetrics(SM_CXSCREEN) - width) / 2);
    EXPECT_EQ(small.top, (::GetSystemMetrics(SM_CYSCREEN) - height) / 2);
    const POINT exit = PlaceOf(*alert, "btnExit");
    // The exit button sits 22 pixels in from the right edge and 6 pixels down, even though the
    // descriptor places it at 0,0.
    EXPECT_EQ(exit.x, width - 22);
    EXPECT_EQ(exit.y, 6);
    const POINT ok = PlaceOf(*alert, "btnOk");
    // The OK button is centred horizontally and sits 11 pixels above the bottom edge. At width 300
    // that gives x = 114.
    EXPECT_EQ(ok.x, (width - 72) / 2);
    EXPECT_EQ(ok.y, height - 24 - 11);
    EXPECT_TRUE(::IsWindowVisible(alert->FindChild("btnOk")->GetXmlHwnd()));
    ASSERT_NE(alert->GetIconPicture(), nullptr);
    ASSERT_NE(alert->GetLinkPicture(), nullptr);
    XmlImageSystem* images = XmlImageSystem::GetInstance();
    EXPECT_EQ(alert->GetIconPicture()->GetImage(), images->GetImagePath("icon_information.bmp"));
    // The icon comes with how it is drawn and its frames.
    EXPECT_EQ(alert->GetIconPicture()->GetImageStyle().drawType, CZelImageStyle::kTransparent);
    EXPECT_EQ(alert->GetIconPicture()->GetImageStyle().maskColor, 0xFF00FFu);
    EXPECT_EQ(alert->GetIconPicture()->GetFrameCount(), 2u);
    EXPECT_EQ(alert->GetLinkPicture()->GetImageStyle().drawType, CZelImageStyle::kOpaque);
    // The link picture is drawn opaque and uses ico_link.bmp, an image the descriptor does not
    // name.
    EXPECT_EQ(alert->GetLinkPicture()->GetImage(), images->GetImagePath("ico_link.bmp"));
    ::DestroyWindow(alert->GetSafeHwnd());

    // A larger descriptor font makes a taller window of the same width.
    LoadAlert("30");
    alert = Open();
    ASSERT_NE(alert, nullptr);
    RECT large{};
    ::GetWindowRect(alert->GetSafeHwnd(), &large);
    EXPECT_EQ(large.right - large.left, 300);
    // The same descriptor with font size 30 keeps width 300 but comes out taller than at size 9.
    EXPECT_GT(large.bottom - large.top, height);
}

TEST_F(MastersChannelAlertTest, CloseActsOnlyForItsOwnWindow) {
    LoadAlert();
    ContainerMastersChannelAlert* alert = Open();
    ASSERT_NE(alert, nullptr);
    HWND window = alert->GetSafeHwnd();
    HWND child = alert->FindChild("btnOk")->GetXmlHwnd();

    // The result is cast to unsigned so the failure code compares with its hex pattern. Both
    // methods refuse a handle that belongs to a child of the alert rather than to the alert
    // window.
    EXPECT_EQ(static_cast<ULONG>(CallFor("OnClose", child)), 0x80004004u);
    EXPECT_EQ(static_cast<ULONG>(CallFor("OnMoveMastersChannel", child)), 0x80004004u);
    Pump();
    EXPECT_TRUE(::IsWindow(window));
    EXPECT_TRUE(Host().calls.empty()) << "a refused move asks the host nothing";

    EXPECT_EQ(CallFor("OnClose", window), 0);
    EXPECT_TRUE(::IsWindow(window)) << "the close is posted";
    Pump();
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(Instances(), 0) << "closing the window removes its instance";
    // The factory's count of windows made falls back to 0 once the window has gone.
    EXPECT_EQ(m_services->CustomWnds().MadeCount(), 0u);
    EXPECT_EQ(LiveWindows(), 0u);
}

TEST_F(MastersChannelAlertTest, CallsWithoutAWindowAreRefusedAndLeaveNoInstance) {
    EXPECT_EQ(Call("OnClose"), E_ABORT);
    EXPECT_EQ(Call("OnMoveMastersChannel"), E_ABORT);
    EXPECT_EQ(Instances(), 0);
    EXPECT_TRUE(Host().calls.empty());
    // Without the descriptor, Create asks for a window that cannot be made.
    EXPECT_EQ(Call("Create"), 0);
    EXPECT_EQ(LiveWindows(), 0u);
    // A failed Create leaves no instance behind either.
    EXPECT_EQ(Instances(), 0);
}

TEST_F(MastersChannelAlertTest, EscClosesAndTabMovesTheFocus) {
    LoadAlert();
    ContainerMastersChannelAlert* alert = Open();
    ASSERT_NE(alert, nullptr);
    HWND window = alert->GetSafeHwnd();
    // btnExit is a tab stop here even though the descriptor does not mark it visible.
    const std::vector<HWND> stops{alert->FindChild("lnkMasters")->GetXmlHwnd(),
                                  alert->FindChild("btnExit")->GetXmlHwnd(),
                                  alert->FindChild("btnOk")->GetXmlHwnd()};
    ::SetFocus(stops[0]);
    // Three Tabs are pressed, starting from the link. i = 1 and 2 reach btnExit and btnOk, and at
    // i = 3 the index wraps, since 3 % 3 = 0, so focus returns to the link.
    for (size_t i = 1; i <= stops.size(); ++i) {
        ::PostMessage(::GetFocus(), WM_KEYDOWN, VK_TAB, 0);
        Pump();
        EXPECT_EQ(::GetFocus(), stops[i % stops.size()]) << "Tab " << i;
    }
    EXPECT_TRUE(::IsWindow(window));

    ::PostMessage(::GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0);
    Pump();
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(Instances(), 0);
}

TEST_F(MastersChannelAlertTest, MoveMarksTheUserLeavesTheChannelAndSendsTheLinkCode) {
    LoadAlert();
    // The user key exists before the move. The next test shows that a missing key is not created.
    CreateKey(UserKey(4242));
    ContainerMastersChannelAlert* alert = Open();
    ASSERT_NE(alert, nullptr);
    HWND window = alert->GetSafeHwnd();

    EXPECT_EQ(CallFor("OnMoveMastersChannel", window), 0);
    Pump();
    EXPECT_FALSE(::IsWindow(window));
    DWORD type = 0, value = 0;
    ASSERT_TRUE(ReadMark(UserKey(4242), type, value));
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(value, 1u);

    // The host is asked in this order: server info and user info first, then the channel is left,
    // then the request goes out.
    EXPECT_EQ(Host().Methods(),
              (std::vector<std::string>{"GetCHSInfo", "GetMyInfo", "SetCHSInfo", "SetGLSInfo", "Request"}));
    CZelVariant* channel = Host().InputOf("SetCHSInfo");
    // The channel is cleared with SSN set to signed -1 and CSN and GCIID set to unsigned all-ones.
    // Each is checked by type as well as by value.
    EXPECT_EQ(channel->Child("SSN")->GetType(), VT_I4);
    EXPECT_EQ(channel->Child("SSN")->GetLong(), -1);
    for (const char* key : {"CSN", "GCIID"}) {
        EXPECT_EQ(channel->Child(key)->GetType(), VT_UI4) << key;
        EXPECT_EQ(channel->Child(key)->GetPtr(), 0xFFFFFFFFu) << key;
    }
    EXPECT_EQ(Host().InputOf("SetGLSInfo")->Child("GRIID")->GetPtr(), 0xFFFFFFFFu);
    CZelVariant* request = Host().InputOf("Request");
    EXPECT_EQ(request->Child("type")->GetType(), VT_I4);
    // Type 25 carries the link code for the default server serial 5, the same string LinkCode(5)
    // gives above. msg must be present even though it is empty.
    EXPECT_EQ(request->Child("type")->GetLong(), 25);
    EXPECT_STREQ(request->Child("value")->GetString(), "#cGGAAFH/0/0");
    EXPECT_TRUE(request->HasChild("msg"));
    EXPECT_STREQ(request->Child("msg")->GetString(), "");
}

TEST_F(MastersChannelAlertTest, MoveCreatesNoMissingUserKey) {
    LoadAlert();
    ContainerMastersChannelAlert* alert = Open();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(CallFor("OnMoveMastersChannel", alert->GetSafeHwnd()), 0);
    Pump();
    // No key was made beforehand, and the move leaves none behind, yet it still reaches Request.
    EXPECT_FALSE(KeyExists(UserKey(4242)));
    EXPECT_EQ(Host().calls.back().first, "Request") << "the move goes on without the mark";
}

TEST_F(MastersChannelAlertTest, MoveClosesTheWindowWhateverTheHostAnswers) {
    LoadAlert();
    CreateKey(UserKey(4242));
    // The key for user 0 exists, so a missing mark there can only mean nothing was written, not
    // that there was no key to write into.
    CreateKey(UserKey(0));
    // Under FailButFill every call fails but USN 4242 is still filled. Under Absent every call
    // returns E_NOTIMPL and nothing is filled or recorded.
    for (AlertHost::Mode mode : {AlertHost::Mode::FailButFill, AlertHost::Mode::Absent}) {
        Host().mode = mode;
        Host().calls.clear();
        ContainerMastersChannelAlert* alert = Open();
        ASSERT_NE(alert, nullptr);
        HWND window = alert->GetSafeHwnd();
        EXPECT_EQ(CallFor("OnMoveMastersChannel", window), 0);
        Pump();
        EXPECT_FALSE(::IsWindow(window));
        EXPECT_EQ(Instances(), 0);
    }
    // Failing calls still filled their answers: the mark and the request.
    DWORD type = 0, value = 0;
    EXPECT_TRUE(ReadMark(UserKey(4242), type, value));
    // Without an answer there is no user to mark: no other user's key is.
    EXPECT_FALSE(ReadMark(UserKey(0), type, value));
}

TEST_F(MastersChannelAlertTest, EachWindowHasItsOwnInstanceUntilItGoes) {
    LoadAlert();
    XmlUISystem* ui = XmlUISystem::GetInstance();
    // These windows are made straight from the descriptor, without "Create", and each still gets
    // its own instance through the custom window factory.
    XmlWnd* first = ui->CreateWindow(kWindowName, nullptr);
    XmlWnd* second = ui->CreateWindow(kWindowName, nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(Instances(), 2);
    EXPECT_EQ(m_services->CustomWnds().MadeCount(), 2u);
    HWND firstWindow = first->GetXmlHwnd();
    HWND secondWindow = second->GetXmlHwnd();

    ::DestroyWindow(firstWindow);
    EXPECT_EQ(Instances(), 1);
    EXPECT_TRUE(::IsWindow(secondWindow));
    // The one still open goes before the elements' code would unload.
    m_host->UnloadAll();
    EXPECT_FALSE(::IsWindow(secondWindow));
    EXPECT_EQ(Instances(), 0);
    EXPECT_EQ(m_services->CustomWnds().MadeCount(), 0u);
}

TEST_F(MastersChannelAlertTest, FactoryMakesWindowsOnlyOfWindowElements) {
    HostCustomWndFactory& factory = m_services->CustomWnds();
    // Unknown, empty and null names all make nothing.
    EXPECT_EQ(factory.CreateCustomWnd("ContainerNowhere"), nullptr);
    EXPECT_EQ(factory.CreateCustomWnd(""), nullptr);
    EXPECT_EQ(factory.CreateCustomWnd(nullptr), nullptr);
    // A plain element is no window: the instance made for it goes again.
    EXPECT_EQ(factory.CreateCustomWnd("ContainerUserInfo"), nullptr);
    // No instance list remains for ContainerUserInfo, so the instance made while trying it was not
    // kept.
    EXPECT_FALSE(ActionFactory::GetInstance()->GetInstances("ContainerUserInfo"));
    EXPECT_EQ(factory.MadeCount(), 0u);
    CWnd other;
    // DestroyCustomWnd returns 0 for an object it did not make and 1 for one it did.
    EXPECT_EQ(factory.DestroyCustomWnd(&other), 0) << "an object it did not make is not taken";

    // One made and given back without a window goes at once.
    CWnd* made = factory.CreateCustomWnd(kElement);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Instances(), 1);
    EXPECT_EQ(factory.DestroyCustomWnd(made), 1);
    EXPECT_EQ(Instances(), 0);
}

}  // namespace

/*
 * Implements the masters channel alert's element methods and the setup of its window. The
 * constructor registers three methods by name. The two that act on a window first check through
 * IsCallForThisWindow that this instance owns a live window that the input names or leaves
 * unnamed. Following the link posts WM_CLOSE, reads the channel and user info, writes the clicked
 * flag, builds the link code, leaves the channel and hands the code to the user menu. OnInitWindow
 * runs once the skin's children exist: it binds the controls, sets the caption, sizes and places
 * the window and its buttons, shows the pictures and only then binds the instance to its window.
 */
#include "lobby/ContainerMastersChannelAlert.h"

#include <algorithm>

#include "action/CallElement.h"
#include "controls/CZelPicture.h"
#include "lobby/Base64Digits.h"
#include "lobby/UserRegistryKey.h"
#include "platform/CWinThread.h"
#include "platform/WinGdi.h"
#include "platform/WinReg.h"
#include "xmlui/XmlImageStyle.h"
#include "xmlui/XmlImageSystem.h"

namespace {

// What the layout measures: two sample lines.
constexpr const char* kMeasuringLines[] = {"aaa", "bbb"};
constexpr int kLineSpacing = 10;
constexpr int kFrameHeight = 115;
// The exit button's place from the top right corner; the OK button's gap
// above the bottom edge.
constexpr int kExitFromRight = 22;
constexpr int kExitTop = 6;
constexpr int kOkFromBottom = 11;
// The number after the server serial in the link code.
constexpr LONG kLinkKind = 7;
constexpr ULONG_PTR kNoChannel = 0xFFFFFFFF;

}  // namespace

ContainerMastersChannelAlert::ContainerMastersChannelAlert() {
    // These are the names the skin and the host call; each maps to the member of the same name.
    RegisterMethod("Create", &ContainerMastersChannelAlert::Create);
    RegisterMethod("OnClose", &ContainerMastersChannelAlert::OnClose);
    RegisterMethod("OnMoveMastersChannel", &ContainerMastersChannelAlert::OnMoveMastersChannel);
    // An instance without a window has done its work after the call; the
    // window's instance clears this once it has its window.
    m_destroyAfterCall = 1;
}

// Element methods --------------------------------------------------------------

bool ContainerMastersChannelAlert::HasLiveWindow() const { return m_hWnd != nullptr && ::IsWindow(m_hWnd); }

bool ContainerMastersChannelAlert::IsCallForThisWindow(CZelVariant* in) const {
    if (!HasLiveWindow()) return false;
    // An input without an "hwnd" child is meant for every instance, so any instance with a live
    // window acts on it. With one, only the window whose handle equals it acts.
    if (in == nullptr || !in->HasChild("hwnd")) return true;
    return in->Child("hwnd")->GetPtr() == reinterpret_cast<ULONG_PTR>(m_hWnd);
}

LONG ContainerMastersChannelAlert::Create(CZelVariant*, CZelVariant*) {
    // Refuses to build a second window from an instance that already owns one.
    if (HasLiveWindow()) return E_ABORT;
    CZelVariant request;
    request.Child("name")->SetString(kDescriptorName);
    // The application's main window, when there is a thread object with one.
    if (CWinThread* thread = AfxGetThread()) {
        if (CWnd* main = thread->GetMainWnd()) request.Child("parent")->SetPtr(main);
    }
    // The same variant serves as request and reply, and the reply is ignored: once the call gets
    // this far it answers 0.
    CallElement("ContainerXmlUISystem", "CreateWnd", &request, &request);
    return 0;
}

LONG ContainerMastersChannelAlert::OnClose(CZelVariant* in, CZelVariant*) {
    if (!IsCallForThisWindow(in)) return E_ABORT;
    ::PostMessage(m_hWnd, WM_CLOSE, 0, 0);
    return 0;
}

LONG ContainerMastersChannelAlert::OnMoveMastersChannel(CZelVariant* in, CZelVariant*) {
    if (!IsCallForThisWindow(in)) return E_ABORT;
    ::PostMessage(m_hWnd, WM_CLOSE, 0, 0);
    CZelVariant channel, myInfo;
    // The rest of this method still runs on this instance, because the posted WM_CLOSE is handled
    // only after it returns.
    CallElement("ContainerNetworkInfo", "GetCHSInfo", nullptr, &channel);
    CallElement("ContainerUserInfo", "GetMyInfo", nullptr, &myInfo);
    MarkClicked(myInfo);
    // A channel info without SSN gives serial 0, which still yields a link code.
    const LONG serverSerial = channel.HasChild("SSN") ? channel.Child("SSN")->GetLong() : 0;
    const CString code = LinkCode(serverSerial);
    // Must come after LinkCode, because LeaveChannel sends SSN -1 to SetCHSInfo and the serial has
    // to be read before that.
    LeaveChannel();
    CZelVariant request;
    request.Child("type")->SetNumber(kLinkRequest);
    request.Child("value")->SetString(code);
    request.Child("msg")->SetString("");
    CallElement("ContainerAgent_UserMenu", "Request", &request, nullptr);
    return 0;
}

CString ContainerMastersChannelAlert::LinkCode(LONG serverSerial) {
    CString code;
    // The serial gets at least three digits and kLinkKind at least one; the two trailing fields
    // are always 0.
    code.Format("#cGG%s%s/%d/%d", Base64Digits(serverSerial, 3).GetString(), Base64Digits(kLinkKind, 1).GetString(),
                0, 0);
    return code;
}

CString ContainerMastersChannelAlert::UserKey(LONG userSerial) {
    CString key;
    // The serial is widened to long to match %ld.
    key.Format("%s\\Users\\%ld", kClientRegistryKey, static_cast<long>(userSerial));
    return key;
}

void ContainerMastersChannelAlert::MarkClicked(CZelVariant& myInfo) {
    // Without the user's serial there is no key of theirs to mark; another
    // user's key is never written.
    if (!myInfo.HasChild("usn")) return;
    CZelVariant* serial = myInfo.Child("usn");
    // A usn that is present but empty is treated as missing.
    if (serial->GetType() == VT_EMPTY) return;
    HKEY key = nullptr;
    // The key is only opened, never created, so a user without a key of their own gets no mark,
    // and a failed open ends quietly.
    if (RegOpenKeyExA(HKEY_CURRENT_USER, UserKey(serial->GetLong()), 0, KEY_READ | KEY_WRITE, &key) !=
        ERROR_SUCCESS)
        return;
    const DWORD clicked = 1;
    // The write's result is not checked; the key is closed either way.
    RegSetValueExA(key, kClickedValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&clicked), sizeof clicked);
    RegCloseKey(key);
}

void ContainerMastersChannelAlert::LeaveChannel() {
    CZelVariant channel;
    // The channel info goes to SetCHSInfo with SSN -1 and kNoChannel in CSN and GCIID; the room
    // info goes to SetGLSInfo with kNoChannel in GRIID.
    channel.Child("SSN")->SetNumber(-1);
    channel.Child("CSN")->SetPtr(kNoChannel);
    channel.Child("GCIID")->SetPtr(kNoChannel);
    CallElement("ContainerNetworkInfo", "SetCHSInfo", &channel, nullptr);
    CZelVariant room;
    room.Child("GRIID")->SetPtr(kNoChannel);
    CallElement("ContainerNetworkInfo", "SetGLSInfo", &room, nullptr);
}

// Window ------------------------------------------------------------------------

BOOL ContainerMastersChannelAlert::PreTranslateMessage(MSG* msg) {
    // Esc only posts the close; the message still goes on to the base, whose result is returned.
    if (msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE && HasLiveWindow())
        ::PostMessage(m_hWnd, WM_CLOSE, 0, 0);
    return XmlNormalWnd::PreTranslateMessage(msg);
}

BOOL ContainerMastersChannelAlert::OnInitWindow() {
    // When the base fails, nothing is bound and the instance keeps destroy-after-call.
    if (!XmlNormalWnd::OnInitWindow()) return FALSE;
    BindControls();
    SetCaption();
    // Copying the sample lines into the member lets MeasureLines and GetMeasuringLines see the
    // same list; assign replaces any earlier content.
    m_measuringLines.assign(std::begin(kMeasuringLines), std::end(kMeasuringLines));
    const SIZE size = AlertSize(MeasureLines(), static_cast<int>(m_measuringLines.size()));
    PlaceWindow(size);
    PlaceButtons(size);
    ShowPictures();
    // The instance now lives as long as its window: bound to it, it goes at
    // WM_NCDESTROY, and never after a call.
    m_destroyAfterCall = 0;
    AttachWindow(this);
    return TRUE;
}

CWnd* ContainerMastersChannelAlert::ChildWnd(const char* name) const {
    XmlWnd* child = FindChild(name);
    return child != nullptr ? child->GetWnd() : nullptr;
}

void ContainerMastersChannelAlert::BindControls() {
    // dynamic_cast yields null when the named child is not a picture, and ShowPictures then skips
    // it.
    m_icon = dynamic_cast<CZelPicture*>(ChildWnd("picIcon"));
    m_okButton = ChildWnd("btnOk");
    m_exitButton = ChildWnd("btnExit");
    m_link = ChildWnd("lnkMasters");
    m_alertText = ChildWnd("fxAlert");
    m_linkImage = dynamic_cast<CZelPicture*>(ChildWnd("picLinkImage"));
}

void ContainerMastersChannelAlert::SetCaption() {
    CZelVariant text;
    text.SetString("IDS_INFO_CAPTION");
    CallElement("ContainerXmlStringTSystem", "FindString", &text, &text);
    CString caption;
    caption.Format("%s", text.GetString());
    SetTitleText(caption);
}

SIZE ContainerMastersChannelAlert::MeasureLines() const {
    SIZE largest{0, 0};
    HDC dc = ::GetDC(m_hWnd);
    if (dc == nullptr) return largest;
    // The XML font is selected only when there is one; otherwise the DC's current font does the
    // measuring. The old object is put back before the DC is released.
    HGDIOBJ old = GetXmlFont() != nullptr ? ::SelectObject(dc, GetXmlFont()) : nullptr;
    for (const CString& line : m_measuringLines) {
        SIZE extent{0, 0};
        // A line whose extent cannot be measured is skipped. Width and height are separate maxima,
        // so they may come from different lines.
        if (!::GetTextExtentPoint32(dc, line.GetString(), line.GetLength(), &extent)) continue;
        largest.cx = std::max(largest.cx, extent.cx);
        largest.cy = std::max(largest.cy, extent.cy);
    }
    if (old != nullptr) ::SelectObject(dc, old);
    ::ReleaseDC(m_hWnd, dc);
    return largest;
}

SIZE ContainerMastersChannelAlert::AlertSize(SIZE largestText, int lineCount) {
    const LONG width = std::max<LONG>(largestText.cx, kMinWidth);
    // For example, two lines at most 20 wide and 13 high give width max(20, 300) = 300 and height
    // max((13 + 10) * 2 + 115, 150) = 161.
    const LONG height = std::max<LONG>((largestText.cy + kLineSpacing) * lineCount + kFrameHeight, kMinHeight);
    return SIZE{width, height};
}

void ContainerMastersChannelAlert::PlaceWindow(SIZE size) {
    // A pop-up's parent is its owner; without one the window is centred on
    // the screen.
    HWND parent = ::GetParent(m_hWnd);
    RECT area{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    if (parent != nullptr) ::GetWindowRect(parent, &area);
    // When the window is larger than the area, the half difference is negative and the window
    // starts left of or above the area's edge.
    const int x = area.left + (area.right - area.left - size.cx) / 2;
    const int y = area.top + (area.bottom - area.top - size.cy) / 2;
    MoveWindow(x, y, size.cx, size.cy, SWP_SHOWWINDOW);
}

void ContainerMastersChannelAlert::PlaceButtons(SIZE size) {
    // The skin is expected to define both buttons; one it leaves out is
    // simply not placed.
    if (m_exitButton != nullptr) {
        RECT own{};
        m_exitButton->GetClientRect(&own);
        // The client rect's right and bottom are the button's own width and height, so the button
        // keeps its size; in a 300-wide window its left edge is at 278.
        m_exitButton->MoveWindow(size.cx - kExitFromRight, kExitTop, own.right, own.bottom);
        m_exitButton->ShowWindow(SW_SHOW);
    }
    if (m_okButton != nullptr) {
        RECT own{};
        m_okButton->GetClientRect(&own);
        // For example, a 300x161 window and an 80x24 button give x = (300 - 80) / 2 = 110 and y =
        // 161 - 24 - 11 = 126.
        m_okButton->MoveWindow((size.cx - own.right) / 2, size.cy - own.bottom - kOkFromBottom, own.right, own.bottom);
        m_okButton->ShowWindow(SW_SHOW);
    }
}

void ContainerMastersChannelAlert::ShowPictures() {
    XmlImageSystem* images = XmlImageSystem::GetInstance();
    const auto show = [images](CZelPicture* picture, const char* name) {
        if (picture == nullptr) return;
        // The file with how it is drawn (the icon's mask colour) and its
        // frames.
        const CZelImageStyle style = XmlImageStyle::FromName(name);
        picture->SetImageStyle(style);
        // Without the image system, the bare name is passed as the path.
        picture->SetImage(images != nullptr ? images->GetImagePath(name) : CString(name));
        picture->SetFrameCount(style.count);
        ::InvalidateRect(picture->GetSafeHwnd(), nullptr, TRUE);
    };
    show(m_icon, kIconImage);
    show(m_linkImage, kLinkImage);
}

// The masters channel alert: a small skinned notice window (the window
// descriptor "MastersChannelAlert") with a link that moves the user to the
// masters channel. It is at once an XML window and an element, so the host
// and the window's own skin bindings reach it by name:
//
//   "Create"                 asks the host's UI system to build the alert
//                            window; 0, or E_ABORT when this instance already
//                            has a live window.
//   "OnClose"                closes the window (posted WM_CLOSE); 0.
//   "OnMoveMastersChannel"   closes the window, marks in the user's registry
//                            key that the link was followed, leaves the
//                            current channel and asks the host to carry out
//                            the masters channel link code; 0.
//
// "OnClose" and "OnMoveMastersChannel" answer E_ABORT and do nothing on an
// instance without a live window, or when the input's optional child `hwnd`
// (a window handle as an address) names another window: the host may send
// them to every instance and only the one that owns the window acts.
//
// Life. The UI system gets a new instance for each window from the host's
// custom window factory. The instance that "Create" was called on has no
// window and asks to be dropped after the call (destroy-after-call); the
// window's instance binds itself to its window once the window is built and
// goes with it (see ActionElement.h): the factory that made it drops it at
// WM_NCDESTROY and it is deleted when the window's last message returns.
//
// Layout. Once the window and its children exist the caption comes from
// IDS_INFO_CAPTION, the window takes its size from the measured sample lines
// (AlertSize), is centred on its owner (the screen without one) and shown;
// the exit button goes to the top right corner and the OK button to the
// bottom centre; the two pictures get their images. Controls the skin does
// not define are left out of the layout.
#pragma once

#include <vector>

#include "action/ActionElementImpl.h"
#include "xmlui/XmlNormalWnd.h"

class CZelPicture;

class ContainerMastersChannelAlert : public XmlNormalWnd, public ActionElementImpl<ContainerMastersChannelAlert> {
public:
    static constexpr const char* kElementName = "ContainerMastersChannelAlert";
    static constexpr const char* kDescriptorName = "MastersChannelAlert";
    static constexpr const char* kClickedValue = "17_MastersAlert_Clicked";
    static constexpr const char* kIconImage = "icon_information.bmp";
    static constexpr const char* kLinkImage = "ico_link.bmp";
    // Request type of the host's user menu that carries out a link code.
    static constexpr LONG kLinkRequest = 25;
    static constexpr int kMinWidth = 300;
    static constexpr int kMinHeight = 150;

    ContainerMastersChannelAlert();
    ~ContainerMastersChannelAlert() override = default;

    LONG Create(CZelVariant* in, CZelVariant* out);
    LONG OnClose(CZelVariant* in, CZelVariant* out);
    LONG OnMoveMastersChannel(CZelVariant* in, CZelVariant* out);
    using XmlNormalWnd::Create;
    using XmlWnd::OnClose;

    // Esc closes the window; then the base's handling (Tab) in every case.
    BOOL PreTranslateMessage(MSG* msg) override;
    // The base's first, then the controls, caption, layout and pictures.
    BOOL OnInitWindow() override;

    // The window size for the largest text extent of `lineCount` sample
    // lines: width at least kMinWidth, height (text height + 10) per line
    // plus 115, at least kMinHeight.
    static SIZE AlertSize(SIZE largestText, int lineCount);
    // The masters channel link code for a server serial: "#cGG", the serial
    // and the number 7 in base-64 digits (3 and 1 digits at least), "/0/0".
    static CString LinkCode(LONG serverSerial);
    // The registry key of a user below HKEY_CURRENT_USER, "%s\Users\%d".
    static CString UserKey(LONG userSerial);

    const std::vector<CString>& GetMeasuringLines() const { return m_measuringLines; }
    CZelPicture* GetIconPicture() const { return m_icon; }
    CZelPicture* GetLinkPicture() const { return m_linkImage; }

private:
    bool HasLiveWindow() const;
    // Whether the call is for this instance's live window (see above).
    bool IsCallForThisWindow(CZelVariant* in) const;
    void BindControls();
    CWnd* ChildWnd(const char* name) const;
    void SetCaption();
    // The largest extent of the measuring lines in the window's font.
    SIZE MeasureLines() const;
    void PlaceWindow(SIZE size);
    void PlaceButtons(SIZE size);
    void ShowPictures();
    static void MarkClicked(CZelVariant& myInfo);
    static void LeaveChannel();

    std::vector<CString> m_measuringLines;
    CZelPicture* m_icon = nullptr;
    CWnd* m_okButton = nullptr;
    CWnd* m_exitButton = nullptr;
    CWnd* m_link = nullptr;
    CWnd* m_alertText = nullptr;
    CZelPicture* m_linkImage = nullptr;
};

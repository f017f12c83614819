/*
 * Builds a dialog box from its descriptor and runs it modeless or modal. Create turns the
 * descriptor's style and placed rectangle into an in-memory dialog template, then calls either
 * DoModal or CreateIndirect. CDialog then calls OnInitDialog, which sets up the background
 * painter, registers and shapes the window, runs InitWindow, and sets the icons, cursor, caption
 * and position. An InitWindow failure comes back to Create through m_initFailed, and Create
 * destroys the half-built window. DoModal keeps a hold on the object across the loop and resumes
 * any deferred close of the pop-up owner noted during init.
 */
#include "xmlui/XmlDialog.h"

#include <algorithm>
#include <limits>

#include "platform/CWinThread.h"
#include "xmlui/XmlImageStyle.h"
#include "xmlui/XmlStringTSystem.h"
#include "xmlui/XmlUISystem.h"

IMPLEMENT_DYNCREATE(XmlDialog, CDialog)

namespace {

// Dialog template coordinates are 16-bit, so out-of-range values are pinned to the nearest end
// rather than wrapped: 40000 becomes 32767 and -40000 becomes -32768.
SHORT ToShort(LONG value) {
    return static_cast<SHORT>(std::clamp<LONG>(value, std::numeric_limits<SHORT>::min(),
                                               std::numeric_limits<SHORT>::max()));
}

}  // namespace

LONG XmlDialog::SetTitleText(const char* text) {
    m_titleText = text;
    // Before the window exists the text is only stored.
    if (m_hWnd != nullptr) Invalidate(TRUE);
    return 1;
}

// Applies the effective cursor at once through GetCursor, so a null cursor shows the default one.
// The stored cursor, not the effective one, is returned.
HCURSOR XmlDialog::SetCursor(HCURSOR cursor) {
    HCURSOR previous = m_cursor;
    m_cursor = cursor;
    ::SetCursor(GetCursor());
    return previous;
}

void XmlDialog::SetBackgroundImage(const char* name) {
    m_backgroundImage = name;
    // Without a descriptor, the new image keeps the previous style.
    if (GetDescriptor()) m_backgroundStyle = XmlImageStyle::FromBackground(*GetDescriptor()->GetProperty(), name);
    m_backgroundPainter.SetImage(SkinImagePath(name), m_backgroundStyle);
    if (m_hWnd != nullptr) Invalidate(TRUE);
}

LRESULT XmlDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Every WM_SETCURSOR is handled here and never reaches CDialog.
    if (message == WM_SETCURSOR) return HandleSetCursor(m_cursor, wParam, lParam);
    if (message == WM_ERASEBKGND && m_backgroundPainter.Paint(reinterpret_cast<HDC>(wParam))) return TRUE;
    return CDialog::WindowProc(message, wParam, lParam);
}

void XmlDialog::MoveWindow(int x, int y, int cx, int cy, UINT flags) {
    ::SetWindowPos(m_hWnd, nullptr, x, y, cx, cy, flags | SWP_NOZORDER);
}

XmlUISystem* XmlDialog::GetUISystem() const { return XmlUISystem::GetInstance(); }

DLGTEMPLATE XmlDialog::MakeTemplate(CWnd* parent) const {
    const XmlDescriptorProperty& property = *GetDescriptor()->GetProperty();
    DWORD style = property.m_style;
    // A style with neither WS_CHILD nor WS_POPUP becomes a pop-up. A style with both keeps both
    // and is placed as a child.
    if (!(style & (WS_CHILD | WS_POPUP))) style |= WS_POPUP;
    const bool child = (style & WS_CHILD) != 0;
    // ParentArea gets the parent's handle (null without a parent) and whether the dialog is a
    // child. Non-child dialogs are placed again later by PlaceOverMainWindow.
    RECT place = PlaceIn(ParentArea(parent != nullptr ? parent->m_hWnd : nullptr, child));
    // The template has no items, because the children come from the descriptor.
    return DLGTEMPLATE{style,
                       property.m_exStyle,
                       0,
                       ToShort(place.left),
                       ToShort(place.top),
                       ToShort(place.right - place.left),
                       ToShort(place.bottom - place.top)};
}

BOOL XmlDialog::Create(CWnd* parent, INT_PTR* modalResult) {
    // A second call on a live window does nothing and fails.
    if (!GetDescriptor() || m_hWnd != nullptr) return FALSE;
    const DLGTEMPLATE dialogTemplate = MakeTemplate(parent);
    // Saved for OnInitDialog, which registers the window under this parent while creation is still
    // running.
    m_registryParent = parent;
    // Reset so that a failure from an earlier attempt is not seen again.
    m_initFailed = false;
    // A modal descriptor without modalResult still opens modeless.
    if (modalResult != nullptr && GetDescriptor()->GetProperty()->m_modal) {
        InitModalIndirect(&dialogTemplate, parent);
        *modalResult = DoModal();
        // This returns TRUE even when init failed; the EndDialog(-1) result then reaches
        // *modalResult.
        return TRUE;
    }
    if (!CreateIndirect(&dialogTemplate, parent)) return FALSE;
    // Returning FALSE from OnInitDialog does not make CreateIndirect fail, so init failure is
    // visible only through this flag.
    if (m_initFailed) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

BOOL XmlDialog::OnInitWindow() { return TRUE; }

BOOL XmlDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    const XmlDescriptorProperty& property = *GetDescriptor()->GetProperty();
    // The background comes from the descriptor's "BG" image before any children are made.
    m_backgroundImage = property.m_bgImage;
    m_backgroundStyle = XmlImageStyle::FromBackground(property);
    m_backgroundPainter.SetImage(SkinImagePath(property.m_bgImage), m_backgroundStyle);
    RegisterWindow(m_registryParent);
    ApplyShape();
    // On failure, the icons, cursor, caption and placement are all skipped.
    if (!InitWindow()) {
        m_initFailed = true;
        // A modal box that cannot be built ends at once.
        if (IsInModalLoop()) EndDialog(-1);
        return FALSE;
    }
    ApplyIcons();
    m_defaultCursor = ::LoadCursor(nullptr, IDC_ARROW);
    // A descriptor cursor that fails to load leaves m_cursor as it was, so GetCursor falls back to
    // the arrow.
    if (HCURSOR cursor = LoadDescriptorCursor()) m_cursor = cursor;
    // Without a string system the caption stays unset.
    if (XmlStringTSystem* strings = XmlStringTSystem::GetInstance())
        SetWindowText(strings->GetString(property.m_caption));
    PlaceOverMainWindow();
    NoteModalOwner();
    return TRUE;
}

void XmlDialog::PlaceOverMainWindow() {
    // Child dialogs keep the place given in the template.
    if (GetStyle() & WS_CHILD) return;
    CWnd* main = AfxGetMainWnd();
    // When the dialog is itself the main window, or there is no main window, it is placed as if it
    // had no owner.
    HWND mainWindow = main != nullptr && main != this ? main->m_hWnd : nullptr;
    RECT place = PlaceIn(ParentArea(mainWindow, false));
    ::SetWindowPos(m_hWnd, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
}

// A modal box over an XML pop-up window makes that window defer its close.
void XmlDialog::NoteModalOwner() {
    // Only dialogs inside DoModal take part; modeless dialogs never defer an owner's close.
    if (!IsInModalLoop() || m_pParentWnd == nullptr) return;
    auto* owner = dynamic_cast<XmlWnd*>(m_pParentWnd);
    // Only an XmlWnd owner whose live window has the pop-up style is noted.
    if (owner == nullptr || m_pParentWnd->m_hWnd == nullptr || !(m_pParentWnd->GetStyle() & WS_POPUP)) return;
    owner->AddOwnedModal(m_hWnd);
    // Kept so that DoModal can resume this owner's deferred close after the loop ends.
    m_modalOwner = m_pParentWnd->m_hWnd;
}

INT_PTR XmlDialog::DoModal() {
    // The window goes inside CDialog::DoModal; the object must outlive it.
    HoldRelease();
    // Set before CDialog::DoModal, so OnInitDialog, which runs inside it, ends the loop on failure
    // and notes its owner.
    SetInModalLoop(true);
    const INT_PTR result = CDialog::DoModal();
    SetInModalLoop(false);
    const HWND owner = m_modalOwner;
    // Cleared before resuming so a later loop starts without a stale owner. When no owner was
    // noted, the resume gets null.
    m_modalOwner = nullptr;
    ResumeDeferredClose(owner);
    ReleaseHold();
    return result;
}

// Disabled while another modal loop runs over this dialog; EndModalState enables it again.
void XmlDialog::BeginModalState() { ::EnableWindow(m_hWnd, FALSE); }

void XmlDialog::EndModalState() { ::EnableWindow(m_hWnd, TRUE); }

/*
 * Binds an XML-described window object to its native window. InitWindow sets the font, creates a
 * child window for each child descriptor through XmlUISystem, hooks the handle so that XmlWndProc
 * sees its messages, and raises topmost children. XmlWndProc first runs the descriptor's commands,
 * then handles sizing, closing and item messages, and passes everything else to the previous
 * procedure. Parent and child links are kept on both sides and are cut in Detach. On WM_NCDESTROY
 * the object unhooks and unregisters, then is released to its factory or deleted, unless a hold
 * from CreateWindow defers the release until ReleaseHold.
 */
#include "xmlui/XmlWnd.h"

#include <algorithm>

#include "platform/CWnd.h"
#include "platform/WinGdi.h"
#include "xmlui/XmlIDGenerator.h"
#include "xmlui/XmlImageRegion.h"
#include "xmlui/XmlImageSystem.h"
#include "xmlui/XmlUIFactory.h"
#include "xmlui/XmlUISystem.h"

// Undoes what InitWindow and RegisterWindow left in place when the object goes before its window.
// The previous procedure comes back only while the handle still exists, and the font is deleted
// after the window no longer refers to this object.
XmlWnd::~XmlWnd() {
    HWND window = GetXmlHwnd();
    if (window != nullptr && IsSubclassed()) Unsubclass(window);
    UnregisterWindow();
    Detach();
    if (m_font != nullptr) DeleteObject(m_font);
}

// The base class makes no window; window classes such as XmlWeb override this.
BOOL XmlWnd::Create(CWnd* /*parent*/, INT_PTR* /*modalResult*/) { return FALSE; }

BOOL XmlWnd::OnInitWindow() { return TRUE; }

CString XmlWnd::GetFullName() const { return m_descriptor ? m_descriptor->GetFullName() : CString(); }

UINT XmlWnd::GetControlID() const { return m_descriptor ? m_descriptor->GetProperty()->m_id : 0; }

CWnd* XmlWnd::GetWnd() const {
    // The cross-cast from XmlWnd to its CWnd side is computed once and cached in m_wnd. It is null
    // for an object that is not also a CWnd.
    if (m_wnd == nullptr) m_wnd = dynamic_cast<CWnd*>(const_cast<XmlWnd*>(this));
    return m_wnd;
}

HWND XmlWnd::GetXmlHwnd() const {
    CWnd* wnd = GetWnd();
    return wnd == nullptr ? nullptr : wnd->m_hWnd;
}

XmlWnd* XmlWnd::FromHandle(HWND window) {
    if (window == nullptr || !IsWindow(window)) return nullptr;
    // IsWindow rejects stale handles. The property is set by Subclass and removed by Unsubclass,
    // so a handle that is not hooked yields null.
    return static_cast<XmlWnd*>(GetProp(window, PROP_NAME_XMLWND));
}

XmlWnd* XmlWnd::FindChild(const char* name) const {
    if (name == nullptr || !m_descriptor) return nullptr;
    CString key;
    // Children are keyed by full dotted name, so a short name is prefixed with this window's full
    // name. In "MainWindow", FindChild("btnHelp") looks up "MainWindow.btnHelp".
    key.Format("%s.%s", GetFullName().GetString(), name);
    auto found = m_childMap.find(key.str());
    return found == m_childMap.end() ? nullptr : found->second;
}

// Window initialisation ------------------------------------------------------

BOOL XmlWnd::InitWindow() {
    // Fails without a handle or a descriptor. A failed subclass stops before OnInitWindow, so
    // derived setup runs only on a hooked window, after its children exist.
    if (GetXmlHwnd() == nullptr || !m_descriptor) return FALSE;
    CreateFont();
    CreateChildren();
    if (!Subclass()) return FALSE;
    RaiseTopmostChildren();
    return OnInitWindow();
}

void XmlWnd::CreateFont() {
    // The font is built once from the descriptor's LOGFONT and kept in m_font for the destructor
    // to delete. WM_SETFONT with TRUE asks the window to redraw with it.
    if (m_font == nullptr) m_font = CreateFontIndirect(&m_descriptor->GetProperty()->m_logFont);
    if (m_font != nullptr) SendMessage(GetXmlHwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(m_font), TRUE);
}

void XmlWnd::CreateChildren() {
    XmlUISystem* ui = XmlUISystem::GetInstance();
    if (ui == nullptr) return;
    // A copy: creating a child may load or replace descriptors.
    const std::vector<CZelPtr<XmlDescriptor>> children = m_descriptor->GetChildren();
    for (const CZelPtr<XmlDescriptor>& child : children) {
        if (!child) continue;
        // Each child is created by full name under this window's CWnd, so XmlUISystem records this
        // window as its parent. A child that fails to be created is skipped, and its reason stays
        // available through GetCreateFailure.
        XmlWnd* created = ui->CreateWindow(child->GetFullName(), GetWnd(), nullptr);
        if (created != nullptr) AddChild(created);
    }
}

void XmlWnd::AddChild(XmlWnd* child) {
    child->m_parent = this;
    // A repeated full name overwrites the map entry, so FindChild returns the latest child of that
    // name, while the vector holds each child once for sizing and raising.
    m_childMap[child->GetFullName().str()] = child;
    if (std::find(m_children.begin(), m_children.end(), child) == m_children.end()) m_children.push_back(child);
}

void XmlWnd::ForgetChild(XmlWnd* child) {
    m_children.erase(std::remove(m_children.begin(), m_children.end(), child), m_children.end());
    // Removes entries by value rather than by key, so every entry that points at the child goes,
    // whatever its key.
    for (auto it = m_childMap.begin(); it != m_childMap.end();) {
        if (it->second == child)
            it = m_childMap.erase(it);
        else
            ++it;
    }
}

// Parent and children forget this object.
void XmlWnd::Detach() {
    // Children are unlinked, not destroyed, so none of them keeps pointing at a parent object that
    // is going away.
    if (m_parent != nullptr) m_parent->ForgetChild(this);
    m_parent = nullptr;
    for (XmlWnd* child : m_children) child->m_parent = nullptr;
    m_children.clear();
    m_childMap.clear();
}

bool XmlWnd::Subclass() {
    if (IsSubclassed()) return true;
    HWND window = GetXmlHwnd();
    auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtr(window, GWLP_WNDPROC));
    // Refuses a missing procedure, or one that is already XmlWndProc, so m_previousProc can never
    // be XmlWndProc itself and calls through it cannot loop back.
    if (previous == nullptr || previous == &XmlWndProc) return false;
    SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&XmlWndProc));
    // Without the property, XmlWndProc could not find this object, so the old procedure is put
    // back and the hook is abandoned.
    if (!SetProp(window, PROP_NAME_XMLWND, this)) {
        SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        return false;
    }
    m_previousProc = previous;
    return true;
}

void XmlWnd::Unsubclass(HWND window) {
    // The procedure is restored only while XmlWndProc is still installed, which leaves a later
    // subclasser's procedure in place. The property is removed only while it still points at this
    // object.
    if (GetWindowLongPtr(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&XmlWndProc))
        SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_previousProc));
    if (GetProp(window, PROP_NAME_XMLWND) == this) RemoveProp(window, PROP_NAME_XMLWND);
    m_previousProc = nullptr;
}

void XmlWnd::RaiseTopmostChildren() {
    for (XmlWnd* child : m_children) {
        HWND handle = child->GetXmlHwnd();
        // Once all children exist, HWND_TOP puts each child marked WS_EX_TOPMOST at the top of the
        // sibling order without moving, sizing or activating it.
        if (handle != nullptr && (GetWindowLongPtr(handle, GWL_EXSTYLE) & WS_EX_TOPMOST))
            SetWindowPos(handle, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

// Shape ----------------------------------------------------------------------

namespace {

// The background image's pixels, when its file can be read.
bool LoadBackground(const XmlDescriptorProperty& property, XmlImageRegion* image) {
    XmlImageSystem* images = XmlImageSystem::GetInstance();
    // Fails without a background image name or an image system. The name is resolved to a file
    // path through the image system before loading.
    if (property.m_bgImage.IsEmpty() || images == nullptr) return false;
    return image->Load(images->GetImagePath(property.m_bgImage));
}

}  // namespace

void XmlWnd::ApplyShape() {
    HWND window = GetXmlHwnd();
    if (window == nullptr || !m_descriptor) return;
    const XmlDescriptorProperty& property = *m_descriptor->GetProperty();
    XmlImageSystem* images = XmlImageSystem::GetInstance();
    XmlImageSystem::ImagePtr info;
    if (images != nullptr && !property.m_bgImage.IsEmpty()) info = images->GetImageInfo(property.m_bgImage);
    const bool hasRegions = info && !info->m_regions.empty();
    // There are three cases, tried in this order. With m_bgRegion set and the image info listing
    // rectangles, those rectangles are cut out of the client rectangle. With no rectangles and
    // m_bgFrame set, a frame region is built at client size. Otherwise the region comes from the
    // key pixels of the image file, and an image without key pixels leaves the region unchanged.
    if (property.m_bgRegion && hasRegions) {
        RECT client{};
        GetClientRect(window, &client);
        HRGN region = CreateRectRgnIndirect(&client);
        for (const RECT& cut : info->m_regions) {
            HRGN piece = CreateRectRgnIndirect(&cut);
            CombineRgn(region, region, piece, RGN_DIFF);
            DeleteObject(piece);
        }
        // After success the window owns the region, so it is deleted here only when SetWindowRgn
        // fails.
        if (!SetWindowRgn(window, region, TRUE)) DeleteObject(region);
    } else if (!hasRegions && property.m_bgFrame) {
        ApplyBackgroundRegion();
    } else {
        XmlImageRegion image;
        if (LoadBackground(property, &image) && image.HasKeyPixels()) {
            HRGN region = image.CreateRegion();
            if (!SetWindowRgn(window, region, TRUE)) DeleteObject(region);
        }
    }
    if (property.m_alphaBlend != 0) {
        SetWindowLongPtr(window, GWL_EXSTYLE, GetWindowLongPtr(window, GWL_EXSTYLE) | WS_EX_LAYERED);
        // Only the low byte of m_alphaBlend is used as opacity; for example, 0x1C8 gives 200. The
        // key colour becomes transparent at the same time.
        SetLayeredWindowAttributes(window, XmlImageRegion::KeyColor, static_cast<BYTE>(property.m_alphaBlend & 0xFF),
                                   LWA_COLORKEY | LWA_ALPHA);
    }
}

void XmlWnd::ApplyBackgroundRegion() {
    HWND window = GetXmlHwnd();
    XmlImageRegion image;
    if (window == nullptr || !m_descriptor || !LoadBackground(*m_descriptor->GetProperty(), &image)) return;
    if (!image.HasKeyPixels()) return;
    RECT client{};
    GetClientRect(window, &client);
    // The frame region is fitted to the current client size, which is why OnSize reapplies the
    // shape on each resize.
    HRGN region = image.CreateFrameRegion(SIZE{client.right - client.left, client.bottom - client.top});
    if (!SetWindowRgn(window, region, TRUE)) DeleteObject(region);
}

// Icons and cursor -----------------------------------------------------------

CString XmlWnd::SkinImagePath(const char* name) {
    XmlImageSystem* images = XmlImageSystem::GetInstance();
    if (name == nullptr || *name == '\0') return CString();
    // An empty name gives an empty path. Without an image system, the name itself is used as the
    // path.
    return images != nullptr ? images->GetImagePath(name) : CString(name);
}

void XmlWnd::ApplyIcons() {
    HWND window = GetXmlHwnd();
    if (window == nullptr || !m_descriptor || m_descriptor->GetProperty()->m_icon.IsEmpty()) return;
    const CString path = SkinImagePath(m_descriptor->GetProperty()->m_icon);
    const struct {
        WPARAM kind;
        int cx;
        int cy;
    } icons[] = {{ICON_SMALL, SM_CXSMICON, SM_CYSMICON}, {ICON_BIG, SM_CXICON, SM_CYICON}};
    for (const auto& icon : icons) {
        HANDLE loaded = ::LoadImage(nullptr, path, IMAGE_ICON, GetSystemMetrics(icon.cx), GetSystemMetrics(icon.cy),
                                    LR_LOADFROMFILE | LR_SHARED);
        if (loaded != nullptr) SendMessage(window, WM_SETICON, icon.kind, reinterpret_cast<LPARAM>(loaded));
    }
}

HCURSOR XmlWnd::LoadDescriptorCursor() const {
    if (!m_descriptor || m_descriptor->GetProperty()->m_cursor.IsEmpty()) return nullptr;
    const CString path = SkinImagePath(m_descriptor->GetProperty()->m_cursor);
    // Zero sizes with LR_DEFAULTSIZE load the cursor at the system's default cursor size.
    return static_cast<HCURSOR>(
        ::LoadImage(nullptr, path, IMAGE_CURSOR, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE | LR_SHARED));
}

LRESULT XmlWnd::HandleSetCursor(HCURSOR cursor, WPARAM wParam, LPARAM lParam) {
    // The low word of lParam is the hit-test code. It is read as signed because codes such as
    // HTERROR are negative. The descriptor's cursor applies only over the client area.
    const bool client = static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lParam))) == HTCLIENT;
    if (client && cursor != nullptr) {
        ::SetCursor(cursor);
        return TRUE;
    }
    HWND window = GetXmlHwnd();
    // A nonzero result from DefWindowProc means the cursor was already set, and that choice
    // stands. Outside the client area nothing more is done, and inside it an arrow is the
    // fallback.
    if (::DefWindowProc(window, WM_SETCURSOR, wParam, lParam) != 0) return TRUE;
    if (!client) return FALSE;
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    return TRUE;
}

// Registry -------------------------------------------------------------------

void XmlWnd::RegisterWindow(CWnd* parent) {
    XmlUISystem* ui = XmlUISystem::GetInstance();
    if (ui == nullptr || !m_descriptor) return;
    // The name is stored so that UnregisterWindow removes the same key even if the descriptor's
    // name changes later.
    m_registeredName = GetFullName();
    m_registered = ui->RegisterWindow(m_registeredName, GetWnd(), parent) != 0;
}

void XmlWnd::UnregisterWindow() {
    // m_registered makes the removal happen once, from HandleNcDestroy or from the destructor,
    // whichever runs first.
    if (!m_registered) return;
    m_registered = false;
    if (XmlUISystem* ui = XmlUISystem::PeekInstance()) ui->UnregisterWindow(m_registeredName, GetWnd());
}

// Release --------------------------------------------------------------------

void XmlWnd::SetOrigin(bool custom, bool owned) {
    // m_custom sends the release to the custom factory first. m_owned allows delete when the
    // factory does not take the object back.
    m_custom = custom;
    m_owned = owned;
}

bool XmlWnd::ReleaseHold() {
    // Holds nest as a counter. Only the last ReleaseHold can release, and only when OnFinalDestroy
    // ran while the object was held. It returns true exactly when this call freed the object,
    // which must not be touched afterwards.
    if (m_holdRelease > 0) --m_holdRelease;
    if (m_holdRelease > 0 || !m_releasePending) return false;
    m_releasePending = false;
    ReleaseObject();
    return true;
}

void XmlWnd::ReleaseObject() {
    if (m_custom) {
        XmlUIFactory* factory = XmlUIFactory::PeekInstance();
        // Only a 0 from DestroyCustomWnd falls through to the owned check and delete.
        if (factory != nullptr && factory->DestroyCustomWnd(GetWnd()) != 0) return;
    }
    if (!m_owned) return;
    // Deleting through the CWnd pointer removes the whole object when it is also a CWnd; delete
    // this covers an object with no CWnd side.
    if (CWnd* wnd = GetWnd())
        delete wnd;
    else
        delete this;
}

void XmlWnd::OnFinalDestroy() {
    // While CreateWindow still holds the object, the release is only noted, so Create returns into
    // a live object and ReleaseHold frees it later.
    if (m_holdRelease > 0) {
        m_releasePending = true;
        return;
    }
    ReleaseObject();
}

// Modal bookkeeping ----------------------------------------------------------

void XmlWnd::AddOwnedModal(HWND dialog) {
    // Handles of dialogs that have died are dropped first, so the list holds only live dialogs and
    // does not grow.
    m_ownedModals.erase(std::remove_if(m_ownedModals.begin(), m_ownedModals.end(),
                                       [](HWND owned) { return !IsWindow(owned); }),
                        m_ownedModals.end());
    if (dialog != nullptr && std::find(m_ownedModals.begin(), m_ownedModals.end(), dialog) == m_ownedModals.end())
        m_ownedModals.push_back(dialog);
}

bool XmlWnd::HasModalLoopOver() const {
    // True while any dialog this window owns is in its modal loop. FromHandle yields null for
    // handles that are no longer hooked.
    for (HWND owned : m_ownedModals) {
        XmlWnd* dialog = FromHandle(owned);
        if (dialog != nullptr && dialog->IsInModalLoop()) return true;
    }
    return false;
}

void XmlWnd::ResumeDeferredClose(HWND owner) {
    XmlWnd* window = FromHandle(owner);
    // Called with the owner when a modal loop ends. A close that OnClose held back is posted again
    // only once no owned dialog is still in its loop.
    if (window == nullptr || !window->m_closePending || window->HasModalLoopOver()) return;
    window->m_closePending = 0;
    PostMessage(owner, WM_CLOSE, 0, 0);
}

BOOL XmlWnd::OnClose(WPARAM /*wParam*/, LPARAM /*lParam*/, LRESULT* result) {
    // Without a running modal loop, FALSE lets the previous procedure close the window normally.
    // Otherwise the close is swallowed and remembered, so the owner is not destroyed under the
    // loop.
    if (!HasModalLoopOver()) return FALSE;
    m_closePending = 1;
    *result = 0;
    return TRUE;
}

// Messages -------------------------------------------------------------------

BOOL XmlWnd::OnMeasureItem(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // The stand-in's menus are not drawn by their owner: there is no item
    // to measure beyond what the window class does by default.
    HWND window = GetXmlHwnd();
    *result = CallWindowProc(m_previousProc, window, WM_MEASUREITEM, wParam, lParam);
    // TRUE keeps XmlWndProc from passing the message to the previous procedure a second time.
    return TRUE;
}

// FALSE passes WM_DRAWITEM unchanged to the previous procedure.
BOOL XmlWnd::OnDrawItem(WPARAM /*wParam*/, LPARAM /*lParam*/, LRESULT* /*result*/) { return FALSE; }

BOOL XmlWnd::OnSize(WPARAM /*wParam*/, LPARAM /*lParam*/, LRESULT* /*result*/) {
    HWND window = GetXmlHwnd();
    // The shape is reapplied first, because frame and cut-out regions depend on the client size.
    ApplyShape();
    RECT client{};
    GetClientRect(window, &client);
    // All children move in one batch. If DeferWindowPos fails it returns null, the remaining
    // children are skipped, and no EndDeferWindowPos is called.
    HDWP moves = BeginDeferWindowPos(static_cast<int>(m_children.size()));
    for (XmlWnd* child : m_children) {
        HWND handle = child->GetXmlHwnd();
        if (handle == nullptr || !child->m_descriptor || moves == nullptr) continue;
        RECT place = XmlUISystem::PlaceInParent(client, *child->m_descriptor);
        moves = DeferWindowPos(moves, handle, nullptr, place.left, place.top, place.right - place.left,
                               place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (moves != nullptr) EndDeferWindowPos(moves);
    // FALSE lets the previous procedure see WM_SIZE as well.
    return FALSE;
}

RECT XmlWnd::PlaceIn(const RECT& parentClient) const {
    if (!m_descriptor) return parentClient;
    return XmlUISystem::PlaceInParent(parentClient, *m_descriptor);
}

RECT XmlWnd::ParentArea(HWND parent, bool child) {
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    // Without a live parent, the area is the screen. A child is placed in its parent's client
    // coordinates, and a top-level window in the parent's screen rectangle.
    if (parent == nullptr || !IsWindow(parent)) return area;
    if (child)
        GetClientRect(parent, &area);
    else
        GetWindowRect(parent, &area);
    return area;
}

LRESULT CALLBACK XmlWnd::XmlWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The object is found through the window property, so each hooked handle leads to its own
    // XmlWnd. Without the property, the message is dropped with 0.
    XmlWnd* self = static_cast<XmlWnd*>(GetProp(window, PROP_NAME_XMLWND));
    if (self == nullptr) return 0;
    // A command may destroy the window (and with it this object).
    if (!self->RouteCommands(window, message, wParam, lParam)) return 0;
    // WM_NCDESTROY is the last message the window gets, so after the commands have run it goes
    // straight to HandleNcDestroy.
    if (message == WM_NCDESTROY) return self->HandleNcDestroy(window, wParam, lParam);
    LRESULT result = 0;
    if (self->HandleSpecial(message, wParam, lParam, &result)) return result;
    return CallWindowProc(self->m_previousProc, window, message, wParam, lParam);
}

BOOL XmlWnd::HandleSpecial(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    switch (message) {
        case WM_MEASUREITEM:
            return OnMeasureItem(wParam, lParam, result);
        case WM_DRAWITEM:
            return OnDrawItem(wParam, lParam, result);
        case WM_SIZE:
            return OnSize(wParam, lParam, result);
        case WM_CLOSE:
            return OnClose(wParam, lParam, result);
        default:
            return FALSE;
    }
}

LRESULT XmlWnd::HandleNcDestroy(HWND window, WPARAM wParam, LPARAM lParam) {
    // The previous procedure is saved before Unsubclass clears it, because the message must still
    // reach it. The object is released only after that call returns.
    WNDPROC previous = m_previousProc;
    Unsubclass(window);
    UnregisterWindow();
    Detach();
    LRESULT result = CallWindowProc(previous, window, WM_NCDESTROY, wParam, lParam);
    OnFinalDestroy();
    return result;
}

bool XmlWnd::RouteCommands(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_descriptor) return true;
    if (message == WM_COMMAND) {
        auto source = reinterpret_cast<HWND>(lParam);
        // A WM_COMMAND with identifier 0, or from a window that no longer exists, runs no commands
        // but still goes on to normal handling.
        if (LOWORD(wParam) == 0 || (source != nullptr && !IsWindow(source))) return true;
        // The message carries only 16 bits of the identifier; the sending
        // control's window holds all of it (identifiers grow past 65535).
        const UINT id = source != nullptr ? static_cast<UINT>(GetDlgCtrlID(source)) : LOWORD(wParam);
        return RunCommands(window, message, HIWORD(wParam), id, true, wParam, lParam);
    }
    if (message == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // For WM_NOTIFY, wParam is the sender's identifier, and the header's notification code is
        // compared with command.notify.
        if (wParam == 0 || header == nullptr || (header->hwndFrom != nullptr && !IsWindow(header->hwndFrom)))
            return true;
        return RunCommands(window, message, header->code, static_cast<UINT>(wParam), true, wParam, lParam);
    }
    // Other messages match on the message alone. Code and id do not matter because matchTarget is
    // false.
    return RunCommands(window, message, 0, 0, false, wParam, lParam);
}

bool XmlWnd::RunCommands(HWND window, UINT message, DWORD code, UINT id, bool matchTarget, WPARAM wParam,
                         LPARAM lParam) {
    // A copy: a command may end the window and with it the descriptor.
    const std::vector<XmlCommand> commands = m_descriptor->GetProperty()->m_commands;
    // Each matching command runs in list order.
    for (const XmlCommand& command : commands) {
        if (command.msg != message) continue;
        if (matchTarget && (command.notify != code || !CommandTargets(command, id))) continue;
        XmlUISystem* ui = XmlUISystem::PeekInstance();
        // Without XmlUISystem no command can run, and the message goes on to normal handling.
        if (ui == nullptr) return true;
        ui->ExecuteCommand(command, GetWnd(), wParam, lParam);
        // After each command the window must still exist and still be hooked to this object.
        // Otherwise false tells XmlWndProc to stop, since this object may be gone.
        if (!IsWindow(window) || GetProp(window, PROP_NAME_XMLWND) != this) return false;
    }
    return true;
}

bool XmlWnd::CommandTargets(const XmlCommand& command, UINT id) const {
    // A command targets id when its name is a child of this window with that control ID, so
    // "btnHelp" matches the child "MainWindow.btnHelp" by its ID. Failing that, it matches when
    // the ID generator maps the name to id. An empty name targets nothing.
    if (command.name.IsEmpty()) return false;
    const XmlWnd* child = FindChild(command.name);
    if (child != nullptr && child->GetControlID() == id) return true;
    XmlIDGenerator* ids = XmlIDGenerator::PeekInstance();
    return ids != nullptr && ids->FindID(command.name) == id;
}

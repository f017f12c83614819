/*
 * Prints the window tree. PrintAll walks the desktop's top-level windows, and Print recurses
 * depth-first through each window's children. Each window gets one PrintLine, followed by
 * PrintLeftOut's lines for descriptor children that got no window. Names come from the XmlWnd when
 * a window has one, else from its permanent CWnd's run-time class. The count returned covers live
 * windows only, not the "not created" lines.
 */
#include "host/WindowTreePrinter.h"

#include <cstring>
#include <ostream>

#include "controls/CZelButton.h"
#include "controls/list/CZelListCtrl.h"
#include "platform/CWnd.h"
#include "xmlui/XmlUISystem.h"
#include "xmlui/XmlWnd.h"

// A descriptor window's full name wins over the class name of its CWnd.
std::string WindowTreePrinter::NameOf(HWND window) {
    if (XmlWnd* xml = XmlWnd::FromHandle(window)) return xml->GetFullName().str();
    CWnd* object = CWnd::FromHandlePermanent(window);
    if (object == nullptr) return "(window)";
    return std::string("(") + object->GetRuntimeClass()->m_lpszClassName + ")";
}

std::string WindowTreePrinter::FaceOf(HWND window) {
    CWnd* object = CWnd::FromHandlePermanent(window);
    if (object == nullptr) return "";
    // Compares class names at each level of the base-class chain, so subclasses of CZelButton
    // match as well.
    for (const CRuntimeClass* cls = object->GetRuntimeClass(); cls != nullptr; cls = cls->m_pBaseClass)
        if (std::strcmp(cls->m_lpszClassName, "CZelButton") == 0)
            return static_cast<CZelButton*>(object)->GetImagePath().str();
    return "";
}

void WindowTreePrinter::PrintLine(HWND window, int depth) {
    XmlWnd* xml = XmlWnd::FromHandle(window);
    // Descriptor windows report the descriptor's control ID; others report the one the window
    // system holds.
    const LONG id = xml != nullptr ? static_cast<LONG>(xml->GetControlID()) : ::GetDlgCtrlID(window);
    RECT rect{};
    ::GetWindowRect(window, &rect);
    m_out << std::string(static_cast<size_t>(depth) * 2, ' ') << NameOf(window) << " id=" << id << " rect=("
          << rect.left << "," << rect.top << ")-(" << rect.right << "," << rect.bottom << ") "
          << (::IsWindowVisible(window) ? "visible" : "hidden");
    const std::string face = FaceOf(window);
    if (!face.empty()) m_out << " face=" << face;
    // dynamic_cast of a null pointer yields null, so windows without a CWnd get no rows field.
    if (auto* list = dynamic_cast<CZelListCtrl*>(CWnd::FromHandlePermanent(window)))
        m_out << " rows=" << list->GetItemCount() << " selected=" << list->GetSelection();
    m_out << "\n";
}

int WindowTreePrinter::Print(HWND window, int depth) {
    PrintLine(window, depth);
    int count = 1;
    // GW_CHILD followed by GW_HWNDNEXT visits the children in Z order, topmost first.
    for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
        count += Print(child, depth + 1);
    // Not-created children are listed after all live children, one level deeper than the window.
    PrintLeftOut(window, depth + 1);
    return count;
}

void WindowTreePrinter::PrintLeftOut(HWND window, int depth) {
    XmlWnd* xml = XmlWnd::FromHandle(window);
    XmlUISystem* ui = XmlUISystem::PeekInstance();
    // Needs both the XML window and the UI system, because the failure reasons are kept by the UI
    // system.
    if (xml == nullptr || ui == nullptr || !xml->GetDescriptor()) return;
    for (const CZelPtr<XmlDescriptor>& child : xml->GetDescriptor()->GetChildren()) {
        if (!child) continue;
        const CString name = child->GetFullName();
        bool live = false;
        // A descriptor child counts as live when any created child has the same full name.
        for (const XmlWnd* made : xml->GetChildren()) live = live || made->GetFullName() == name;
        const CString reason = ui->GetCreateFailure(name);
        // Children with no noted reason are left out, as are live ones.
        if (live || reason.IsEmpty()) continue;
        m_out << std::string(static_cast<size_t>(depth) * 2, ' ') << name.GetString()
              << " not created: " << reason.GetString() << "\n";
    }
}

int WindowTreePrinter::PrintAll() {
    int count = 0;
    for (HWND top = ::GetWindow(::GetDesktopWindow(), GW_CHILD); top != nullptr; top = ::GetWindow(top, GW_HWNDNEXT))
        count += Print(top, 0);
    return count;
}

/*
 * Runs an XML command as a call of an action element's method. The message and window are packed
 * into the input's children, and CallElement gets the element made for the nearest window up the
 * parent chain as its target. The result may be logged.
 */
#include "host/HostCommandHandler.h"

#include "action/ActionElement.h"
#include "action/CallElement.h"
#include "host/HostCustomWndFactory.h"
#include "platform/CWnd.h"

namespace {

// The control a WM_COMMAND or WM_NOTIFY speaks of, else the window itself.
LONG ControlIdOf(UINT message, CWnd* window, WPARAM wParam) {
    // For WM_COMMAND the control id is the low word of wParam; WM_NOTIFY carries it whole in
    // wParam.
    if (message == WM_COMMAND) return LOWORD(wParam);
    if (message == WM_NOTIFY) return static_cast<LONG>(wParam);
    // Other messages use the window's own id, or 0 when the window is null or no longer exists.
    return window != nullptr && ::IsWindow(window->GetSafeHwnd()) ? window->GetDlgCtrlID() : 0;
}

}  // namespace

void HostCommandHandler::FillInput(const XmlCommand& command, CWnd* window, WPARAM wParam, LPARAM lParam,
                                   CZelVariant& in) {
    in.Child("window")->SetPtr(window);
    in.Child("hwnd")->SetPtr(window != nullptr ? window->GetSafeHwnd() : nullptr);
    in.Child("msg")->SetNumber(static_cast<LONG>(command.msg));
    in.Child("wparam")->SetPtr(static_cast<ULONG_PTR>(wParam));
    in.Child("lparam")->SetPtr(static_cast<ULONG_PTR>(lParam));
    in.Child("notify")->SetNumber(static_cast<LONG>(command.notify));
    in.Child("name")->SetString(command.name);
    in.Child("id")->SetNumber(ControlIdOf(command.msg, window, wParam));
}

LONG HostCommandHandler::TargetOf(const char* element, CWnd* window) const {
    if (m_windows == nullptr || window == nullptr || element == nullptr) return 0;
    // Walks from the window up through its parents and stops at a null handle or one that is no
    // longer a window.
    for (HWND handle = window->GetSafeHwnd(); handle != nullptr && ::IsWindow(handle); handle = ::GetParent(handle)) {
        const ActionElement* made = m_windows->FindElement(CWnd::FromHandlePermanent(handle));
        // Names are compared without regard to case. The nearest match wins, and 0 means no
        // target.
        if (made != nullptr && made->GetName().CompareNoCase(element) == 0) return static_cast<LONG>(made->GetId());
    }
    return 0;
}

LONG HostCommandHandler::Execute(const XmlCommand& command, CWnd* window, WPARAM wParam, LPARAM lParam) {
    CZelVariant in, out;
    FillInput(command, window, wParam, lParam, in);
    // An empty module name is passed to CallElement as null.
    const char* module = command.module.IsEmpty() ? nullptr : command.module.GetString();
    LONG result = CallElement(command.action, command.method, &in, &out, module, 0,
                              TargetOf(command.action, window));
    // When a log is set, each call adds one entry with the module, action, method and result.
    if (m_log != nullptr)
        m_log->push_back({command.module.str(), command.action.str(), command.method.str(), result});
    return result;
}

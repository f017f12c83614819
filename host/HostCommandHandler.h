// The host's receiver of the commands that XML windows fire: calls the
// command's element and method by name (in the command's module when it
// names one), handing the called method the window and the message.
//
// The input variant of the called method:
//
//     window  the window object (CWnd) that received the message, as an address
//     hwnd    that window's handle, as an address
//     msg     the message (VT_I4)
//     wparam  the message's wParam, lparam its lParam, both as raw values (VT_UI4)
//     notify  the command's notification code (VT_I4; 0 for other messages)
//     name    the command's target control name (text; may be empty)
//     id      WM_COMMAND: the sending control's identifier (LOWORD of wParam);
//             WM_NOTIFY: wParam; any other message: the window's own identifier
//
// A command whose window is (or lies inside) a window that an element
// instance of the command's element class is (a module dialog made through
// the custom window factory) reaches that instance only, not every open
// window of the class.
//
// The output variant is the handler's own and is discarded; the method's
// result goes back to the window's message routing.
#pragma once

#include <string>
#include <vector>

#include "action/CZelVariant.h"
#include "xmlui/XmlCommandHandler.h"

class HostCustomWndFactory;

class HostCommandHandler : public XmlCommandHandler {
public:
    // `windows` (may be null; not owned) tells which element a window is.
    explicit HostCommandHandler(const HostCustomWndFactory* windows = nullptr) : m_windows(windows) {}

    // One command that ran, for whoever watches (the send command).
    struct Executed {
        std::string module;
        std::string action;
        std::string method;
        LONG result = 0;
    };

    LONG Execute(const XmlCommand& command, CWnd* window, WPARAM wParam, LPARAM lParam) override;

    // Every command executed from now on is appended to `log` (null: none).
    void SetLog(std::vector<Executed>* log) { m_log = log; }

    // Fills the input variant of a command's method (keys above).
    static void FillInput(const XmlCommand& command, CWnd* window, WPARAM wParam, LPARAM lParam,
                          CZelVariant& in);

    // The identifier of the instance of `element` that `window` or one of
    // its parents is; 0 (every instance) when none is.
    LONG TargetOf(const char* element, CWnd* window) const;

private:
    const HostCustomWndFactory* m_windows = nullptr;
    std::vector<Executed>* m_log = nullptr;
};

/*
 * Turns the arguments of a send or post command into a SendRequest and refuses messages the host
 * cannot deliver. It refuses messages only the window system sends, a class's private range and
 * address parameters given as numbers. Otherwise it delivers the message to a named live window
 * and reports the outcome. Parse fills the request through ParseMessage and ParseNumber and ends
 * with Refusal. Run finds the window and attaches the command handler's log for the delivery and a
 * pump of the queue, then prints the result and each command the handler logged.
 */
#include "host/WindowMessageSender.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "host/ContainerXmlUISystem.h"
#include "host/HostCommandHandler.h"
#include "platform/CWinThread.h"
#include "platform/CWnd.h"
#include "platform/WinUserControls.h"
#include "xmlui/XmlType.h"

namespace {

// Messages whose parameters are addresses; which ones.
enum class Pointer { LParam, Both };
struct PointerMessage {
    UINT message;
    Pointer in;
};
// Refusal checks every entry that matches the message, so a listed message passes only with a zero
// LPARAM, and a Both entry also needs a zero WPARAM.
constexpr PointerMessage kPointerMessages[] = {
    {WM_SETTEXT, Pointer::LParam},           {WM_GETTEXT, Pointer::LParam},
    {0x001A /* WM_SETTINGCHANGE */, Pointer::LParam},
    {0x001B /* WM_DEVMODECHANGE */, Pointer::LParam},
    {0x0024 /* WM_GETMINMAXINFO */, Pointer::LParam},
    {WM_DRAWITEM, Pointer::LParam},          {WM_MEASUREITEM, Pointer::LParam},
    {0x002D /* WM_DELETEITEM */, Pointer::LParam},
    {0x0039 /* WM_COMPAREITEM */, Pointer::LParam},
    {WM_WINDOWPOSCHANGING, Pointer::LParam}, {WM_WINDOWPOSCHANGED, Pointer::LParam},
    {0x004A /* WM_COPYDATA */, Pointer::LParam},
    {WM_NOTIFY, Pointer::LParam},
    {0x0053 /* WM_HELP */, Pointer::LParam},
    {0x007C /* WM_STYLECHANGING */, Pointer::LParam},
    {0x007D /* WM_STYLECHANGED */, Pointer::LParam},
    {0x0083 /* WM_NCCALCSIZE */, Pointer::LParam},
    {WM_GETDLGCODE, Pointer::LParam},
    {WM_TIMER, Pointer::LParam},  // a timer procedure
    {0x0213 /* WM_NEXTMENU */, Pointer::LParam},
    {0x0214 /* WM_SIZING */, Pointer::LParam},
    {0x0216 /* WM_MOVING */, Pointer::LParam},
    {0x0220 /* WM_MDICREATE */, Pointer::LParam},
    {EM_GETSEL, Pointer::Both},
    {0x00B2 /* EM_GETRECT */, Pointer::LParam},
    {0x00B3 /* EM_SETRECT */, Pointer::LParam},
    {0x00B4 /* EM_SETRECTNP */, Pointer::LParam},
    {EM_REPLACESEL, Pointer::LParam},
    {0x00C4 /* EM_GETLINE */, Pointer::LParam},
    {0x00CB /* EM_SETTABSTOPS */, Pointer::LParam},
    {0x0140 /* CB_GETEDITSEL */, Pointer::Both},
    {CB_ADDSTRING, Pointer::LParam},         {CB_GETLBTEXT, Pointer::LParam},
    {CB_INSERTSTRING, Pointer::LParam},      {CB_FINDSTRING, Pointer::LParam},
    {0x014D /* CB_SELECTSTRING */, Pointer::LParam},
    {CB_GETDROPPEDCONTROLRECT, Pointer::LParam},
    {CB_FINDSTRINGEXACT, Pointer::LParam},
    {0x0180 /* LB_ADDSTRING */, Pointer::LParam},
    {0x0181 /* LB_INSERTSTRING */, Pointer::LParam},
    {0x0189 /* LB_GETTEXT */, Pointer::LParam},
    {0x018C /* LB_SELECTSTRING */, Pointer::LParam},
    {0x018F /* LB_FINDSTRING */, Pointer::LParam},
    {0x0191 /* LB_GETSELITEMS */, Pointer::LParam},
    {0x0192 /* LB_SETTABSTOPS */, Pointer::LParam},
    {0x0198 /* LB_GETITEMRECT */, Pointer::LParam},
    {0x01A2 /* LB_FINDSTRINGEXACT */, Pointer::LParam},
};

// Sent by the window system alone, as windows are made and destroyed.
constexpr UINT kLifecycleMessages[] = {WM_CREATE, WM_NCCREATE, WM_DESTROY, WM_NCDESTROY};

// At least four hex digits, e.g. 12 gives "0x000C"; Run compares this form with the text that was
// typed.
std::string Hex(UINT value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", value);
    return text;
}

}  // namespace

// Takes decimal or 0x-prefixed hex with an optional leading minus. A negative value is stored as
// its two's complement, e.g. "-1" gives 0xFFFFFFFFFFFFFFFF and "0x10" gives 16.
bool WindowMessageSender::ParseNumber(const std::string& text, ULONGLONG& value) {
    const bool negative = !text.empty() && text[0] == '-';
    std::string digits = negative ? text.substr(1) : text;
    int base = 10;
    // The size must exceed 2, so a bare "0x" stays decimal and then fails at the 'x'.
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits = digits.substr(2);
    }
    // strtoull would take a sign or blanks of its own.
    if (digits.empty() || !std::isxdigit(static_cast<unsigned char>(digits[0]))) return false;
    char* end = nullptr;
    errno = 0;
    const ULONGLONG magnitude = std::strtoull(digits.c_str(), &end, base);
    // Overflow or any trailing character, as in "12z", rejects the whole text.
    if (errno == ERANGE || end == nullptr || *end != '\0') return false;
    // The largest negative magnitude allowed is 2^63.
    if (negative && magnitude > 0x8000000000000000ULL) return false;
    value = negative ? 0 - magnitude : magnitude;
    return true;
}

bool WindowMessageSender::ParseMessage(const std::string& text, UINT& message) {
    // Registered message names are tried before numbers, with an exact, case-sensitive match.
    for (const XmlType::Name& name : XmlType::GetRegistrations(XmlType::Message)) {
        if (text == name.name) {
            message = name.value;
            return true;
        }
    }
    ULONGLONG number = 0;
    // A message number must fit in 32 bits, so "-1", which parses to a 64-bit value, is refused.
    if (!ParseNumber(text, number) || number > 0xFFFFFFFFULL) return false;
    message = static_cast<UINT>(number);
    return true;
}

bool WindowMessageSender::Parse(const std::vector<std::string>& args, SendRequest& request, std::string& error,
                                bool post) {
    const std::string command = post ? "post" : "send";
    if (args.size() < 2 || args.size() > 4) {
        error = command + " takes NAME MESSAGE [WPARAM [LPARAM]]";
        return false;
    }
    // Resetting the request keeps an earlier parse's values out of an omitted WPARAM or LPARAM.
    request = SendRequest{};
    request.post = post;
    request.window = args[0];
    request.messageText = args[1];
    if (!ParseMessage(args[1], request.message)) {
        error = "unknown message for " + command + ": " + args[1] + " (a WM_* name or a number)";
        return false;
    }
    ULONGLONG number = 0;
    if (args.size() > 2) {
        if (!ParseNumber(args[2], number)) {
            error = "WPARAM for " + command + " is not a number: " + args[2];
            return false;
        }
        // A negative number is cast bit for bit, so "-1" sets every bit.
        request.wParam = static_cast<WPARAM>(number);
    }
    if (args.size() > 3) {
        if (!ParseNumber(args[3], number)) {
            error = "LPARAM for " + command + " is not a number: " + args[3];
            return false;
        }
        request.lParam = static_cast<LPARAM>(number);
    }
    // Refusal runs last because it needs the parsed message and both parameters.
    if (const char* refusal = Refusal(request)) {
        error = command + " cannot " + command + " " + args[1] + ": " + refusal;
        return false;
    }
    return true;
}

// Returns null when the message may go, else the reason. Lifecycle messages are checked first,
// then the private range, then address parameters.
const char* WindowMessageSender::Refusal(const SendRequest& request) {
    for (UINT lifecycle : kLifecycleMessages)
        if (request.message == lifecycle) return "only the window system sends it, as windows are made and destroyed";
    // Everything from WM_USER up is refused, whatever its parameters.
    if (request.message >= WM_USER) return "a private message of a window class, whose parameters only it knows";
    for (const PointerMessage& entry : kPointerMessages) {
        if (entry.message != request.message) continue;
        if (request.lParam != 0) return "its LPARAM is an address; only 0 can be given";
        if (entry.in == Pointer::Both && request.wParam != 0) return "its WPARAM is an address; only 0 can be given";
    }
    return nullptr;
}

// Dispatches the thread's queued messages until the queue is empty or `limit` are handled. Returns
// how many were handled, not counting a WM_QUIT.
int WindowMessageSender::PumpUntilIdle(int limit) {
    int handled = 0;
    MSG msg{};
    while (handled < limit && ::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // Whoever runs the real loop still sees it.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        // A message the framework's pre-translation consumes skips translation and dispatch but
        // still counts.
        if (!AfxPreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
        ++handled;
    }
    // Temporary window wrappers made during dispatch are dropped once the pump ends.
    CWnd::DeleteTempMap();
    return handled;
}

int WindowMessageSender::Run(const SendRequest& request) {
    // Only live windows known to the UI system can be targets; an unknown name ends with
    // kExitUnknownWindow and nothing is sent.
    CWnd* window = ContainerXmlUISystem::FindLiveWindow(request.window.c_str());
    if (window == nullptr) {
        m_err << "tetrad-host: no live window named " << request.window << "; `windows` lists them\n";
        return kExitUnknownWindow;
    }
    std::vector<HostCommandHandler::Executed> executed;
    // The log collects every command the handler runs until SetLog(nullptr), so it spans both the
    // delivery and the pump.
    m_commands.SetLog(&executed);
    HWND handle = window->GetSafeHwnd();
    LRESULT result = 0;
    if (request.post)
        ::PostMessage(handle, request.message, request.wParam, request.lParam);
    else
        result = ::SendMessage(handle, request.message, request.wParam, request.lParam);
    // Pumping lets a posted request, and anything the delivery posted, run while the log is still
    // attached. A post's result stays 0.
    PumpUntilIdle();
    // The log is detached before `executed` goes out of scope, so the handler keeps no pointer to
    // it.
    m_commands.SetLog(nullptr);

    m_out << (request.post ? "posted " : "sent ") << request.messageText;
    // The hex form is added only when something else was typed: "12" prints "12 (0x000C)", while
    // "0x000C" prints once.
    if (request.messageText != Hex(request.message)) m_out << " (" << Hex(request.message) << ")";
    m_out << " to " << request.window;
    if (!request.post) m_out << ": result " << static_cast<long long>(result);
    m_out << "\n";
    for (const HostCommandHandler::Executed& command : executed) {
        m_out << "ran " << command.action << " " << command.method;
        if (!command.module.empty()) m_out << " in module " << command.module;
        m_out << ": result " << command.result << "\n";
    }
    // An empty log is reported explicitly, so a delivery that ran no command still says so.
    if (executed.empty()) m_out << "no command ran\n";
    return kExitOk;
}

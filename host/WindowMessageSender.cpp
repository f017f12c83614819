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
#include "xmlui/XmlType.h"

namespace {

std::string Hex(UINT value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", value);
    return text;
}

}  // namespace

bool WindowMessageSender::ParseNumber(const std::string& text, ULONGLONG& value) {
    const bool negative = !text.empty() && text[0] == '-';
    std::string digits = negative ? text.substr(1) : text;
    int base = 10;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits = digits.substr(2);
    }
    // strtoull would take a sign or blanks of its own.
    if (digits.empty() || !std::isxdigit(static_cast<unsigned char>(digits[0]))) return false;
    char* end = nullptr;
    errno = 0;
    const ULONGLONG magnitude = std::strtoull(digits.c_str(), &end, base);
    if (errno == ERANGE || end == nullptr || *end != '\0') return false;
    if (negative && magnitude > 0x8000000000000000ULL) return false;
    value = negative ? 0 - magnitude : magnitude;
    return true;
}

bool WindowMessageSender::ParseMessage(const std::string& text, UINT& message) {
    for (const XmlType::Name& name : XmlType::GetRegistrations(XmlType::Message)) {
        if (text == name.name) {
            message = name.value;
            return true;
        }
    }
    ULONGLONG number = 0;
    if (!ParseNumber(text, number) || number > 0xFFFFFFFFULL) return false;
    message = static_cast<UINT>(number);
    return true;
}

bool WindowMessageSender::Parse(const std::vector<std::string>& args, SendRequest& request, std::string& error) {
    if (args.size() < 2 || args.size() > 4) {
        error = "send takes NAME MESSAGE [WPARAM [LPARAM]]";
        return false;
    }
    request = SendRequest{};
    request.window = args[0];
    request.messageText = args[1];
    if (!ParseMessage(args[1], request.message)) {
        error = "unknown message for send: " + args[1] + " (a WM_* name or a number)";
        return false;
    }
    ULONGLONG number = 0;
    if (args.size() > 2) {
        if (!ParseNumber(args[2], number)) {
            error = "WPARAM for send is not a number: " + args[2];
            return false;
        }
        request.wParam = static_cast<WPARAM>(number);
    }
    if (args.size() > 3) {
        if (!ParseNumber(args[3], number)) {
            error = "LPARAM for send is not a number: " + args[3];
            return false;
        }
        request.lParam = static_cast<LPARAM>(number);
    }
    return true;
}

int WindowMessageSender::PumpUntilIdle(int limit) {
    int handled = 0;
    MSG msg{};
    while (handled < limit && ::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // Whoever runs the real loop still sees it.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (!AfxPreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
        ++handled;
    }
    CWnd::DeleteTempMap();
    return handled;
}

int WindowMessageSender::Run(const SendRequest& request) {
    CWnd* window = ContainerXmlUISystem::FindLiveWindow(request.window.c_str());
    if (window == nullptr) {
        m_err << "tetrad-host: no live window named " << request.window << "; `windows` lists them\n";
        return kExitUnknownWindow;
    }
    std::vector<HostCommandHandler::Executed> executed;
    m_commands.SetLog(&executed);
    const LRESULT result = ::SendMessage(window->GetSafeHwnd(), request.message, request.wParam, request.lParam);
    PumpUntilIdle();
    m_commands.SetLog(nullptr);

    m_out << "sent " << request.messageText;
    if (request.messageText != Hex(request.message)) m_out << " (" << Hex(request.message) << ")";
    m_out << " to " << request.window << ": result " << static_cast<long long>(result) << "\n";
    for (const HostCommandHandler::Executed& command : executed) {
        m_out << "ran " << command.action << " " << command.method;
        if (!command.module.empty()) m_out << " in module " << command.module;
        m_out << ": result " << command.result << "\n";
    }
    if (executed.empty()) m_out << "no command ran\n";
    return kExitOk;
}

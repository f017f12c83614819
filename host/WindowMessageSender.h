// tetrad-host `send NAME MESSAGE [WPARAM [LPARAM]]`: sends a message to the
// live window of a full dotted name, runs the message loop until no message
// waits, and prints what happened:
//
//     sent WM_COMMAND (0x0111) to MainWindow.wndGameBottomWindowRight: result 0
//     ran ContainerGame_MsgSkinChangeNtf OnCommand: result 0
//
// `post NAME MESSAGE [WPARAM [LPARAM]]` delivers the message as the platform
// delivers input: posted to the window's queue and taken by the message
// loop, which offers it to PreTranslateMessage of the window and its parents
// (dialog keys, Esc and Tab of the module's windows) before dispatching it:
//
//     posted WM_KEYDOWN (0x0100) to MastersChannelAlert.btnOk
//
// one "ran" line per window command the host's command handler carried out
// (with "in module M" when the command names a module), or "no command ran".
//
// MESSAGE is a WM_* name (case-sensitive) or a number; WPARAM and LPARAM are
// numbers (default 0). Numbers are decimal, or hexadecimal after "0x", and
// may be negative.
//
// A number from the command line can stand for no object of this process,
// so messages whose parameters are addresses (text, structures, buffers, a
// timer procedure) take only 0 there; the messages by which the window
// system creates and destroys windows, and the private messages of window
// classes (WM_USER and up, whose parameters only their class knows), are
// not sent at all.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/WinTypes.h"

class HostCommandHandler;

struct SendRequest {
    std::string window;
    std::string messageText;  // as given
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    bool post = false;  // posted through the loop instead of sent
};

class WindowMessageSender {
public:
    static constexpr int kExitOk = 0;
    static constexpr int kExitUnknownWindow = 2;
    // Bound of the loop after the send: a window that keeps posting
    // messages to itself does not hold the program.
    static constexpr int kMaxLoopMessages = 10000;

    WindowMessageSender(HostCommandHandler& commands, std::ostream& out, std::ostream& err)
        : m_commands(commands), m_out(out), m_err(err) {}

    // False with a message for a wrong number of arguments, an unknown
    // message name or a malformed number.
    // `post`: the words of the post command.
    static bool Parse(const std::vector<std::string>& args, SendRequest& request, std::string& error,
                      bool post = false);

    int Run(const SendRequest& request);

    // Handles waiting messages until none is left, at most `limit`, or
    // until WM_QUIT (which is posted again). The number handled.
    static int PumpUntilIdle(int limit = kMaxLoopMessages);

    // Why the message cannot be sent with these parameters, or null.
    static const char* Refusal(const SendRequest& request);

private:
    static bool ParseMessage(const std::string& text, UINT& message);
    static bool ParseNumber(const std::string& text, ULONGLONG& value);

    HostCommandHandler& m_commands;
    std::ostream& m_out;
    std::ostream& m_err;
};

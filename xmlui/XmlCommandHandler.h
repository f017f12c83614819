// Receiver of the commands that XML windows fire: the host's action runtime
// installs one with XmlUISystem and turns each command into a call by name.
#pragma once

#include "platform/WinTypes.h"
#include "xmlui/XmlCommand.h"

class CWnd;

class XmlCommandHandler {
public:
    virtual ~XmlCommandHandler() = default;

    // Runs `command` for `window`, which received the message with these
    // parameters; the result goes back to the window's message routing.
    virtual LONG Execute(const XmlCommand& command, CWnd* window, WPARAM wParam, LPARAM lParam) = 0;
};

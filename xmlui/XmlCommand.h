// One "COMMAND" of a window descriptor: when the window receives message
// `msg` (for WM_COMMAND and WM_NOTIFY: with notification `notify` from the
// child control `name`), the method `method` of the element `action` (in
// `module`) is called through the UI system's command handler.
#pragma once

#include "platform/CString.h"
#include "platform/WinTypes.h"

struct XmlCommand {
    DWORD msg = 0;     // window message (WM_* name)
    DWORD notify = 0;  // notification code (BN_*, CBN_*, NM_* ... name)
    CString name;      // target control name; may be empty
    CString module;
    CString action;  // element name; the descriptor's "customwnd" when not given
    CString method;
};

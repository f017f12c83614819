// A registered window class: its name, the instance that registered it and
// what windows of the class start with.
#pragma once

#include <string>

#include "platform/WinUserTypes.h"

struct WindowClassRecord {
    ATOM atom = 0;
    std::string name;
    UINT style = 0;
    WNDPROC proc = nullptr;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
};

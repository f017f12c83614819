// Which messages a GetMessage or PeekMessage call takes: a set of windows (the
// filter window and its descendants), only thread messages, or everything;
// and a range of message numbers. WM_QUIT passes every filter.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/WinUserTypes.h"

struct MessageFilter {
    enum class Target { AnyWindow, Windows, ThreadOnly };

    Target target = Target::AnyWindow;
    std::vector<HWND> windows;
    UINT first = 0;
    UINT last = 0;

    bool AcceptsNumber(UINT message) const {
        if (message == WM_QUIT) return true;
        if (first == 0 && last == 0) return true;
        return message >= first && message <= last;
    }
    bool AcceptsWindow(HWND window) const {
        switch (target) {
            case Target::AnyWindow:
                return true;
            case Target::ThreadOnly:
                return window == nullptr;
            case Target::Windows:
                return std::find(windows.begin(), windows.end(), window) != windows.end();
        }
        return false;
    }
    bool Accepts(const MSG& msg) const { return AcceptsNumber(msg.message) && AcceptsWindow(msg.hwnd); }
};

// Window object of the application framework: a C++ object that may own a
// window handle. The window system of the stand-in gives it its handle and
// message routing; elements that are also windows derive from it.
#pragma once

#include "platform/CObject.h"
#include "platform/WinTypes.h"

class CWnd : public CObject {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd() = default;
    ~CWnd() override = default;

    HWND GetSafeHwnd() const { return m_hWnd; }

    HWND m_hWnd = nullptr;
};

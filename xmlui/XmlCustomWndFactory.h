// Maker of custom windows: a descriptor whose "customwnd" names a class gets
// its window object from here (the module's dialogs are such windows). The
// host installs one with XmlUIFactory.
#pragma once

#include "platform/WinTypes.h"

class CWnd;

class XmlCustomWndFactory {
public:
    virtual ~XmlCustomWndFactory() = default;

    // A new window object of the named class, or null when the name is not
    // one of this factory's.
    virtual CWnd* CreateCustomWnd(const char* name) = 0;
    // Takes back a window object this factory made; 0 when it declines (the
    // caller then deletes the object itself).
    virtual LONG DestroyCustomWnd(CWnd* window) = 0;
};

// Hands out the numeric control identifiers of windows and menu items,
// derived from their full dotted names ("MainWindow.wndGameTalkView").
#pragma once

#include "action/CZelSingletonEx.h"
#include "platform/CMap.h"
#include "platform/CString.h"
#include "platform/WinTypes.h"

class XmlIDGenerator : public CZelSingletonEx<XmlIDGenerator> {
public:
    // The counter starts here; the first identifier handed out is one above.
    static constexpr UINT FirstCounter = 16384;

    XmlIDGenerator();

    // The identifier of name (case-sensitive), assigned on first request:
    // 16385, 16386, ... in the order names are first asked for, never reused.
    // A null name has no identifier (0).
    UINT GetID(LPCSTR name);
    // The identifier of name, or 0 when it has none; assigns nothing.
    UINT FindID(LPCSTR name) const;

private:
    UINT m_next = FirstCounter;
    CMap<CString, LPCSTR, UINT, UINT> m_ids;
};

// Colour overrides by role, from a "COLORS" element of a window or menu
// descriptor. A role without a colour holds 0xFFFFFFFF (none): the control
// then draws it in its own or the system's colour.
#pragma once

#include <array>

#include "platform/WinGdiTypes.h"

class TiXmlElement;

class XmlColorRoles {
public:
    // The roles, in the order of their attribute names.
    enum Role {
        Face3d,
        Light3d,
        Highlight3d,
        Shadow3d,
        DkShadow3d,
        Menu,
        MenuText,
        Window,
        Text,
        GrayText,
        BtnHighlight,
        BtnShadow,
        BtnFace,
        Highlight,
        HighlightText,
        Activate,
        Focus,
        Hover,
        Track,
        RoleCount
    };

    XmlColorRoles();

    // The attribute name of a role ("face3d", "menutext" ...); null outside
    // the range.
    static const char* GetRoleName(int role);

    // The colour of a role, 0xFFFFFFFF for none (also outside the range).
    COLORREF Get(int role) const;
    bool IsSet(int role) const;

    // Reads each role's attribute that the element carries (by the colour
    // grammar); roles whose attribute is absent keep their colour.
    void Load(const TiXmlElement* element);

private:
    static bool InRange(int role) { return role >= 0 && role < RoleCount; }

    std::array<COLORREF, RoleCount> m_colors;
};

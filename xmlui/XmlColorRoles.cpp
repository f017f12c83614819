/*
 * Keeps one colour per role, read from COLORS attributes named by the role table; every role
 * starts at NoColor, and any index outside the range yields null or NoColor instead of reaching
 * the arrays.
 */
#include "xmlui/XmlColorRoles.h"

#include "xmlui/XmlAttribute.h"
#include "xmlui/XmlType.h"

namespace {

// Indexed by Role, so the names must stay in the enum's exact order.
constexpr const char* kRoleNames[XmlColorRoles::RoleCount] = {
    "face3d", "light3d",      "highlight3d", "shadow3d", "dkshadow3d", "menu",      "menutext",
    "window", "text",         "graytext",    "btnhighlight", "btnshadow", "btnface", "highlight",
    "highlighttext", "activate", "focus",    "hover",    "track",
};

}  // namespace

XmlColorRoles::XmlColorRoles() { m_colors.fill(XmlType::NoColor); }

const char* XmlColorRoles::GetRoleName(int role) { return InRange(role) ? kRoleNames[role] : nullptr; }

COLORREF XmlColorRoles::Get(int role) const { return InRange(role) ? m_colors[role] : XmlType::NoColor; }

bool XmlColorRoles::IsSet(int role) const { return Get(role) != XmlType::NoColor; }

void XmlColorRoles::Load(const TiXmlElement* element) {
    for (int role = 0; role < RoleCount; ++role) {
        const char* text = XmlAttribute(element, kRoleNames[role]);
        if (text != nullptr) m_colors[role] = XmlType::ToColor(text);
    }
}

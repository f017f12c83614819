// Everything a "CONTAINER" or "CONTROL" element of a window file says about
// its window: the element's own attributes and its property elements. Filled
// by XmlDescriptorLoader while the file loads; read by the window built from
// the descriptor.
#pragma once

#include <vector>

#include "platform/CString.h"
#include "platform/WinGdiTypes.h"
#include "xmlui/XmlAnchoredRect.h"
#include "xmlui/XmlColorRoles.h"
#include "xmlui/XmlCommand.h"
#include "xmlui/XmlPropertyElement.h"

class XmlDescriptor;

class XmlDescriptorProperty {
public:
    static constexpr COLORREF NoColor = 0xFFFFFFFF;

    virtual ~XmlDescriptorProperty() = default;

    // The first control-type element of that name (compared without regard
    // to case), or null.
    const XmlPropertyElement* FindElement(const char* name) const;

    // Place in the file. The parent is not owned: it owns this descriptor,
    // and clears this pointer when it goes first.
    XmlDescriptor* m_parent = nullptr;
    int m_depth = 0;
    BOOL m_isContainer = FALSE;  // read from a "CONTAINER" element

    CString m_name;      // as written
    CString m_fullName;  // "%s.%s" of the parent's full name and the name
    UINT m_id = 0;       // control identifier of the full name

    // The element's own attributes.
    CString m_caption;    // a string identifier or literal text
    CString m_toolTip;    // likewise
    CString m_customWnd;  // custom window class; default element of commands
    CString m_sound;      // controls: sound name
    DWORD m_style = 0;
    DWORD m_exStyle = 0;
    DWORD m_controlType = 0;
    DWORD m_align = 0;  // HALIGN_* | VALIGN_* in the parent
    BOOL m_hit = FALSE;  // containers
    LONG m_resId = 0;    // dialog containers: dialog template
    BOOL m_modal = FALSE;  // dialog containers

    // "COORD": the rectangle in the parent's client coordinates.
    XmlAnchoredRect m_coord;

    // "BG"
    CString m_bgImage;
    CString m_icon;
    CString m_cursor;  // image name of a cursor file shown over the window
    CString m_buffer;  // back-buffer source: an image name, "#PARENT" or "#SELF"
    BOOL m_bgFrame = FALSE;
    BOOL m_bgRegion = FALSE;
    DWORD m_bkMode = 0;
    LONG m_alphaBlend = 0;
    LONG m_bufferX = 0;
    LONG m_bufferY = 0;
    COLORREF m_bgColor = NoColor;

    // "FONT" (with the configured defaults when the element has none). The
    // font object is made from it by the window; the handle is kept here.
    LOGFONT m_logFont{};
    HFONT m_font = nullptr;

    // "COLORS"
    XmlColorRoles m_colors;

    // "COMMAND", in file order.
    std::vector<XmlCommand> m_commands;

    // Containers: "TITLE", "COORDCAPTION", "RESIZE".
    CString m_titleText;
    CString m_titleIcon;
    POINT m_titlePosition{};
    RECT m_captionRect{};  // the caption bar; no anchors of its own
    XmlAnchoredRect m_resize;  // the resize grip, with its own anchors
    DWORD m_resizeMode = 0;  // RESIZE_TYPE_*
    CString m_resizeImage;

    // Property elements of the control type, in file order.
    std::vector<XmlPropertyElement> m_elements;
};

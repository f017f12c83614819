// The symbolic constant tables of the resource files and the grammar of their
// numeric attribute values (numbers, booleans, colours, rectangles, points).
//
// Every attribute of a resource file is text. Sixteen families map symbolic
// names ("WS_CHILD", "BN_CLICKED", "LCA_VCENTER" ...) to 32-bit values; a
// family is filled once, in the constructor, and never changes afterwards.
// Names are case-sensitive. Every operation takes the attribute's text as it
// stands in the file, or null when the attribute is absent.
#pragma once

#include <span>
#include <string>

#include "action/CZelSingletonEx.h"
#include "platform/CMap.h"
#include "platform/CString.h"
#include "platform/WinGdiTypes.h"
#include "platform/WinTypes.h"

class XmlType : public CZelSingletonEx<XmlType> {
public:
    // The families, in the order in which they are filled.
    enum Family {
        ExStyle,           // WS_EX_*
        Style,             // WS_*, SS_*, SBS_*, CBS_*, LBS_*, ES_*, BS_*, LCS_*, PBS_*
        Align,             // ALIGN_NONE, HALIGN_*, VALIGN_*
        ControlType,       // CTRL_TYPE_*
        ListElementType,   // LCTYPE_*
        ListElementAlign,  // LCA_*
        TextDrawAlign,     // TDA_*
        NumberDrawAlign,   // NDA_*
        TickerType,        // TICKER_TYPE_*
        BkMode,            // OPAQUE, TRANSPARENT, ALPHABLEND
        ResizeType,        // RESIZE_TYPE_*
        Constant,          // IGNORE, INFINITE, IME_CMODE_*, FW_*, *_QUALITY
        Message,           // WM_*
        NotifyCode,        // notification codes and DISPID_*
        DrawMode,          // DRAW_MODE_*
        MenuFlags,         // MF_*
        FamilyCount
    };

    // One registration of a family: a name and its value.
    struct Name {
        const char* name;
        DWORD value;
    };
    using NameMap = CMap<CString, LPCSTR, DWORD, DWORD>;

    XmlType();

    // The registrations of a family, in registration order. A name may stand
    // twice (it then keeps one value), so the map can hold fewer names.
    static std::span<const Name> GetRegistrations(Family family);
    // The filled map of a family.
    const NameMap& GetNames(Family family) const;

    // Single lookup: the value of the trimmed name, 0 when unknown or null.
    DWORD LookupName(Family family, LPCSTR text) const;
    // Combination lookup: the OR of the "|"-separated, trimmed names that the
    // family knows; unknown and empty tokens add nothing, numbers are not read.
    DWORD CombineNames(Family family, LPCSTR text) const;

    DWORD GetExStyle(LPCSTR text) const { return CombineNames(ExStyle, text); }
    DWORD GetStyle(LPCSTR text) const { return CombineNames(Style, text); }
    DWORD GetAlign(LPCSTR text) const { return CombineNames(Align, text); }
    DWORD GetControlType(LPCSTR text) const { return LookupName(ControlType, text); }
    DWORD GetListElementType(LPCSTR text) const { return LookupName(ListElementType, text); }
    DWORD GetListElementAlign(LPCSTR text) const { return CombineNames(ListElementAlign, text); }
    DWORD GetTextDrawAlign(LPCSTR text) const { return CombineNames(TextDrawAlign, text); }
    DWORD GetNumberDrawAlign(LPCSTR text) const { return CombineNames(NumberDrawAlign, text); }
    DWORD GetTickerType(LPCSTR text) const { return LookupName(TickerType, text); }
    DWORD GetBkMode(LPCSTR text) const { return CombineNames(BkMode, text); }
    DWORD GetResizeType(LPCSTR text) const { return CombineNames(ResizeType, text); }
    // As a single lookup, but an unknown name is read as a number (untrimmed).
    DWORD GetConstant(LPCSTR text) const;
    DWORD GetMessage(LPCSTR text) const { return LookupName(Message, text); }
    DWORD GetNotifyCode(LPCSTR text) const { return LookupName(NotifyCode, text); }
    DWORD GetDrawMode(LPCSTR text) const { return LookupName(DrawMode, text); }
    DWORD GetMenuFlags(LPCSTR text) const { return CombineNames(MenuFlags, text); }

    // "0x"/"0X" then hexadecimal digits, else an optionally signed decimal
    // after optional white space; reading stops at the first character that
    // does not belong. Null or no number gives 0. Out-of-range values clamp.
    static LONG ToNumber(LPCSTR text);
    // As ToNumber with 64-bit decimals; hexadecimal stays 32 bits.
    static LONGLONG ToInt64(LPCSTR text);
    // "true" 1 and "false" 0 in any case; anything else is ToNumber.
    static BOOL ToBool(LPCSTR text);
    // A colour name, or "#RRGGBB"; anything else (and null) is 0xFFFFFFFF.
    static COLORREF ToColor(LPCSTR text);
    // left = x, top = y, right = x + cx, bottom = y + cy, each through
    // ToNumber; the sums clamp to the 32-bit range.
    static RECT ToRect(LPCSTR x, LPCSTR y, LPCSTR cx, LPCSTR cy);
    static POINT ToPoint(LPCSTR x, LPCSTR y);

    // The value a colour text yields when it names no colour.
    static constexpr COLORREF NoColor = 0xFFFFFFFF;

private:
    void Fill(Family family);
    static bool InFamilyRange(Family family) { return family >= 0 && family < FamilyCount; }

    NameMap m_names[FamilyCount];
};

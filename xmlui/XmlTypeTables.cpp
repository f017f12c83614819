// The names of the sixteen constant families, in registration order.
//
// System names carry the values of the platform's window, common-control,
// rich-edit, input-method, drawing and browser-event interfaces; where those
// interfaces have an 8-bit and a UTF-16 variant of a notification, the 8-bit
// one is used, as resource files are 8-bit text. The framework's own names
// (CTRL_TYPE_*, LCA_* ...) carry the framework's values.
#include "xmlui/XmlType.h"

#include <array>

namespace {

using Name = XmlType::Name;

// Negative notification codes are stored as their 32-bit pattern.
constexpr DWORD Code(int value) { return static_cast<DWORD>(value); }

// First codes of the notification ranges of the common controls.
constexpr int kNmFirst = 0;
// List view codes count down from here: LVN_ITEMCHANGED is kLvnFirst - 1 = -101, which Code stores
// as 0xFFFFFF9B. LVN_ELEMENTEVENT is kLvnFirst + 2 = -98. That is above the first code, where none
// of the system list view names in the table lie, since all of them are kLvnFirst minus something.
constexpr int kLvnFirst = -100;
// Header codes run from kHdnFirst - 0 = -300 (HDN_ITEMCHANGING, stored as 0xFFFFFED4) down to
// kHdnFirst - 13 = -313. They are registered out of numeric order, which makes no difference to a
// lookup by name.
constexpr int kHdnFirst = -300;
// Tree view codes occupy -401 to -415; TVN_SELCHANGING is kTvnFirst - 1 = -401, stored as
// 0xFFFFFE6F. No name in the table carries kTvnFirst itself.
constexpr int kTvnFirst = -400;
// TTN_GETDISPINFO and TTN_NEEDTEXT both sit at kTtnFirst - 0 = -520, stored as 0xFFFFFDF8, so
// either name gives the same value; the other tool tip codes are -521 to -523.
constexpr int kTtnFirst = -520;
// Tab control codes run from kTcnFirst - 0 = -550 down to kTcnFirst - 4 = -554.
constexpr int kTcnFirst = -550;
// Tool bar codes reach kTbnFirst - 23 = -723, past kUdnFirst, so this range overlaps the up-down
// range below: TBN_SAVE (kTbnFirst - 22) and UDN_DELTAPOS (kUdnFirst - 1) both come out as -722.
constexpr int kTbnFirst = -700;
// UDN_DELTAPOS is kUdnFirst - 1 = -722, stored as 0xFFFFFD2E. Lookup goes by name, so each of the
// two names still resolves, but the value -722 alone does not tell which of them a file used.
constexpr int kUdnFirst = -721;
// Month calendar codes count upwards from here rather than down: MCN_SELCHANGE is kMcnFirst + 1 =
// -749 (0xFFFFFD13) and MCN_SELECT is kMcnFirst + 4 = -746.
constexpr int kMcnFirst = -750;
// Date-time picker codes also count upwards, from kDtnFirst + 1 = -759 to kDtnFirst + 7 = -753.
// They lie below the month calendar codes, so the two ranges do not meet.
constexpr int kDtnFirst = -760;
// Extended combo box codes run down from kCbenFirst - 0 = -800 to kCbenFirst - 8 = -808, with gaps
// where the table registers no name.
constexpr int kCbenFirst = -800;
// Rebar codes run down from -831 to RBN_MINMAX at kRbnFirst - 21 = -852, which still lies above
// kIpnFirst.
constexpr int kRbnFirst = -831;
// The address control registers only IPN_FIELDCHANGED, at kIpnFirst itself (-860).
constexpr int kIpnFirst = -860;
// The status bar registers only SBN_SIMPLEMODECHANGE, at kSbnFirst itself (-880).
constexpr int kSbnFirst = -880;
// Pager codes are kPgnFirst - 1 to kPgnFirst - 3, that is -901 to -903, the lowest notification
// codes in the table.
constexpr int kPgnFirst = -900;

// Extended styles are combined with CombineNames, so a text such as
// "WS_EX_TOOLWINDOW|WS_EX_TOPMOST" gives 0x80 | 0x8 = 0x88. WS_EX_LEFT, WS_EX_LTRREADING and
// WS_EX_RIGHTSCROLLBAR are 0. They are accepted in a combination but add no bit, so naming them
// cannot clear WS_EX_RIGHT or any other bit that the same text sets.
constexpr Name kExStyles[] = {
    {"WS_EX_DLGMODALFRAME", 0x00000001}, {"WS_EX_NOPARENTNOTIFY", 0x00000004}, {"WS_EX_TOPMOST", 0x00000008},
    {"WS_EX_ACCEPTFILES", 0x00000010},   {"WS_EX_TRANSPARENT", 0x00000020},    {"WS_EX_MDICHILD", 0x00000040},
    {"WS_EX_TOOLWINDOW", 0x00000080},    {"WS_EX_WINDOWEDGE", 0x00000100},     {"WS_EX_CLIENTEDGE", 0x00000200},
    {"WS_EX_CONTEXTHELP", 0x00000400},   {"WS_EX_RIGHT", 0x00001000},          {"WS_EX_LEFT", 0x00000000},
    {"WS_EX_RTLREADING", 0x00002000},    {"WS_EX_LTRREADING", 0x00000000},     {"WS_EX_LEFTSCROLLBAR", 0x00004000},
    {"WS_EX_RIGHTSCROLLBAR", 0x00000000}, {"WS_EX_CONTROLPARENT", 0x00010000}, {"WS_EX_STATICEDGE", 0x00020000},
    {"WS_EX_APPWINDOW", 0x00040000},
};

// All control kinds share this one family, so a low bit means different things per control: 0x0001
// is SS_CENTER, CBS_SIMPLE, LBS_NOTIFY, ES_CENTER, BS_DEFPUSHBUTTON, SBS_VERT and PBS_SMOOTH
// alike. Several groups (the SS_ and BS_ types, CBS_SIMPLE to CBS_DROPDOWNLIST, LCS_ICON to
// LCS_LIST) are small numbers rather than bits, so one of each group belongs in a text:
// "SS_CENTER|SS_RIGHT" ORs to 3, which is SS_ICON. Real bits combine as expected:
// "WS_CHILD|WS_VISIBLE|WS_TABSTOP" gives 0x50010000.
constexpr Name kStyles[] = {
    // Window styles.
    {"WS_OVERLAPPED", 0x00000000}, {"WS_POPUP", 0x80000000}, {"WS_CHILD", 0x40000000},
    {"WS_MINIMIZE", 0x20000000}, {"WS_VISIBLE", 0x10000000}, {"WS_DISABLED", 0x08000000},
    {"WS_CLIPSIBLINGS", 0x04000000}, {"WS_CLIPCHILDREN", 0x02000000}, {"WS_MAXIMIZE", 0x01000000},
    {"WS_CAPTION", 0x00C00000}, {"WS_BORDER", 0x00800000}, {"WS_DLGFRAME", 0x00400000},
    {"WS_VSCROLL", 0x00200000}, {"WS_HSCROLL", 0x00100000}, {"WS_SYSMENU", 0x00080000},
    {"WS_THICKFRAME", 0x00040000}, {"WS_GROUP", 0x00020000}, {"WS_TABSTOP", 0x00010000},
    {"WS_MINIMIZEBOX", 0x00020000}, {"WS_MAXIMIZEBOX", 0x00010000}, {"WS_TILED", 0x00000000},
    {"WS_ICONIC", 0x20000000}, {"WS_SIZEBOX", 0x00040000}, {"WS_TILEDWINDOW", 0x00CF0000},
    {"WS_OVERLAPPEDWINDOW", 0x00CF0000}, {"WS_POPUPWINDOW", 0x80880000}, {"WS_CHILDWINDOW", 0x40000000},
    // Static control styles.
    {"SS_LEFT", 0x0000}, {"SS_CENTER", 0x0001}, {"SS_RIGHT", 0x0002}, {"SS_ICON", 0x0003},
    {"SS_BLACKRECT", 0x0004}, {"SS_GRAYRECT", 0x0005}, {"SS_WHITERECT", 0x0006}, {"SS_BLACKFRAME", 0x0007},
    {"SS_GRAYFRAME", 0x0008}, {"SS_WHITEFRAME", 0x0009}, {"SS_USERITEM", 0x000A}, {"SS_SIMPLE", 0x000B},
    {"SS_LEFTNOWORDWRAP", 0x000C}, {"SS_OWNERDRAW", 0x000D}, {"SS_BITMAP", 0x000E}, {"SS_ENHMETAFILE", 0x000F},
    {"SS_ETCHEDHORZ", 0x0010}, {"SS_ETCHEDVERT", 0x0011}, {"SS_ETCHEDFRAME", 0x0012}, {"SS_TYPEMASK", 0x001F},
    {"SS_REALSIZECONTROL", 0x0040}, {"SS_NOPREFIX", 0x0080}, {"SS_NOTIFY", 0x0100}, {"SS_CENTERIMAGE", 0x0200},
    {"SS_RIGHTJUST", 0x0400}, {"SS_REALSIZEIMAGE", 0x0800}, {"SS_SUNKEN", 0x1000}, {"SS_EDITCONTROL", 0x2000},
    {"SS_ENDELLIPSIS", 0x4000}, {"SS_PATHELLIPSIS", 0x8000}, {"SS_WORDELLIPSIS", 0xC000},
    {"SS_ELLIPSISMASK", 0xC000},
    // Scroll bar styles.
    {"SBS_HORZ", 0x0000}, {"SBS_VERT", 0x0001}, {"SBS_TOPALIGN", 0x0002}, {"SBS_LEFTALIGN", 0x0002},
    {"SBS_BOTTOMALIGN", 0x0004}, {"SBS_RIGHTALIGN", 0x0004}, {"SBS_SIZEBOXTOPLEFTALIGN", 0x0002},
    {"SBS_SIZEBOXBOTTOMRIGHTALIGN", 0x0004}, {"SBS_SIZEBOX", 0x0008}, {"SBS_SIZEGRIP", 0x0010},
    // Combo box styles.
    {"CBS_SIMPLE", 0x0001}, {"CBS_DROPDOWN", 0x0002}, {"CBS_DROPDOWNLIST", 0x0003},
    {"CBS_OWNERDRAWFIXED", 0x0010}, {"CBS_OWNERDRAWVARIABLE", 0x0020}, {"CBS_AUTOHSCROLL", 0x0040},
    {"CBS_OEMCONVERT", 0x0080}, {"CBS_SORT", 0x0100}, {"CBS_HASSTRINGS", 0x0200},
    {"CBS_NOINTEGRALHEIGHT", 0x0400}, {"CBS_DISABLENOSCROLL", 0x0800}, {"CBS_UPPERCASE", 0x2000},
    {"CBS_LOWERCASE", 0x4000},
    // List box styles.
    {"LBS_NOTIFY", 0x0001}, {"LBS_SORT", 0x0002}, {"LBS_NOREDRAW", 0x0004}, {"LBS_MULTIPLESEL", 0x0008},
    {"LBS_OWNERDRAWFIXED", 0x0010}, {"LBS_OWNERDRAWVARIABLE", 0x0020}, {"LBS_HASSTRINGS", 0x0040},
    {"LBS_USETABSTOPS", 0x0080}, {"LBS_NOINTEGRALHEIGHT", 0x0100}, {"LBS_MULTICOLUMN", 0x0200},
    {"LBS_WANTKEYBOARDINPUT", 0x0400}, {"LBS_EXTENDEDSEL", 0x0800}, {"LBS_DISABLENOSCROLL", 0x1000},
    {"LBS_NODATA", 0x2000}, {"LBS_NOSEL", 0x4000}, {"LBS_COMBOBOX", 0x8000},
    {"LBS_STANDARD", 0x00A00003},  // LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER
    // Edit control styles.
    {"ES_LEFT", 0x0000}, {"ES_CENTER", 0x0001}, {"ES_RIGHT", 0x0002}, {"ES_MULTILINE", 0x0004},
    {"ES_UPPERCASE", 0x0008}, {"ES_LOWERCASE", 0x0010}, {"ES_PASSWORD", 0x0020}, {"ES_AUTOVSCROLL", 0x0040},
    {"ES_AUTOHSCROLL", 0x0080}, {"ES_NOHIDESEL", 0x0100}, {"ES_OEMCONVERT", 0x0400}, {"ES_READONLY", 0x0800},
    {"ES_WANTRETURN", 0x1000}, {"ES_NUMBER", 0x2000},
    // Button styles.
    {"BS_PUSHBUTTON", 0x0000}, {"BS_DEFPUSHBUTTON", 0x0001}, {"BS_CHECKBOX", 0x0002},
    {"BS_AUTOCHECKBOX", 0x0003}, {"BS_RADIOBUTTON", 0x0004}, {"BS_3STATE", 0x0005}, {"BS_AUTO3STATE", 0x0006},
    {"BS_GROUPBOX", 0x0007}, {"BS_USERBUTTON", 0x0008}, {"BS_AUTORADIOBUTTON", 0x0009}, {"BS_PUSHBOX", 0x000A},
    {"BS_OWNERDRAW", 0x000B}, {"BS_TYPEMASK", 0x000F}, {"BS_LEFTTEXT", 0x0020}, {"BS_TEXT", 0x0000},
    {"BS_ICON", 0x0040}, {"BS_BITMAP", 0x0080}, {"BS_LEFT", 0x0100}, {"BS_RIGHT", 0x0200},
    {"BS_CENTER", 0x0300}, {"BS_TOP", 0x0400}, {"BS_BOTTOM", 0x0800}, {"BS_VCENTER", 0x0C00},
    {"BS_PUSHLIKE", 0x1000}, {"BS_MULTILINE", 0x2000}, {"BS_NOTIFY", 0x4000}, {"BS_FLAT", 0x8000},
    {"BS_RIGHTBUTTON", 0x0020},
    // The framework's list control styles. LCS_FIXEDHEADER shares the bit
    // of LCS_EDITLABELS: the list control never edits labels in place.
    {"LCS_ICON", 0}, {"LCS_REPORT", 1}, {"LCS_SMALLICON", 2}, {"LCS_LIST", 3}, {"LCS_SINGLESEL", 0x4},
    {"LCS_SHOWSELALWAYS", 0x8}, {"LCS_SORTASCENDING", 0x10}, {"LCS_SORTDESCENDING", 0x20},
    {"LCS_SHAREIMAGELISTS", 0x40}, {"LCS_NOLABELWRAP", 0x80}, {"LCS_EDITLABELS", 0x100},
    {"LCS_FIXEDHEADER", 0x100}, {"LCS_FIXEDSCROLLTHUMB", 0x200}, {"LCS_VSCROLL", 0x400}, {"LCS_HSCROLL", 0x800},
    {"LCS_AUTOVSCROLL", 0x1000}, {"LCS_AUTOHSCROLL", 0x2000}, {"LCS_NOCOLUMNHEADER", 0x4000},
    {"LCS_NOSORTHEADER", 0x8000},
    // Progress bar styles.
    {"PBS_SMOOTH", 0x01}, {"PBS_VERTICAL", 0x04},
};

// Horizontal and vertical alignments use separate bits, so one of each combines:
// "HALIGN_CENTER|VALIGN_CENTER" gives 2 | 16 = 18. ALIGN_NONE is 0 and adds nothing, so
// "ALIGN_NONE|HALIGN_LEFT" is 1. Two names on the same axis also OR together,
// "HALIGN_LEFT|HALIGN_RIGHT" giving 5.
constexpr Name kAligns[] = {
    {"ALIGN_NONE", 0},    {"HALIGN_LEFT", 1},    {"HALIGN_CENTER", 2},  {"HALIGN_RIGHT", 4},
    {"VALIGN_TOP", 8},    {"VALIGN_CENTER", 16}, {"VALIGN_BOTTOM", 32},
};

// No control type has the value 0: 0 means "unknown type".
constexpr Name kControlTypes[] = {
    {"CTRL_TYPE_NORMAL", 1},      {"CTRL_TYPE_DIALOG", 2},      {"CTRL_TYPE_LISTVIEW", 3},
    {"CTRL_TYPE_RICHEDIT", 4},    {"CTRL_TYPE_COMBOBOX", 5},    {"CTRL_TYPE_EDIT", 6},
    {"CTRL_TYPE_GROUP", 7},       {"CTRL_TYPE_TEXT", 8},        {"CTRL_TYPE_LINK", 9},
    {"CTRL_TYPE_BUTTON", 10},     {"CTRL_TYPE_CHECK", 11},      {"CTRL_TYPE_RADIO", 12},
    {"CTRL_TYPE_AVATAR", 13},     {"CTRL_TYPE_PICTURE", 14},    {"CTRL_TYPE_TICKER", 15},
    {"CTRL_TYPE_SELCOLOR", 16},   {"CTRL_TYPE_SCROLL", 17},     {"CTRL_TYPE_TOOLTIP", 18},
    {"CTRL_TYPE_WEB", 19},        {"CTRL_TYPE_FORMATDRAW", 20}, {"CTRL_TYPE_TEXTDRAW", 21},
    {"CTRL_TYPE_NUMBERDRAW", 22}, {"CTRL_TYPE_PROGRESS", 23},
};

// Read with a single lookup, so the whole trimmed text must be one name.
// "LCTYPE_TEXT|LCTYPE_IMAGE" is not split and gives 0, the same as an unknown or absent type. The
// values start at 1, which leaves 0 to mean no type.
constexpr Name kListElementTypes[] = {
    {"LCTYPE_TEXT", 1},    {"LCTYPE_IMAGE", 2},   {"LCTYPE_LINK", 3},     {"LCTYPE_BTNIMAGE", 4},
    {"LCTYPE_CHKIMAGE", 5}, {"LCTYPE_PICTURE", 6}, {"LCTYPE_WINDOW", 7},  {"LCTYPE_COMBOBOX", 8},
    {"LCTYPE_CHECKBOX", 9}, {"LCTYPE_BUTTON", 10},
};

// The cell, drawn-text and drawn-number alignments share one bit layout.
#define TETRAD_ALIGN_FAMILY(prefix)                                                            \
    {prefix "LEFT", 0x1}, {prefix "TOP", 0x2}, {prefix "RIGHT", 0x4}, {prefix "BOTTOM", 0x8},  \
        {prefix "VCENTER", 0x10}, {prefix "HCENTER", 0x20}, {prefix "LEFTMARGIN", 0x40},       \
        {prefix "TOPMARGIN", 0x80}, {prefix "RIGHTMARGIN", 0x100}, {prefix "BOTTOMMARGIN", 0x200}
// The macro expands to ten names per prefix, with values 0x1 to 0x200, so each of the three tables
// holds the same values under its own prefix: "LCA_LEFT|LCA_VCENTER" gives 0x1 | 0x10 = 0x11.
constexpr Name kListElementAligns[] = {TETRAD_ALIGN_FAMILY("LCA_")};
// A name is known only in its own family. "LCA_LEFT" read as a text draw alignment is an unknown
// token and gives 0, while "TDA_LEFT" gives 0x1.
constexpr Name kTextDrawAligns[] = {TETRAD_ALIGN_FAMILY("TDA_")};
// The number draw alignments get the same ten values; "NDA_RIGHT|NDA_BOTTOMMARGIN" gives 0x4 |
// 0x200 = 0x204.
constexpr Name kNumberDrawAligns[] = {TETRAD_ALIGN_FAMILY("NDA_")};
#undef TETRAD_ALIGN_FAMILY

// Ticker types are read with a single lookup. TICKER_TYPE_NONE is 0, the value that an unknown or
// absent name also yields, so a name the table does not hold gives the same result as
// TICKER_TYPE_NONE.
constexpr Name kTickerTypes[] = {
    {"TICKER_TYPE_NONE", 0},       {"TICKER_TYPE_LEFT2RIGHT", 1}, {"TICKER_TYPE_RIGHT2LEFT", 2},
    {"TICKER_TYPE_TOP2BOTTOM", 3}, {"TICKER_TYPE_BOTTOM2TOP", 4},
};

// The background modes are numbers, not independent bits, but GetBkMode reads them with
// CombineNames: "OPAQUE|TRANSPARENT" gives 2 | 1 = 3, a value no name here carries, so a text
// should name a single mode. An absent attribute gives 0, which is none of the three.
constexpr Name kBkModes[] = {{"OPAQUE", 2}, {"TRANSPARENT", 1}, {"ALPHABLEND", 4}};

// Each side has its own bit, so sides combine: "RESIZE_TYPE_RIGHT|RESIZE_TYPE_BOTTOM" gives 4 | 8
// = 12. RESIZE_TYPE_NONE is 0 and leaves any other sides named in the same text in place.
constexpr Name kResizeTypes[] = {
    {"RESIZE_TYPE_NONE", 0}, {"RESIZE_TYPE_LEFT", 1},   {"RESIZE_TYPE_TOP", 2},
    {"RESIZE_TYPE_RIGHT", 4}, {"RESIZE_TYPE_BOTTOM", 8},
};

// GetConstant reads a text as a number only when it is not a name here, so "FW_BOLD" and "700"
// both give 700, and "INFINITE" gives 0xFFFFFFFF. IGNORE, FW_DONTCARE, DEFAULT_QUALITY and
// IME_CMODE_ALPHANUMERIC all give 0, like the text "0". Aliases share values: FW_REGULAR equals
// FW_NORMAL (400), and IME_CMODE_CHINESE, IME_CMODE_HANGEUL, IME_CMODE_HANGUL and
// IME_CMODE_JAPANESE all equal IME_CMODE_NATIVE (1).
constexpr Name kConstants[] = {
    {"IGNORE", 0}, {"INFINITE", 0xFFFFFFFF},
    // Input method conversion modes.
    {"IME_CMODE_ALPHANUMERIC", 0x0000}, {"IME_CMODE_NATIVE", 0x0001}, {"IME_CMODE_CHINESE", 0x0001},
    {"IME_CMODE_HANGEUL", 0x0001}, {"IME_CMODE_HANGUL", 0x0001}, {"IME_CMODE_JAPANESE", 0x0001},
    {"IME_CMODE_KATAKANA", 0x0002}, {"IME_CMODE_LANGUAGE", 0x0003}, {"IME_CMODE_FULLSHAPE", 0x0008},
    {"IME_CMODE_ROMAN", 0x0010}, {"IME_CMODE_CHARCODE", 0x0020}, {"IME_CMODE_HANJACONVERT", 0x0040},
    {"IME_CMODE_SOFTKBD", 0x0080}, {"IME_CMODE_NOCONVERSION", 0x0100}, {"IME_CMODE_EUDC", 0x0200},
    {"IME_CMODE_SYMBOL", 0x0400}, {"IME_CMODE_FIXED", 0x0800}, {"IME_CMODE_RESERVED", 0xF0000000},
    // Font weights.
    {"FW_DONTCARE", 0}, {"FW_THIN", 100}, {"FW_EXTRALIGHT", 200}, {"FW_LIGHT", 300}, {"FW_NORMAL", 400},
    {"FW_MEDIUM", 500}, {"FW_SEMIBOLD", 600}, {"FW_BOLD", 700}, {"FW_EXTRABOLD", 800}, {"FW_HEAVY", 900},
    {"FW_ULTRALIGHT", 200}, {"FW_REGULAR", 400}, {"FW_DEMIBOLD", 600}, {"FW_ULTRABOLD", 800},
    {"FW_BLACK", 900},
    // Font output qualities.
    {"DEFAULT_QUALITY", 0}, {"DRAFT_QUALITY", 1}, {"PROOF_QUALITY", 2}, {"NONANTIALIASED_QUALITY", 3},
    {"ANTIALIASED_QUALITY", 4}, {"CLEARTYPE_QUALITY", 5}, {"CLEARTYPE_NATURAL_QUALITY", 6},
};

// WM_KEYLAST stands twice; both registrations carry the same value (the
// key range that includes WM_UNICHAR).
constexpr Name kMessages[] = {
    {"WM_NULL", 0x0000}, {"WM_CREATE", 0x0001}, {"WM_DESTROY", 0x0002}, {"WM_MOVE", 0x0003},
    {"WM_SIZE", 0x0005}, {"WM_ACTIVATE", 0x0006}, {"WM_SETFOCUS", 0x0007}, {"WM_KILLFOCUS", 0x0008},
    {"WM_ENABLE", 0x000A}, {"WM_SETREDRAW", 0x000B}, {"WM_SETTEXT", 0x000C}, {"WM_GETTEXT", 0x000D},
    {"WM_GETTEXTLENGTH", 0x000E}, {"WM_PAINT", 0x000F}, {"WM_CLOSE", 0x0010}, {"WM_QUERYENDSESSION", 0x0011},
    {"WM_QUERYOPEN", 0x0013}, {"WM_ENDSESSION", 0x0016}, {"WM_QUIT", 0x0012}, {"WM_ERASEBKGND", 0x0014},
    {"WM_SYSCOLORCHANGE", 0x0015}, {"WM_SHOWWINDOW", 0x0018}, {"WM_WININICHANGE", 0x001A},
    {"WM_SETTINGCHANGE", 0x001A}, {"WM_DEVMODECHANGE", 0x001B}, {"WM_ACTIVATEAPP", 0x001C},
    {"WM_FONTCHANGE", 0x001D}, {"WM_TIMECHANGE", 0x001E}, {"WM_CANCELMODE", 0x001F}, {"WM_SETCURSOR", 0x0020},
    {"WM_MOUSEACTIVATE", 0x0021}, {"WM_CHILDACTIVATE", 0x0022}, {"WM_QUEUESYNC", 0x0023},
    {"WM_GETMINMAXINFO", 0x0024}, {"WM_PAINTICON", 0x0026}, {"WM_ICONERASEBKGND", 0x0027},
    {"WM_NEXTDLGCTL", 0x0028}, {"WM_SPOOLERSTATUS", 0x002A}, {"WM_DRAWITEM", 0x002B},
    {"WM_MEASUREITEM", 0x002C}, {"WM_DELETEITEM", 0x002D}, {"WM_VKEYTOITEM", 0x002E},
    {"WM_CHARTOITEM", 0x002F}, {"WM_SETFONT", 0x0030}, {"WM_GETFONT", 0x0031}, {"WM_SETHOTKEY", 0x0032},
    {"WM_GETHOTKEY", 0x0033}, {"WM_QUERYDRAGICON", 0x0037}, {"WM_COMPAREITEM", 0x0039},
    {"WM_GETOBJECT", 0x003D}, {"WM_COMPACTING", 0x0041}, {"WM_COMMNOTIFY", 0x0044},
    {"WM_WINDOWPOSCHANGING", 0x0046}, {"WM_WINDOWPOSCHANGED", 0x0047}, {"WM_POWER", 0x0048},
    {"WM_COPYDATA", 0x004A}, {"WM_CANCELJOURNAL", 0x004B}, {"WM_NOTIFY", 0x004E},
    {"WM_INPUTLANGCHANGEREQUEST", 0x0050}, {"WM_INPUTLANGCHANGE", 0x0051}, {"WM_TCARD", 0x0052},
    {"WM_HELP", 0x0053}, {"WM_USERCHANGED", 0x0054}, {"WM_NOTIFYFORMAT", 0x0055}, {"WM_CONTEXTMENU", 0x007B},
    {"WM_STYLECHANGING", 0x007C}, {"WM_STYLECHANGED", 0x007D}, {"WM_DISPLAYCHANGE", 0x007E},
    {"WM_GETICON", 0x007F}, {"WM_SETICON", 0x0080}, {"WM_NCCREATE", 0x0081}, {"WM_NCDESTROY", 0x0082},
    {"WM_NCCALCSIZE", 0x0083}, {"WM_NCHITTEST", 0x0084}, {"WM_NCPAINT", 0x0085}, {"WM_NCACTIVATE", 0x0086},
    {"WM_GETDLGCODE", 0x0087}, {"WM_SYNCPAINT", 0x0088}, {"WM_NCMOUSEMOVE", 0x00A0},
    {"WM_NCLBUTTONDOWN", 0x00A1}, {"WM_NCLBUTTONUP", 0x00A2}, {"WM_NCLBUTTONDBLCLK", 0x00A3},
    {"WM_NCRBUTTONDOWN", 0x00A4}, {"WM_NCRBUTTONUP", 0x00A5}, {"WM_NCRBUTTONDBLCLK", 0x00A6},
    {"WM_NCMBUTTONDOWN", 0x00A7}, {"WM_NCMBUTTONUP", 0x00A8}, {"WM_NCMBUTTONDBLCLK", 0x00A9},
    {"WM_NCXBUTTONDOWN", 0x00AB}, {"WM_NCXBUTTONUP", 0x00AC}, {"WM_NCXBUTTONDBLCLK", 0x00AD},
    {"WM_KEYFIRST", 0x0100}, {"WM_KEYDOWN", 0x0100}, {"WM_KEYUP", 0x0101}, {"WM_CHAR", 0x0102},
    {"WM_DEADCHAR", 0x0103}, {"WM_SYSKEYDOWN", 0x0104}, {"WM_SYSKEYUP", 0x0105}, {"WM_SYSCHAR", 0x0106},
    {"WM_SYSDEADCHAR", 0x0107}, {"WM_UNICHAR", 0x0109}, {"WM_KEYLAST", 0x0109}, {"WM_KEYLAST", 0x0109},
    {"WM_IME_STARTCOMPOSITION", 0x010D}, {"WM_IME_ENDCOMPOSITION", 0x010E}, {"WM_IME_COMPOSITION", 0x010F},
    {"WM_IME_KEYLAST", 0x010F}, {"WM_INITDIALOG", 0x0110}, {"WM_COMMAND", 0x0111}, {"WM_SYSCOMMAND", 0x0112},
    {"WM_TIMER", 0x0113}, {"WM_HSCROLL", 0x0114}, {"WM_VSCROLL", 0x0115}, {"WM_INITMENU", 0x0116},
    {"WM_INITMENUPOPUP", 0x0117}, {"WM_MENUSELECT", 0x011F}, {"WM_MENUCHAR", 0x0120},
    {"WM_ENTERIDLE", 0x0121}, {"WM_MENURBUTTONUP", 0x0122}, {"WM_MENUDRAG", 0x0123},
    {"WM_MENUGETOBJECT", 0x0124}, {"WM_UNINITMENUPOPUP", 0x0125}, {"WM_MENUCOMMAND", 0x0126},
    {"WM_CHANGEUISTATE", 0x0127}, {"WM_UPDATEUISTATE", 0x0128}, {"WM_QUERYUISTATE", 0x0129},
    {"WM_CTLCOLORMSGBOX", 0x0132}, {"WM_CTLCOLOREDIT", 0x0133}, {"WM_CTLCOLORLISTBOX", 0x0134},
    {"WM_CTLCOLORBTN", 0x0135}, {"WM_CTLCOLORDLG", 0x0136}, {"WM_CTLCOLORSCROLLBAR", 0x0137},
    {"WM_CTLCOLORSTATIC", 0x0138}, {"WM_MOUSEFIRST", 0x0200}, {"WM_MOUSEMOVE", 0x0200},
    {"WM_LBUTTONDOWN", 0x0201}, {"WM_LBUTTONUP", 0x0202}, {"WM_LBUTTONDBLCLK", 0x0203},
    {"WM_RBUTTONDOWN", 0x0204}, {"WM_RBUTTONUP", 0x0205}, {"WM_RBUTTONDBLCLK", 0x0206},
    {"WM_MBUTTONDOWN", 0x0207}, {"WM_MBUTTONUP", 0x0208}, {"WM_MBUTTONDBLCLK", 0x0209},
    {"WM_MOUSEWHEEL", 0x020A}, {"WM_XBUTTONDOWN", 0x020B}, {"WM_XBUTTONUP", 0x020C},
    {"WM_XBUTTONDBLCLK", 0x020D}, {"WM_MOUSELAST", 0x020D}, {"WM_PARENTNOTIFY", 0x0210},
    {"WM_ENTERMENULOOP", 0x0211}, {"WM_EXITMENULOOP", 0x0212}, {"WM_NEXTMENU", 0x0213}, {"WM_SIZING", 0x0214},
    {"WM_CAPTURECHANGED", 0x0215}, {"WM_MOVING", 0x0216}, {"WM_POWERBROADCAST", 0x0218},
    {"WM_DEVICECHANGE", 0x0219}, {"WM_MDICREATE", 0x0220}, {"WM_MDIDESTROY", 0x0221},
    {"WM_MDIACTIVATE", 0x0222}, {"WM_MDIRESTORE", 0x0223}, {"WM_MDINEXT", 0x0224}, {"WM_MDIMAXIMIZE", 0x0225},
    {"WM_MDITILE", 0x0226}, {"WM_MDICASCADE", 0x0227}, {"WM_MDIICONARRANGE", 0x0228},
    {"WM_MDIGETACTIVE", 0x0229}, {"WM_MDISETMENU", 0x0230}, {"WM_ENTERSIZEMOVE", 0x0231},
    {"WM_EXITSIZEMOVE", 0x0232}, {"WM_DROPFILES", 0x0233}, {"WM_MDIREFRESHMENU", 0x0234},
    {"WM_IME_SETCONTEXT", 0x0281}, {"WM_IME_NOTIFY", 0x0282}, {"WM_IME_CONTROL", 0x0283},
    {"WM_IME_COMPOSITIONFULL", 0x0284}, {"WM_IME_SELECT", 0x0285}, {"WM_IME_CHAR", 0x0286},
    {"WM_IME_REQUEST", 0x0288}, {"WM_IME_KEYDOWN", 0x0290}, {"WM_IME_KEYUP", 0x0291},
    {"WM_MOUSEHOVER", 0x02A1}, {"WM_MOUSELEAVE", 0x02A3}, {"WM_NCMOUSEHOVER", 0x02A0},
    {"WM_NCMOUSELEAVE", 0x02A2}, {"WM_WTSSESSION_CHANGE", 0x02B1}, {"WM_CUT", 0x0300}, {"WM_COPY", 0x0301},
    {"WM_PASTE", 0x0302}, {"WM_CLEAR", 0x0303}, {"WM_UNDO", 0x0304}, {"WM_RENDERFORMAT", 0x0305},
    {"WM_RENDERALLFORMATS", 0x0306}, {"WM_DESTROYCLIPBOARD", 0x0307}, {"WM_DRAWCLIPBOARD", 0x0308},
    {"WM_PAINTCLIPBOARD", 0x0309}, {"WM_VSCROLLCLIPBOARD", 0x030A}, {"WM_SIZECLIPBOARD", 0x030B},
    {"WM_ASKCBFORMATNAME", 0x030C}, {"WM_CHANGECBCHAIN", 0x030D}, {"WM_HSCROLLCLIPBOARD", 0x030E},
    {"WM_QUERYNEWPALETTE", 0x030F}, {"WM_PALETTEISCHANGING", 0x0310}, {"WM_PALETTECHANGED", 0x0311},
    {"WM_HOTKEY", 0x0312}, {"WM_PRINT", 0x0317}, {"WM_PRINTCLIENT", 0x0318}, {"WM_APPCOMMAND", 0x0319},
    {"WM_THEMECHANGED", 0x031A}, {"WM_HANDHELDFIRST", 0x0358}, {"WM_HANDHELDLAST", 0x035F},
    {"WM_AFXFIRST", 0x0360}, {"WM_AFXLAST", 0x037F}, {"WM_PENWINFIRST", 0x0380}, {"WM_PENWINLAST", 0x038F},
    {"WM_APP", 0x8000}, {"WM_USER", 0x0400},
};

// One family holds the codes of many controls, and their values overlap. 1 is BN_PAINT,
// LBN_SELCHANGE and CBN_SELCHANGE, and 0x0700 is both EN_ALIGN_LTR_EC and EN_MSGFILTER, so a value
// alone does not tell these names apart. Codes are read with a single lookup, which gives 0 for an
// unknown name, and BN_CLICKED is 0 as well. Negative codes such as NM_OUTOFMEMORY (kNmFirst - 1 =
// -1) become 0xFFFFFFFF, the same value as CBN_ERRSPACE.
constexpr Name kNotifyCodes[] = {
    // Edit and rich edit notifications.
    {"EN_SETFOCUS", 0x0100}, {"EN_KILLFOCUS", 0x0200}, {"EN_CHANGE", 0x0300}, {"EN_UPDATE", 0x0400},
    {"EN_ERRSPACE", 0x0500}, {"EN_MAXTEXT", 0x0501}, {"EN_HSCROLL", 0x0601}, {"EN_VSCROLL", 0x0602},
    {"EN_ALIGN_LTR_EC", 0x0700}, {"EN_ALIGN_RTL_EC", 0x0701}, {"EN_MSGFILTER", 0x0700},
    {"EN_REQUESTRESIZE", 0x0701}, {"EN_SELCHANGE", 0x0702}, {"EN_DROPFILES", 0x0703},
    {"EN_PROTECTED", 0x0704}, {"EN_CORRECTTEXT", 0x0705}, {"EN_STOPNOUNDO", 0x0706},
    {"EN_IMECHANGE", 0x0707}, {"EN_SAVECLIPBOARD", 0x0708}, {"EN_OLEOPFAILED", 0x0709},
    {"EN_OBJECTPOSITIONS", 0x070A}, {"EN_LINK", 0x070B}, {"EN_DRAGDROPDONE", 0x070C},
    {"EN_PARAGRAPHEXPANDED", 0x070D}, {"EN_PAGECHANGE", 0x070E}, {"EN_LOWFIRTF", 0x070F},
    {"EN_ALIGNLTR", 0x0710}, {"EN_ALIGNRTL", 0x0711},
    // Button notifications.
    {"BN_CLICKED", 0}, {"BN_PAINT", 1}, {"BN_HILITE", 2}, {"BN_UNHILITE", 3}, {"BN_DISABLE", 4},
    {"BN_DOUBLECLICKED", 5}, {"BN_PUSHED", 2}, {"BN_UNPUSHED", 3}, {"BN_DBLCLK", 5}, {"BN_SETFOCUS", 6},
    {"BN_KILLFOCUS", 7},
    // List box and combo box notifications.
    {"LBN_ERRSPACE", Code(-2)}, {"LBN_SELCHANGE", 1}, {"LBN_DBLCLK", 2}, {"LBN_SELCANCEL", 3},
    {"LBN_SETFOCUS", 4}, {"LBN_KILLFOCUS", 5},
    {"CBN_ERRSPACE", Code(-1)}, {"CBN_SELCHANGE", 1}, {"CBN_DBLCLK", 2}, {"CBN_SETFOCUS", 3},
    {"CBN_KILLFOCUS", 4}, {"CBN_EDITCHANGE", 5}, {"CBN_EDITUPDATE", 6}, {"CBN_DROPDOWN", 7},
    {"CBN_CLOSEUP", 8}, {"CBN_SELENDOK", 9}, {"CBN_SELENDCANCEL", 10},
    // Common notifications.
    {"NM_OUTOFMEMORY", Code(kNmFirst - 1)}, {"NM_CLICK", Code(kNmFirst - 2)}, {"NM_DBLCLK", Code(kNmFirst - 3)},
    {"NM_RETURN", Code(kNmFirst - 4)}, {"NM_RCLICK", Code(kNmFirst - 5)}, {"NM_RDBLCLK", Code(kNmFirst - 6)},
    {"NM_SETFOCUS", Code(kNmFirst - 7)}, {"NM_KILLFOCUS", Code(kNmFirst - 8)},
    {"NM_CUSTOMDRAW", Code(kNmFirst - 12)}, {"NM_HOVER", Code(kNmFirst - 13)},
    {"NM_NCHITTEST", Code(kNmFirst - 14)}, {"NM_KEYDOWN", Code(kNmFirst - 15)},
    {"NM_RELEASEDCAPTURE", Code(kNmFirst - 16)}, {"NM_SETCURSOR", Code(kNmFirst - 17)},
    {"NM_CHAR", Code(kNmFirst - 18)}, {"NM_TOOLTIPSCREATED", Code(kNmFirst - 19)},
    {"NM_LDOWN", Code(kNmFirst - 20)}, {"NM_RDOWN", Code(kNmFirst - 21)},
    {"NM_THEMECHANGED", Code(kNmFirst - 22)},
    // List view notifications; LVN_ELEMENTEVENT is the framework's cell event.
    {"LVN_ITEMCHANGING", Code(kLvnFirst - 0)}, {"LVN_ITEMCHANGED", Code(kLvnFirst - 1)},
    {"LVN_INSERTITEM", Code(kLvnFirst - 2)}, {"LVN_DELETEITEM", Code(kLvnFirst - 3)},
    {"LVN_DELETEALLITEMS", Code(kLvnFirst - 4)}, {"LVN_BEGINLABELEDIT", Code(kLvnFirst - 5)},
    {"LVN_ENDLABELEDIT", Code(kLvnFirst - 6)}, {"LVN_COLUMNCLICK", Code(kLvnFirst - 8)},
    {"LVN_BEGINDRAG", Code(kLvnFirst - 9)}, {"LVN_BEGINRDRAG", Code(kLvnFirst - 11)},
    {"LVN_ODCACHEHINT", Code(kLvnFirst - 13)}, {"LVN_ODFINDITEM", Code(kLvnFirst - 52)},
    {"LVN_ITEMACTIVATE", Code(kLvnFirst - 14)}, {"LVN_ODSTATECHANGED", Code(kLvnFirst - 15)},
    {"LVN_HOTTRACK", Code(kLvnFirst - 21)}, {"LVN_GETDISPINFO", Code(kLvnFirst - 50)},
    {"LVN_SETDISPINFO", Code(kLvnFirst - 51)}, {"LVN_KEYDOWN", Code(kLvnFirst - 55)},
    {"LVN_MARQUEEBEGIN", Code(kLvnFirst - 56)}, {"LVN_GETINFOTIP", Code(kLvnFirst - 57)},
    {"LVN_ELEMENTEVENT", Code(kLvnFirst + 2)},
    // Tree view notifications.
    {"TVN_SELCHANGING", Code(kTvnFirst - 1)}, {"TVN_SELCHANGED", Code(kTvnFirst - 2)},
    {"TVN_GETDISPINFO", Code(kTvnFirst - 3)}, {"TVN_SETDISPINFO", Code(kTvnFirst - 4)},
    {"TVN_ITEMEXPANDING", Code(kTvnFirst - 5)}, {"TVN_ITEMEXPANDED", Code(kTvnFirst - 6)},
    {"TVN_BEGINDRAG", Code(kTvnFirst - 7)}, {"TVN_BEGINRDRAG", Code(kTvnFirst - 8)},
    {"TVN_DELETEITEM", Code(kTvnFirst - 9)}, {"TVN_BEGINLABELEDIT", Code(kTvnFirst - 10)},
    {"TVN_ENDLABELEDIT", Code(kTvnFirst - 11)}, {"TVN_KEYDOWN", Code(kTvnFirst - 12)},
    {"TVN_GETINFOTIP", Code(kTvnFirst - 13)}, {"TVN_SINGLEEXPAND", Code(kTvnFirst - 15)},
    // Header notifications.
    {"HDN_BEGINDRAG", Code(kHdnFirst - 10)}, {"HDN_ENDDRAG", Code(kHdnFirst - 11)},
    {"HDN_FILTERCHANGE", Code(kHdnFirst - 12)}, {"HDN_FILTERBTNCLICK", Code(kHdnFirst - 13)},
    {"HDN_ITEMCHANGING", Code(kHdnFirst - 0)}, {"HDN_ITEMCHANGED", Code(kHdnFirst - 1)},
    {"HDN_ITEMCLICK", Code(kHdnFirst - 2)}, {"HDN_ITEMDBLCLICK", Code(kHdnFirst - 3)},
    {"HDN_DIVIDERDBLCLICK", Code(kHdnFirst - 5)}, {"HDN_BEGINTRACK", Code(kHdnFirst - 6)},
    {"HDN_ENDTRACK", Code(kHdnFirst - 7)}, {"HDN_TRACK", Code(kHdnFirst - 8)},
    {"HDN_GETDISPINFO", Code(kHdnFirst - 9)},
    // Tool tip notifications.
    {"TTN_SHOW", Code(kTtnFirst - 1)}, {"TTN_POP", Code(kTtnFirst - 2)}, {"TTN_LINKCLICK", Code(kTtnFirst - 3)},
    {"TTN_GETDISPINFO", Code(kTtnFirst - 0)}, {"TTN_NEEDTEXT", Code(kTtnFirst - 0)},
    // Tab control notifications.
    {"TCN_KEYDOWN", Code(kTcnFirst - 0)}, {"TCN_SELCHANGE", Code(kTcnFirst - 1)},
    {"TCN_SELCHANGING", Code(kTcnFirst - 2)}, {"TCN_GETOBJECT", Code(kTcnFirst - 3)},
    {"TCN_FOCUSCHANGE", Code(kTcnFirst - 4)},
    // Tool bar notifications.
    {"TBN_GETBUTTONINFO", Code(kTbnFirst - 0)}, {"TBN_BEGINDRAG", Code(kTbnFirst - 1)},
    {"TBN_ENDDRAG", Code(kTbnFirst - 2)}, {"TBN_BEGINADJUST", Code(kTbnFirst - 3)},
    {"TBN_ENDADJUST", Code(kTbnFirst - 4)}, {"TBN_RESET", Code(kTbnFirst - 5)},
    {"TBN_QUERYINSERT", Code(kTbnFirst - 6)}, {"TBN_QUERYDELETE", Code(kTbnFirst - 7)},
    {"TBN_TOOLBARCHANGE", Code(kTbnFirst - 8)}, {"TBN_CUSTHELP", Code(kTbnFirst - 9)},
    {"TBN_DROPDOWN", Code(kTbnFirst - 10)}, {"TBN_GETOBJECT", Code(kTbnFirst - 12)},
    {"TBN_HOTITEMCHANGE", Code(kTbnFirst - 13)}, {"TBN_DRAGOUT", Code(kTbnFirst - 14)},
    {"TBN_DELETINGBUTTON", Code(kTbnFirst - 15)}, {"TBN_GETDISPINFO", Code(kTbnFirst - 16)},
    {"TBN_GETINFOTIP", Code(kTbnFirst - 18)}, {"TBN_RESTORE", Code(kTbnFirst - 21)},
    {"TBN_SAVE", Code(kTbnFirst - 22)}, {"TBN_INITCUSTOMIZE", Code(kTbnFirst - 23)},
    // Up-down, month calendar and date-time picker notifications.
    {"UDN_DELTAPOS", Code(kUdnFirst - 1)},
    {"MCN_SELCHANGE", Code(kMcnFirst + 1)}, {"MCN_GETDAYSTATE", Code(kMcnFirst + 3)},
    {"MCN_SELECT", Code(kMcnFirst + 4)},
    {"DTN_DATETIMECHANGE", Code(kDtnFirst + 1)}, {"DTN_USERSTRING", Code(kDtnFirst + 2)},
    {"DTN_WMKEYDOWN", Code(kDtnFirst + 3)}, {"DTN_FORMAT", Code(kDtnFirst + 4)},
    {"DTN_FORMATQUERY", Code(kDtnFirst + 5)}, {"DTN_DROPDOWN", Code(kDtnFirst + 6)},
    {"DTN_CLOSEUP", Code(kDtnFirst + 7)},
    // Extended combo box and rebar notifications.
    {"CBEN_GETDISPINFO", Code(kCbenFirst - 0)}, {"CBEN_INSERTITEM", Code(kCbenFirst - 1)},
    {"CBEN_DELETEITEM", Code(kCbenFirst - 2)}, {"CBEN_BEGINEDIT", Code(kCbenFirst - 4)},
    {"CBEN_ENDEDIT", Code(kCbenFirst - 5)}, {"CBEN_DRAGBEGIN", Code(kCbenFirst - 8)},
    {"RBN_HEIGHTCHANGE", Code(kRbnFirst - 0)}, {"RBN_GETOBJECT", Code(kRbnFirst - 1)},
    {"RBN_LAYOUTCHANGED", Code(kRbnFirst - 2)}, {"RBN_AUTOSIZE", Code(kRbnFirst - 3)},
    {"RBN_BEGINDRAG", Code(kRbnFirst - 4)}, {"RBN_ENDDRAG", Code(kRbnFirst - 5)},
    {"RBN_DELETINGBAND", Code(kRbnFirst - 6)}, {"RBN_DELETEDBAND", Code(kRbnFirst - 7)},
    {"RBN_CHILDSIZE", Code(kRbnFirst - 8)}, {"RBN_CHEVRONPUSHED", Code(kRbnFirst - 10)},
    {"RBN_MINMAX", Code(kRbnFirst - 21)},
    // Address, status bar and pager notifications.
    {"IPN_FIELDCHANGED", Code(kIpnFirst - 0)}, {"SBN_SIMPLEMODECHANGE", Code(kSbnFirst - 0)},
    {"PGN_SCROLL", Code(kPgnFirst - 1)}, {"PGN_CALCSIZE", Code(kPgnFirst - 2)},
    {"PGN_HOTITEMCHANGE", Code(kPgnFirst - 3)},
    // Events of the embedded web browser.
    {"DISPID_DOCUMENTCOMPLETE", 259}, {"DISPID_WINDOWCLOSING", 263}, {"DISPID_BEFORENAVIGATE2", 250},
    {"DISPID_TITLECHANGE", 113}, {"DISPID_NEWWINDOW2", 251}, {"DISPID_NAVIGATECOMPLETE2", 252},
};

// Draw modes are read with a single lookup. DRAW_MODE_WMTIMER is 0, the value that an unknown or
// absent name gives as well, so the two cannot be told apart by their result.
constexpr Name kDrawModes[] = {{"DRAW_MODE_WMTIMER", 0}, {"DRAW_MODE_MMTIMER", 1}, {"DRAW_MODE_TRTIMER", 2}};

// MF_RADIOCHECK and MF_DEFAULTITEM are the framework's own bits.
constexpr Name kMenuFlags[] = {
    {"MF_CHECKED", 0x8},         {"MF_DISABLED", 0x2},          {"MF_GRAYED", 0x1}, {"MF_SEPARATOR", 0x800},
    {"MF_HILITE", 0x80},         {"MF_RADIOCHECK", 0x10000},    {"MF_DEFAULTITEM", 0x20000},
};

// Indexed by XmlType::Family.
constexpr std::array<std::span<const Name>, XmlType::FamilyCount> kFamilies = {{
    kExStyles, kStyles, kAligns, kControlTypes, kListElementTypes, kListElementAligns, kTextDrawAligns,
    kNumberDrawAligns, kTickerTypes, kBkModes, kResizeTypes, kConstants, kMessages, kNotifyCodes, kDrawModes,
    kMenuFlags,
}};

}  // namespace

// Static: it reads the constant tables directly, not the filled maps, so it needs no XmlType
// instance and gives the same answer before and after construction. The returned span points into
// static arrays and stays valid for the whole run of the program.
std::span<const XmlType::Name> XmlType::GetRegistrations(Family family) {
    // A family value outside 0 to FamilyCount - 1, such as FamilyCount itself or an arbitrary
    // integer cast to Family, yields an empty span instead of reading past the end of kFamilies.
    if (!InFamilyRange(family)) return {};
    // The enum value is used directly as the index, so kFamilies must list the tables in the same
    // order as Family. A family added to the enum without a table here still compiles, because
    // std::array value-initializes the missing element, and that family then gets an empty span.
    return kFamilies[static_cast<size_t>(family)];
}

/*
 * Turns window-file elements into an XmlDescriptorProperty. LoadElement sends the descriptor's own
 * element to LoadOwnElement and every other element to LoadPropertyElement. LoadPropertyElement
 * branches on the element name: it fills the common fields or the container-only fields, or keeps
 * the control type's own elements as written. Attribute text is converted through XmlType into
 * styles, constants, colours and numbers. The font is built from FONT attributes, with
 * configuration defaults for a missing face or size. A refused element returns 0 and a reason.
 */
#include "xmlui/XmlDescriptorLoader.h"

#include <algorithm>
#include <cstring>
#include <strings.h>
#include <tinyxml.h>

#include "platform/CodePage.h"
#include "xmlui/XmlAttribute.h"
#include "xmlui/XmlConfigSystem.h"
#include "xmlui/XmlDescriptor.h"
#include "xmlui/XmlDescriptorProperty.h"
#include "xmlui/XmlIDGenerator.h"
#include "xmlui/XmlFontHeight.h"
#include "xmlui/XmlType.h"

namespace {

// Weights and fixed LOGFONT fields that ReadFont writes.
constexpr LONG kWeightNormal = 400;
constexpr LONG kWeightBold = 700;
constexpr BYTE kDefaultCharSet = 1;
constexpr BYTE kVariablePitchDontCare = 2;

// Callers may pass null when they do not need the reason.
void SetReason(const char** reason, const char* text) {
    if (reason != nullptr) *reason = text;
}

// Copies a face name into the fixed field, cut at a character boundary of
// the system code page so that no half of a double-byte character remains.
void CopyFaceName(CHAR (&target)[LF_FACESIZE], const char* face) {
    // Zeroing first keeps the field terminated whatever is copied.
    std::memset(target, 0, sizeof target);
    const char* end = face + std::strlen(face);
    int used = 0;
    for (const char* p = face; p < end;) {
        // The byte length of the character at p, so a double-byte character is copied whole or not
        // at all.
        int length = CharLengthCP949(p, end);
        // One byte stays free for the terminator. With LF_FACESIZE 32, at most 31 bytes are
        // copied: at used 30, a two-byte character (30 + 2 > 31) is dropped.
        if (used + length > LF_FACESIZE - 1) break;
        std::memcpy(target + used, p, static_cast<size_t>(length));
        used += length;
        p += length;
    }
}

// A text attribute, or "" when absent.
CString Text(const TiXmlElement* element, const char* name) { return CString(XmlAttribute(element, name)); }

}  // namespace

XmlDescriptorLoader::XmlDescriptorLoader(std::span<const char* const> typeElements) : m_typeElements(typeElements) {}

// A null element name never matches any entry of the type's table.
bool XmlDescriptorLoader::IsTypeElement(const char* name) const {
    if (name == nullptr) return false;
    return std::any_of(m_typeElements.begin(), m_typeElements.end(),
                       [name](const char* known) { return strcasecmp(known, name) == 0; });
}

LONG XmlDescriptorLoader::LoadElement(XmlDescriptorProperty& property, const XmlElement& element, BOOL own,
                                      const char** reason) const {
    const TiXmlElement* e = element.element;
    if (own) return LoadOwnElement(property, e, reason);
    if (XmlIsElement(e, "CONTAINER") || XmlIsElement(e, "CONTROL")) {
        SetReason(reason, "a CONTAINER or CONTROL is no property element");
        return 0;
    }
    return LoadPropertyElement(property, e, reason);
}

LONG XmlDescriptorLoader::LoadOwnElement(XmlDescriptorProperty& property, const TiXmlElement* e,
                                         const char** reason) const {
    const char* name = XmlAttribute(e, "name");
    if (name == nullptr || *name == '\0') {
        // Without a name the descriptor could be neither registered nor
        // created: windows are created by their full dotted name.
        SetReason(reason, "CONTAINER or CONTROL without the required attribute \"name\"");
        return 0;
    }
    XmlType* type = XmlType::GetInstance();
    // Any element other than CONTAINER, including CONTROL, is read as a control, because with own
    // set the name is not checked further.
    property.m_isContainer = XmlIsElement(e, "CONTAINER") ? TRUE : FALSE;
    property.m_name = name;
    property.m_fullName = name;
    // The full name joins the parent's full name with a dot. For example, parent "main.tab" and
    // name "ok" give "main.tab.ok", while a top-level descriptor keeps its bare name.
    if (property.m_parent != nullptr)
        property.m_fullName.Format("%s.%s", property.m_parent->GetFullName().GetString(), name);
    // The identifier is keyed by the full name, so equal short names under different parents are
    // different keys.
    property.m_id = XmlIDGenerator::GetInstance()->GetID(property.m_fullName);
    property.m_controlType = type->GetControlType(XmlAttribute(e, "type"));
    property.m_style = type->GetStyle(XmlAttribute(e, "style"));
    property.m_exStyle = type->GetExStyle(XmlAttribute(e, "exstyle"));
    property.m_align = type->GetAlign(XmlAttribute(e, "align"));
    property.m_caption = Text(e, "caption");
    property.m_toolTip = Text(e, "tooltip");
    property.m_customWnd = Text(e, "customwnd");
    // hit is read for containers only and sound for controls only; the other field is left as it
    // was.
    if (property.m_isContainer)
        property.m_hit = XmlType::ToBool(XmlAttribute(e, "hit"));
    else
        property.m_sound = Text(e, "sound");
    property.m_resId = XmlType::ToNumber(XmlAttribute(e, "resid"));
    property.m_modal = XmlType::ToBool(XmlAttribute(e, "modal"));
    // Every descriptor starts with the default font; a later FONT element replaces it.
    property.m_logFont = ReadFont(nullptr);
    return 1;
}

LONG XmlDescriptorLoader::LoadPropertyElement(XmlDescriptorProperty& property, const TiXmlElement* e,
                                              const char** reason) const {
    if (XmlIsElement(e, "COORD")) {
        property.m_coord = XmlAnchoredRect::Read(e);
    } else if (XmlIsElement(e, "BG")) {
        LoadBackground(property, e);
    } else if (XmlIsElement(e, "FONT")) {
        property.m_logFont = ReadFont(e);
    } else if (XmlIsElement(e, "COLORS")) {
        property.m_colors.Load(e);
    } else if (XmlIsElement(e, "COMMAND")) {
        LoadCommand(property, e);
    } else if (XmlIsElement(e, "TITLE") || XmlIsElement(e, "COORDCAPTION") || XmlIsElement(e, "RESIZE")) {
        return LoadContainerElement(property, e, reason);
    } else if (IsTypeElement(e->Value())) {
        // Each occurrence is appended, so repeated elements such as ITEM keep their file order.
        property.m_elements.push_back(XmlPropertyElement::Read(e));
    } else {
        SetReason(reason, "not a property element of this control type");
        return 0;
    }
    return 1;
}

LONG XmlDescriptorLoader::LoadContainerElement(XmlDescriptorProperty& property, const TiXmlElement* e,
                                               const char** reason) const {
    // Checked first, so a control is refused before any field is touched.
    if (!property.m_isContainer) {
        SetReason(reason, "TITLE, COORDCAPTION and RESIZE describe a CONTAINER only");
        return 0;
    }
    if (XmlIsElement(e, "TITLE"))
        LoadTitle(property, e);
    else if (XmlIsElement(e, "COORDCAPTION"))
        property.m_captionRect = XmlType::ToRect(XmlAttribute(e, "x"), XmlAttribute(e, "y"),
                                                 XmlAttribute(e, "cx"), XmlAttribute(e, "cy"));
    else
        LoadResize(property, e);
    return 1;
}

void XmlDescriptorLoader::LoadBackground(XmlDescriptorProperty& property, const TiXmlElement* e) {
    XmlType* type = XmlType::GetInstance();
    // Each BG element overwrites these fields even for attributes it lacks.
    property.m_bgImage = Text(e, "image");
    property.m_bgFrame = XmlType::ToBool(XmlAttribute(e, "frame"));
    property.m_icon = Text(e, "icon");
    property.m_cursor = Text(e, "cursor");
    property.m_bgRegion = XmlType::ToBool(XmlAttribute(e, "region"));
    property.m_bkMode = type->GetBkMode(XmlAttribute(e, "bkmode"));
    property.m_buffer = Text(e, "buffer");
    property.m_alphaBlend = XmlType::ToNumber(XmlAttribute(e, "alphablend"));
    // These three keep their earlier values unless the element gives them.
    if (const char* x = XmlAttribute(e, "bufferx")) property.m_bufferX = XmlType::ToNumber(x);
    if (const char* y = XmlAttribute(e, "buffery")) property.m_bufferY = XmlType::ToNumber(y);
    if (const char* color = XmlAttribute(e, "color")) property.m_bgColor = XmlType::ToColor(color);
}

// A command names its element by "action", or by the descriptor's custom
// window; one that names none cannot be called and is left out.
void XmlDescriptorLoader::LoadCommand(XmlDescriptorProperty& property, const TiXmlElement* e) {
    XmlType* type = XmlType::GetInstance();
    XmlCommand command;
    command.action = Text(e, "action");
    // The fallback uses the customwnd already stored in the property, which is empty when none was
    // read.
    if (command.action.IsEmpty()) command.action = property.m_customWnd;
    if (command.action.IsEmpty()) return;
    command.msg = type->GetMessage(XmlAttribute(e, "msg"));
    command.notify = type->GetNotifyCode(XmlAttribute(e, "notify"));
    command.name = Text(e, "name");
    command.module = Text(e, "module");
    command.method = Text(e, "method");
    property.m_commands.push_back(command);
}

void XmlDescriptorLoader::LoadTitle(XmlDescriptorProperty& property, const TiXmlElement* e) {
    property.m_titleText = Text(e, "text");
    property.m_titleIcon = Text(e, "icon");
    property.m_titlePosition = XmlType::ToPoint(XmlAttribute(e, "x"), XmlAttribute(e, "y"));
}

void XmlDescriptorLoader::LoadResize(XmlDescriptorProperty& property, const TiXmlElement* e) {
    property.m_resize = XmlAnchoredRect::Read(e);
    property.m_resizeMode = XmlType::GetInstance()->GetResizeType(XmlAttribute(e, "mode"));
    property.m_resizeImage = Text(e, "image");
}

LOGFONT XmlDescriptorLoader::ReadFont(const TiXmlElement* e) {
    XmlConfigSystem* config = XmlConfigSystem::GetInstance();
    // With a null element both attributes count as absent, so the configuration defaults apply.
    // Bold, italic, underline and strikeout then stay off, and quality is 0.
    const char* face = e ? XmlAttribute(e, "name") : nullptr;
    const char* size = e ? XmlAttribute(e, "size") : nullptr;
    // The configuration is consulted only when the attribute is missing. A CONFIG element named
    // DEFFONTNAME with a value attribute supplies this key through XmlConfigLoader.
    CString defaultFace = face ? CString() : config->GetConfigInfo("DEFFONTNAME.value");
    CString defaultSize = size ? CString() : config->GetConfigInfo("DEFFONTSIZE.value");
    LOGFONT font{};
    // Example: size 9 gives XmlFontHeight(9), which by the header's formula is -MulDiv(9, 96, 72)
    // = -12.
    font.lfHeight = XmlFontHeight(XmlType::ToNumber(size ? size : defaultSize.GetString()));
    font.lfWeight = e && XmlType::ToBool(XmlAttribute(e, "bold")) ? kWeightBold : kWeightNormal;
    font.lfItalic = e && XmlType::ToBool(XmlAttribute(e, "italic")) ? 1 : 0;
    font.lfUnderline = e && XmlType::ToBool(XmlAttribute(e, "underline")) ? 1 : 0;
    font.lfStrikeOut = e && XmlType::ToBool(XmlAttribute(e, "strikeout")) ? 1 : 0;
    font.lfCharSet = kDefaultCharSet;
    font.lfQuality = e ? static_cast<BYTE>(XmlType::GetInstance()->GetConstant(XmlAttribute(e, "quality"))) : 0;
    font.lfPitchAndFamily = kVariablePitchDontCare;
    CopyFaceName(font.lfFaceName, face ? face : defaultFace.GetString());
    return font;
}

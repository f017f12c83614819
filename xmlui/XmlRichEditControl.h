// Descriptor of a rich edit control (CTRL_TYPE_RICHEDIT). Besides the common
// property elements it takes, kept as written for the control to read:
// - "STRING", "RTF", "IMAGE", "LINK": initial content pieces, each with
//   "align" (HALIGN_* | VALIGN_*);
// - "SCROLL": its scroll bar: "type" (SBS_* styles), "image";
// - "IME": the input mode: "code" (IME_CMODE_* constant).
#pragma once

#include "xmlui/XmlDescriptor.h"

class XmlRichEditControl : public XmlDescriptor {
public:
    static constexpr const char* TypeElements[] = {"STRING", "RTF", "IMAGE", "LINK", "SCROLL", "IME"};

    XmlRichEditControl() : XmlDescriptor(TypeElements) {}
    XmlDescriptor* Clone(LONG shareParts) const override { return CloneAs(*this, shareParts); }
};

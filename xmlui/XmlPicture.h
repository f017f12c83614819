// Picture built from a CTRL_TYPE_PICTURE descriptor: it shows the image named
// by its background ("BG" "image"), animated by a timer of the drawing mode
// its "DRAWMODE" element names once it is told a frame count above one.
#pragma once

#include "controls/CZelPicture.h"
#include "xmlui/XmlControlWnd.h"

class XmlPicture : public CZelPicture, public XmlControlWnd {
    DECLARE_DYNCREATE(XmlPicture)
public:
    XmlPicture() = default;

    // The control from the descriptor under `parent` (see XmlControlWnd);
    // `modalResult` is not used.
    BOOL Create(CWnd* parent, INT_PTR* modalResult) override;
    using CZelPicture::Create;

protected:
    void ApplyDescriptor(const XmlDescriptorProperty& property) override;
};

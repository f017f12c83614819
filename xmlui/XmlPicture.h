// Picture built from a CTRL_TYPE_PICTURE descriptor: it shows the file of the
// image named by its background ("BG" "image") drawn by that image's style,
// and learns the image's frame count: an image of more than one frame is
// animated by a timer of the drawing mode its "DRAWMODE" element names.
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

    // Shows another skin image by name: its file, its style (with this
    // descriptor's "BG" overrides) and its frame count.
    void ShowSkinImage(const char* name);

protected:
    void ApplyDescriptor(const XmlDescriptorProperty& property) override;
};

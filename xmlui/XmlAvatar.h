// Avatar box built from a CTRL_TYPE_AVATAR descriptor: the skin image of its
// background ("BG" "image") is the picture, else the placeholder shows.
#pragma once

#include "controls/CZelAvatar.h"
#include "xmlui/XmlControlWnd.h"

class XmlAvatar : public CZelAvatar, public XmlControlWnd {
    DECLARE_DYNCREATE(XmlAvatar)
public:
    XmlAvatar() = default;

    // The control from the descriptor under `parent` (see XmlControlWnd);
    // `modalResult` is not used.
    BOOL Create(CWnd* parent, INT_PTR* modalResult) override;
    using CZelAvatar::Create;

protected:
    void ApplyDescriptor(const XmlDescriptorProperty& property) override;
};

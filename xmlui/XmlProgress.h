// Progress bar built from a CTRL_TYPE_PROGRESS descriptor: its style
// (PBS_SMOOTH, PBS_VERTICAL), the bar in the "COLORS" "highlight" colour and
// the background in "face3d" when they are given.
#pragma once

#include "controls/CZelProgress.h"
#include "xmlui/XmlControlWnd.h"

class XmlProgress : public CZelProgress, public XmlControlWnd {
    DECLARE_DYNCREATE(XmlProgress)
public:
    XmlProgress() = default;

    // The control from the descriptor under `parent` (see XmlControlWnd);
    // `modalResult` is not used.
    BOOL Create(CWnd* parent, INT_PTR* modalResult) override;
    using CZelProgress::Create;

protected:
    BOOL OnInitWindow() override;
};

// Host element of the UI system: publishes the host's instance and lets
// modules create, find and show the host's XML windows by full dotted name
// ("MainWindow.wndGameTalkView").
//
// A window object travels as an address in the output variant (see
// AnswerAddress): the address of its CWnd, which stays the host's.
#pragma once

#include "action/ActionElementImpl.h"

class CWnd;

class ContainerXmlUISystem : public ActionElementImpl<ContainerXmlUISystem> {
public:
    static constexpr const char* kElementName = "ContainerXmlUISystem";

    ContainerXmlUISystem();

    LONG GetXmlUISystem(CZelVariant* in, CZelVariant* out);
    // Input `name`: a descriptor's full name; optional `parent`: the window
    // to create it under (top-level without, or with 0): a live window's
    // full name (text), or the address of its window object (CWnd) or its
    // handle. Answers the new window like FindWindow; a window of the name
    // that is open already is answered instead of making a second one; 0
    // and no address when the descriptor is unknown, the parent is not a
    // live window or creation fails. A dialog whose descriptor says "modal"
    // runs its modal loop inside the call: the answer is then its EndDialog
    // result (IDOK 1, IDCANCEL 2; -1 when it could not be shown or the loop
    // was ended by WM_QUIT) with no address, the window being gone.
    LONG CreateWnd(CZelVariant* in, CZelVariant* out);
    // Input `name`: answers the live window of that full name (1), or 0.
    LONG FindWindow(CZelVariant* in, CZelVariant* out);
    // Input `name` and `cmdshow` (SW_HIDE 0, SW_SHOW 5 ...): shows or hides
    // the live window of that full name; 1 when found, else 0.
    LONG ShowWindow(CZelVariant* in, CZelVariant* out);

    // The live window registered under a full name (the one registered last
    // when several share it), or null.
    static CWnd* FindLiveWindow(const char* fullName);
};

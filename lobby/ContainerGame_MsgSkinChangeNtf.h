// Handles the host's notification that the skin changed between the flat and
// the three-dimensional look: "OnCommand" with the input's child "dwSize"
// non-zero (three-dimensional) or 0 (flat) gives the help button of the main
// window ("MainWindow.wndGameBottomWindowRight.btnHelp") the matching face,
// "btn_help_3d.png" or "btn_help.png", found through the image registry.
//
// The button is the host's: it comes back from the host's UI system as the
// address of its window object, and is only used while its window lives and
// when it is a skinned button. Nothing happens otherwise; the answer is 0 in
// every case.
#pragma once

#include "action/ActionElementImpl.h"

class CWnd;
class CZelButton;

class ContainerGame_MsgSkinChangeNtf : public ActionElementImpl<ContainerGame_MsgSkinChangeNtf> {
public:
    static constexpr const char* kElementName = "ContainerGame_MsgSkinChangeNtf";
    static constexpr const char* kHelpButtonName = "MainWindow.wndGameBottomWindowRight.btnHelp";
    static constexpr const char* kFlatImage = "btn_help.png";
    static constexpr const char* k3DImage = "btn_help_3d.png";

    ContainerGame_MsgSkinChangeNtf();

    LONG OnCommand(CZelVariant* in, CZelVariant* out);

private:
    // The help button, when the host has one with a live window.
    static CZelButton* FindHelpButton();
    // Whether the object's run-time class, or a base of it, carries this
    // name. The object may come from another binary, whose classes are other
    // class records of the same names.
    static bool IsKindOfName(const CWnd* window, const char* className);
};

// Prints the live windows of the window system as a tree, for tetrad-host
// `windows`: one line per window, children below their parent indented by
// two spaces per level, top-level windows in Z order:
//
//     MainWindow id=16385 rect=(0,0)-(800,600) visible
//       MainWindow.wndGameTalkView id=16390 rect=(10,392)-(570,542) hidden
//       ...
//         MainWindow.wndGameBottomWindowRight.btnHelp id=16395 rect=(600,562)-(660,590) visible face=...
//
// The name is the window's full dotted name when it was built from a window
// descriptor, else the run-time class of its window object in parentheses
// ("(CZelComboList)"), or "(window)" when it has none. `id` is the control
// identifier (the descriptor's for a descriptor window, else the window's
// own); `rect` is the window rectangle in screen coordinates. A skinned
// button with a face picture adds `face=` and the picture's path.
//
// A child that a window's descriptor describes but that got no window is
// listed after the window's children, with the reason XmlUISystem noted:
//
//       MainWindow.lstRoomList not created: control type CTRL_TYPE_LISTVIEW has no window class
#pragma once

#include <iosfwd>
#include <string>

#include "platform/WinTypes.h"

class WindowTreePrinter {
public:
    explicit WindowTreePrinter(std::ostream& out) : m_out(out) {}

    // Every top-level window with its descendants; the number of windows.
    int PrintAll();
    // One window with its descendants, starting at `depth`.
    int Print(HWND window, int depth);

    // The name a window goes by in the tree (see above).
    static std::string NameOf(HWND window);

private:
    void PrintLine(HWND window, int depth);
    // The described children of an XML window that got no window.
    void PrintLeftOut(HWND window, int depth);
    // The face picture of a skinned button ("" for anything else). The
    // button may be a module's, whose classes are other class records of
    // the same names.
    static std::string FaceOf(HWND window);

    std::ostream& m_out;
};

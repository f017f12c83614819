/*
 * Creates the progress bar, then sends the bar colour from the "highlight" role and the background
 * from "face3d", each only when that role is set.
 */
#include "xmlui/XmlProgress.h"

#include "platform/WinUserCommonControls.h"

IMPLEMENT_DYNCREATE(XmlProgress, CZelProgress)

BOOL XmlProgress::Create(CWnd* parent, INT_PTR* /*modalResult*/) { return CreateControlWindow(*this, parent); }

// Colours need the window: they go by message.
BOOL XmlProgress::OnInitWindow() {
    const XmlColorRoles& colors = Property().m_colors;
    if (colors.IsSet(XmlColorRoles::Highlight))
        SendMessage(PBM_SETBARCOLOR, 0, static_cast<LPARAM>(colors.Get(XmlColorRoles::Highlight)));
    if (colors.IsSet(XmlColorRoles::Face3d))
        SendMessage(PBM_SETBKCOLOR, 0, static_cast<LPARAM>(colors.Get(XmlColorRoles::Face3d)));
    // Returns TRUE whether or not any colour was sent.
    return TRUE;
}

/*
 * Window creation for the tool tip, passed wholly to CreateControlWindow.
 */
#include "xmlui/XmlToolTip.h"

IMPLEMENT_DYNCREATE(XmlToolTip, CZelToolTip)

BOOL XmlToolTip::Create(CWnd* parent, INT_PTR* /*modalResult*/) { return CreateControlWindow(*this, parent); }

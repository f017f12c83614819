/*
 * Window creation for the colour picker, passed wholly to CreateControlWindow.
 */
#include "xmlui/XmlSelectColor.h"

IMPLEMENT_DYNCREATE(XmlSelectColor, CZelColorPicker)

BOOL XmlSelectColor::Create(CWnd* parent, INT_PTR* /*modalResult*/) { return CreateControlWindow(*this, parent); }

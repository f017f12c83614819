/*
 * Window creation for static text, passed wholly to CreateControlWindow.
 */
#include "xmlui/XmlText.h"

IMPLEMENT_DYNCREATE(XmlText, CZelStatic)

BOOL XmlText::Create(CWnd* parent, INT_PTR* /*modalResult*/) { return CreateControlWindow(*this, parent); }

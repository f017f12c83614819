/*
 * Registers XmlLink for dynamic creation and builds its window from its descriptor.
 */
#include "xmlui/XmlLink.h"

IMPLEMENT_DYNCREATE(XmlLink, CZelLink)

BOOL XmlLink::Create(CWnd* parent, INT_PTR* /*modalResult*/) { return CreateControlWindow(*this, parent); }

/*
 * Creates the group box window from its descriptor under the given parent.
 */
#include "xmlui/XmlGroup.h"

IMPLEMENT_DYNCREATE(XmlGroup, CZelGroupBox)

BOOL XmlGroup::Create(CWnd* parent, INT_PTR* /*modalResult*/) { return CreateControlWindow(*this, parent); }

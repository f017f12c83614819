/*
 * Creates the edit control window from its descriptor under the given parent.
 */
#include "xmlui/XmlEdit.h"

IMPLEMENT_DYNCREATE(XmlEdit, CZelEdit)

BOOL XmlEdit::Create(CWnd* parent, INT_PTR* /*modalResult*/) { return CreateControlWindow(*this, parent); }

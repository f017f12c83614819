/*
 * Creates the web control through the shared control path; the modal result is ignored.
 */
#include "xmlui/XmlWeb.h"

IMPLEMENT_DYNCREATE(XmlWeb, CZelWebFrame)

BOOL XmlWeb::Create(CWnd* parent, INT_PTR* /*modalResult*/) { return CreateControlWindow(*this, parent); }

#include "xmlui/XmlFormatDraw.h"

IMPLEMENT_DYNCREATE(XmlFormatDraw, CZelFormatDraw)

BOOL XmlFormatDraw::Create(CWnd* parent, INT_PTR* /*modalResult*/) { return CreateControlWindow(*this, parent); }

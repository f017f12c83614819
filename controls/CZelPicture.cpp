#include "controls/CZelPicture.h"

#include "platform/WinUserControls.h"

IMPLEMENT_DYNAMIC(CZelPicture, CZelControlWnd)

BOOL CZelPicture::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(0, style, rect, parent, id);
}

void CZelPicture::SetImage(LPCSTR name) {
    CString image(name);
    if (image == m_image) return;
    m_image = image;
    if (m_hWnd != nullptr) Invalidate();
}

void CZelPicture::OnClicked() {
    if (GetStyle() & SS_NOTIFY) NotifyParent(STN_CLICKED);
}

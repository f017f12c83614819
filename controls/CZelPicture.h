// Skinned picture box: shows the skin image of a name. The platform decodes
// no image files, so the picture keeps the name it shows and repaints when it
// changes. With SS_NOTIFY a click sends STN_CLICKED to the parent.
#pragma once

#include "controls/CZelControlWnd.h"
#include "platform/CString.h"

class CZelPicture : public CZelControlWnd {
    DECLARE_DYNAMIC(CZelPicture)
public:
    CZelPicture() = default;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Shows the image of that name ("" or null: none) and repaints when it
    // changed.
    void SetImage(LPCSTR name);
    const CString& GetImage() const { return m_image; }

protected:
    LPCSTR GetControlClassName() const override { return "ZelPicture"; }
    void OnClicked() override;

private:
    CString m_image;
};

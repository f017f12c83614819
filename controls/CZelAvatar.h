// Drawn avatar box: a one-pixel frame around a picture. The picture is an
// image file (SetImagePath) stretched to the inside of the frame; until one
// is set, or when it does not decode, a placeholder silhouette stands there:
// a round head (radius a fifth of the smaller inside side, centred
// horizontally, its centre at 3/8 of the inside height) over square
// shoulders (the middle 3/5 of the width, from 5/8 of the height down).
#pragma once

#include <memory>

#include "controls/CZelControlWnd.h"
#include "platform/CString.h"

class CZelImage;

class CZelAvatar : public CZelControlWnd {
    DECLARE_DYNAMIC(CZelAvatar)
public:
    static constexpr COLORREF kFrame = RGB(0x80, 0x80, 0x80);
    static constexpr COLORREF kBackground = RGB(0xE6, 0xEA, 0xEE);
    static constexpr COLORREF kSilhouette = RGB(0xA8, 0xB0, 0xBA);

    CZelAvatar();
    ~CZelAvatar() override;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Shows the image file at `path` ("" or null: the placeholder). True when
    // it decoded.
    bool SetImagePath(LPCSTR path);
    const CString& GetImagePath() const { return m_path; }
    bool HasPicture() const;

protected:
    LPCSTR GetControlClassName() const override { return "ZelAvatar"; }
    void OnPaintControl(HDC dc, const RECT& client) override;

private:
    // False when the picture cannot be drawn.
    bool PaintPicture(HDC dc, const RECT& inner) const;
    static void PaintSilhouette(HDC dc, const RECT& inner);

    CString m_path;
    std::unique_ptr<CZelImage> m_image;
};

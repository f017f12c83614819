// The drawing part of the platform's imaging library (GDI+) that the
// controls use: a graphics object on a device context that draws pictures
// (optionally through a colour matrix) and wide strings in a font with a
// solid brush. Drawing goes into the context's selected bitmap, inside its
// clip region and offset by its origins, like every raster call; a window's
// context without pixels takes every call and changes nothing.
#pragma once

#include "platform/GdiplusBitmap.h"
#include "platform/WinGdi.h"

namespace Gdiplus {

using REAL = float;

enum Unit { UnitWorld = 0, UnitDisplay = 1, UnitPixel = 2, UnitPoint = 3 };
enum FontStyle { FontStyleRegular = 0, FontStyleBold = 1, FontStyleItalic = 2, FontStyleUnderline = 4 };
enum ColorMatrixFlags { ColorMatrixFlagsDefault = 0 };
enum ColorAdjustType { ColorAdjustTypeDefault = 0, ColorAdjustTypeBitmap = 1 };

struct GdiplusStartupInput {
    UINT GdiplusVersion = 1;
    void* DebugEventCallback = nullptr;
    BOOL SuppressBackgroundThread = FALSE;
    BOOL SuppressExternalCodecs = FALSE;
};
Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, void* output);
void GdiplusShutdown(ULONG_PTR token);

class Color {
public:
    Color() = default;
    Color(BYTE r, BYTE g, BYTE b) : m_argb(MakeARGB(255, r, g, b)) {}
    Color(BYTE a, BYTE r, BYTE g, BYTE b) : m_argb(MakeARGB(a, r, g, b)) {}
    explicit Color(ARGB argb) : m_argb(argb) {}
    ARGB GetValue() const { return m_argb; }
    BYTE GetA() const { return static_cast<BYTE>(m_argb >> 24); }
    BYTE GetR() const { return static_cast<BYTE>(m_argb >> 16); }
    BYTE GetG() const { return static_cast<BYTE>(m_argb >> 8); }
    BYTE GetB() const { return static_cast<BYTE>(m_argb); }
    void SetFromCOLORREF(COLORREF rgb) {
        m_argb = MakeARGB(255, static_cast<BYTE>(rgb), static_cast<BYTE>(rgb >> 8), static_cast<BYTE>(rgb >> 16));
    }
    static ARGB MakeARGB(BYTE a, BYTE r, BYTE g, BYTE b) {
        return (ARGB{a} << 24) | (ARGB{r} << 16) | (ARGB{g} << 8) | ARGB{b};
    }

private:
    ARGB m_argb = 0xFF000000u;
};

struct PointF {
    REAL X = 0;
    REAL Y = 0;
    PointF() = default;
    PointF(REAL x, REAL y) : X(x), Y(y) {}
};

struct RectF {
    REAL X = 0, Y = 0, Width = 0, Height = 0;
    RectF() = default;
    RectF(REAL x, REAL y, REAL width, REAL height) : X(x), Y(y), Width(width), Height(height) {}
};

struct Rect {
    INT X = 0, Y = 0, Width = 0, Height = 0;
    Rect() = default;
    Rect(INT x, INT y, INT width, INT height) : X(x), Y(y), Width(width), Height(height) {}
};

// Row vectors (r, g, b, a, 1) times the matrix, each channel in 0..1; the
// results are clamped to 0..1 (m[4] is the translation row).
struct ColorMatrix {
    REAL m[5][5];
};

class ImageAttributes {
public:
    Status SetColorMatrix(const ColorMatrix* matrix, ColorMatrixFlags flags = ColorMatrixFlagsDefault,
                          ColorAdjustType type = ColorAdjustTypeDefault);
    Status ClearColorMatrix(ColorAdjustType type = ColorAdjustTypeDefault);
    const ColorMatrix* GetMatrix() const { return m_hasMatrix ? &m_matrix : nullptr; }

private:
    ColorMatrix m_matrix{};
    bool m_hasMatrix = false;
};

class Brush {
public:
    virtual ~Brush() = default;
    virtual ARGB GetARGB() const = 0;
};

class SolidBrush : public Brush {
public:
    explicit SolidBrush(const Color& color) : m_color(color) {}
    ARGB GetARGB() const override { return m_color.GetValue(); }
    Status GetColor(Color* color) const;
    Status SetColor(const Color& color);

private:
    Color m_color;
};

class Graphics;

// A font from a context's selected font, a font handle, a logical font or a
// family name and size. The font's face is what the text calls make of it.
class Font {
public:
    // The font selected into `dc`.
    explicit Font(HDC dc);
    // `font` null: the font selected into `dc`.
    Font(HDC dc, HFONT font);
    Font(HDC dc, const LOGFONT* logFont);
    // `emSize` in `unit` (UnitPixel and UnitWorld: pixels; UnitPoint at 96
    // pixels per inch); `style` of FontStyle bits; the collection is not used.
    Font(const WCHAR* familyName, REAL emSize, INT style = FontStyleRegular, Unit unit = UnitPoint,
         const void* fontCollection = nullptr);
    Status GetLastStatus() const { return m_status; }
    Status GetLogFontA(const Graphics* graphics, LOGFONT* logFont) const;
    const LOGFONT& LogFont() const { return m_logFont; }

private:
    LOGFONT m_logFont{};
    Status m_status = Ok;
};

// Failures are InvalidParameter: a null or undecoded picture, font or brush,
// sizes not above zero, a context that is not (or no longer) one.
class Graphics {
public:
    // GetLastStatus tells InvalidParameter for a handle that is no context.
    explicit Graphics(HDC dc);
    static Graphics* FromHDC(HDC dc);
    Status GetLastStatus() const { return m_status; }
    HDC GetHDC() const { return m_dc; }

    // Pictures are drawn over the destination by their alpha (source over),
    // scaled by the nearest source pixel of each destination pixel.
    Status DrawImage(Image* image, INT x, INT y);
    // The whole picture scaled into the destination rectangle.
    Status DrawImage(Image* image, INT x, INT y, INT width, INT height);
    // The source rectangle of the picture into the destination, each pixel
    // through the attributes' colour matrix when there is one; destination
    // pixels whose source pixel lies outside the picture are left. `unit`:
    // UnitPixel (or UnitWorld, the same here).
    Status DrawImage(Image* image, const Rect& destination, INT sourceX, INT sourceY, INT sourceWidth,
                     INT sourceHeight, Unit unit, const ImageAttributes* attributes = nullptr);
    // The text's cell box has its top left corner at `origin`; the ink is the
    // brush's colour blended by its alpha over the destination. `length` -1:
    // up to the terminating zero.
    Status DrawString(const WCHAR* text, INT length, const Font* font, const PointF& origin, const Brush* brush);
    // At the layout's corner, clipped to it when its width and height are
    // above zero; `format` is not used.
    Status DrawString(const WCHAR* text, INT length, const Font* font, const RectF& layout, const void* format,
                      const Brush* brush);
    // The cell box of the text drawn at `origin`.
    Status MeasureString(const WCHAR* text, INT length, const Font* font, const PointF& origin, RectF* bounds) const;

private:
    Status DrawWideText(const WCHAR* text, INT length, const Font* font, const RectF& layout, bool clipped,
                    const Brush* brush);

    HDC m_dc = nullptr;
    Status m_status = Ok;
};

}  // namespace Gdiplus

// The imaging library's objects and the drawing of pictures.
#include "platform/gdi/GdiplusGraphics.h"

#include <algorithm>
#include <cmath>

#include "platform/CodePage.h"
#include "platform/gdi/PremultipliedPixel.h"
#include "platform/gdi/RasterBlit.h"
#include "platform/gdi/RasterTarget.h"
#include "platform/gdi/SourceTile.h"

namespace Gdiplus {

namespace {

// The largest width or height drawn, as for the blits.
constexpr INT kMaxExtent = 1 << 27;

// Rejects zero or negative sizes and any side above 2^27, which bounds the arithmetic that
// follows.
bool BadExtent(INT width, INT height) { return width <= 0 || height <= 0 || width > kMaxExtent || height > kMaxExtent; }

// One channel of (r, g, b, a, 1) times column `column` of the matrix, in
// 0..255 steps, rounded and clamped.
std::uint32_t MatrixChannel(const ColorMatrix& matrix, const double (&row)[5], int column) {
    double value = 0;
    // The fifth entry of the row is 1, so matrix row 4 adds a constant offset to each channel.
    for (int i = 0; i < 5; ++i) value += row[i] * matrix.m[i][column];
    // Channels are in 0..1 here and are scaled back. Red 128 with m[0][0] = 0.5 and nothing else
    // in column 0 gives 128/255 * 0.5 * 255 = 64.
    return static_cast<std::uint32_t>(std::lround(std::clamp(value * 255.0, 0.0, 255.0)));
}

std::uint32_t ThroughMatrix(const ColorMatrix& matrix, std::uint32_t pixel) {
    // Pixels carry alpha in the top byte, then red, green and blue, so the row reads (r, g, b, a,
    // 1). Columns 0..3 produce red, green, blue and alpha.
    const double row[5] = {((pixel >> 16) & 0xFFu) / 255.0, ((pixel >> 8) & 0xFFu) / 255.0, (pixel & 0xFFu) / 255.0,
                           (pixel >> 24) / 255.0, 1.0};
    return (MatrixChannel(matrix, row, 3) << 24) | (MatrixChannel(matrix, row, 0) << 16) |
           (MatrixChannel(matrix, row, 1) << 8) | MatrixChannel(matrix, row, 2);
}

// The sampled straight-alpha pixels made ready for source-over blending.
void Prepare(SourceTile& tile, const ColorMatrix* matrix) {
    const RECT& part = tile.Part();
    const std::size_t count = static_cast<std::size_t>(tile.Width()) * static_cast<std::size_t>(part.bottom - part.top);
    std::uint32_t* pixels = tile.Data();
    for (std::size_t i = 0; i < count; ++i)
        pixels[i] = PremultipliedPixel(matrix != nullptr ? ThroughMatrix(*matrix, pixels[i]) : pixels[i]);
}

}  // namespace

Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, void*) {
    if (token == nullptr || input == nullptr) return InvalidParameter;
    *token = 1;
    return Ok;
}
void GdiplusShutdown(ULONG_PTR) {}

Status ImageAttributes::SetColorMatrix(const ColorMatrix* matrix, ColorMatrixFlags, ColorAdjustType) {
    if (matrix == nullptr) return InvalidParameter;
    // The matrix is copied, so the caller's copy may go; the flags and adjust type are not used.
    m_matrix = *matrix;
    m_hasMatrix = true;
    return Ok;
}
Status ImageAttributes::ClearColorMatrix(ColorAdjustType) {
    m_hasMatrix = false;
    return Ok;
}

Status SolidBrush::GetColor(Color* color) const {
    if (color == nullptr) return InvalidParameter;
    *color = m_color;
    return Ok;
}
Status SolidBrush::SetColor(const Color& color) {
    m_color = color;
    return Ok;
}

// Delegates with a null font, which picks the context's current font.
Font::Font(HDC dc) : Font(dc, static_cast<HFONT>(nullptr)) {}

Font::Font(HDC dc, HFONT font) {
    if (font == nullptr) font = static_cast<HFONT>(GetCurrentObject(dc, OBJ_FONT));
    // The object must be a font whose LOGFONT fills m_logFont exactly. Otherwise the status
    // becomes InvalidParameter, which GetLogFontA later reports.
    if (font == nullptr || GetObjectType(font) != OBJ_FONT ||
        GetObject(font, sizeof(m_logFont), &m_logFont) != static_cast<int>(sizeof(m_logFont)))
        m_status = InvalidParameter;
}

Font::Font(HDC, const LOGFONT* logFont) {
    if (logFont == nullptr) m_status = InvalidParameter; else m_logFont = *logFont;
}

Font::Font(const WCHAR* familyName, REAL emSize, INT style, Unit unit, const void*) {
    // Points are converted at 96 per inch, so 12 points become 16 pixels. Pixel and world units
    // are taken as pixels.
    const double pixels = unit == UnitPoint ? emSize * 96.0 / 72.0 : emSize;
    if (familyName == nullptr || !std::isfinite(pixels) || pixels <= 0 || pixels > 0x7FFF ||
        (unit != UnitPoint && unit != UnitPixel && unit != UnitWorld)) {
        m_status = InvalidParameter;
        return;
    }
    // A negative height asks for that character height. Sizes below one pixel round up to 1, so
    // 0.3 gives -1.
    m_logFont.lfHeight = -static_cast<LONG>(std::lround(std::max(pixels, 1.0)));
    m_logFont.lfWeight = (style & FontStyleBold) != 0 ? FW_BOLD : FW_NORMAL;
    m_logFont.lfItalic = (style & FontStyleItalic) != 0 ? 1 : 0;
    m_logFont.lfUnderline = (style & FontStyleUnderline) != 0 ? 1 : 0;
    m_logFont.lfCharSet = DEFAULT_CHARSET;
    // The face name in the system code page, cut to the field (whole characters).
    const std::string face = Utf16ToAnsi(familyName);
    std::size_t length = 0;
    while (length < face.size()) {
        const int step = CharLengthCP949(face.data() + length, face.data() + face.size());
        // Stops before a character that would reach LF_FACESIZE, which leaves room for the
        // terminator. With 30 bytes taken and a two-byte character next, 32 >= 32 ends the loop at
        // 30.
        if (length + step >= static_cast<std::size_t>(LF_FACESIZE)) break;
        length += static_cast<std::size_t>(step);
    }
    std::copy_n(face.data(), length, m_logFont.lfFaceName);
}

Status Font::GetLogFontA(const Graphics*, LOGFONT* logFont) const {
    if (logFont == nullptr) return InvalidParameter;
    *logFont = m_logFont;
    // The LOGFONT is copied even when the status is an error.
    return m_status;
}

Graphics::Graphics(HDC dc) : m_dc(dc) {
    RasterTarget target;
    // The target is opened only to check the context; each DrawImage opens its own.
    if (!target.Open(dc)) m_status = InvalidParameter;
}

// The caller owns the returned object.
Graphics* Graphics::FromHDC(HDC dc) { return new Graphics(dc); }

Status Graphics::DrawImage(Image* image, INT x, INT y) {
    if (image == nullptr) return InvalidParameter;
    const auto width = static_cast<INT>(image->GetWidth());
    const auto height = static_cast<INT>(image->GetHeight());
    // Draws the whole image at its own size.
    return DrawImage(image, Rect(x, y, width, height), 0, 0, width, height, UnitPixel);
}

Status Graphics::DrawImage(Image* image, INT x, INT y, INT width, INT height) {
    if (image == nullptr) return InvalidParameter;
    // Draws the whole image scaled into width x height.
    return DrawImage(image, Rect(x, y, width, height), 0, 0, static_cast<INT>(image->GetWidth()),
                     static_cast<INT>(image->GetHeight()), UnitPixel);
}

Status Graphics::DrawImage(Image* image, const Rect& destination, INT sourceX, INT sourceY, INT sourceWidth,
                           INT sourceHeight, Unit unit, const ImageAttributes* attributes) {
    if (image == nullptr || image->GetLastStatus() != Ok || image->GetWidth() == 0 || image->GetHeight() == 0)
        return InvalidParameter;
    // World units are treated as pixels; any other unit fails.
    if (unit != UnitPixel && unit != UnitWorld) return InvalidParameter;
    if (BadExtent(destination.Width, destination.Height) || BadExtent(sourceWidth, sourceHeight))
        return InvalidParameter;
    RasterTarget target;
    if (!target.Open(m_dc)) return InvalidParameter;
    BitmapSurface* to = target.Surface();
    // A context with no surface draws nothing but still reports Ok.
    if (to == nullptr) return Ok;
    PixmanRegion area = target.DrawableIn(destination.X, destination.Y, destination.Width, destination.Height);
    // Device corners are computed only once the rectangle meets the surface,
    // where they cannot overflow.
    if (area.IsEmpty()) return Ok;
    const int originX = target.DeviceX(destination.X);
    const int originY = target.DeviceY(destination.Y);
    SourceTile tile(sourceX, sourceY, sourceWidth, sourceHeight, destination.Width, destination.Height);
    // The part of the destination whose samples fall inside the image, moved to device coordinates
    // and clipped against the drawable area.
    PixmanRegion covered(tile.Covered(image->m_pixels.Width(), image->m_pixels.Height()));
    covered.Translate(originX, originY);
    area.Intersect(covered);
    if (area.IsEmpty()) return Ok;
    const RECT bounds = area.Bounds();
    // Only the bounds of the final area are sampled, given relative to the destination origin.
    tile.Sample(image->m_pixels,
                RECT{bounds.left - originX, bounds.top - originY, bounds.right - originX, bounds.bottom - originY});
    Prepare(tile, attributes != nullptr ? attributes->GetMatrix() : nullptr);
    RasterBlit(*to, area).Blend(tile, originX, originY, 255, true);
    return Ok;
}

}  // namespace Gdiplus

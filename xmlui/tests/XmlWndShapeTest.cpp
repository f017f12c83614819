// Window shapes from the background: region rectangles of the image, the
// image's own pixels without the colour key, a framed background, layered
// transparency; and the reading of the image files behind them.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/WinGdi.h"
#include "xmlui/XmlImageRegion.h"
#include "xmlui/XmlImageSystem.h"
#include "xmlui/tests/XmlWndFixture.h"

namespace {

// Tests that build small bitmaps in memory, write them to a per-test temporary directory and load
// a 100 x 50 pop-up window whose "BG" element names them; Inside then probes the resulting window
// region point by point. Bitmap and Grey produce uncompressed files with a 54-byte header, rows
// padded to four bytes and stored bottom-up, so row 0 of the vector is the image's top row. The
// XmlImageRegion tests pass bytes straight to Parse and check IsKey, Width and Height, including
// malformed headers that must be refused with the object left empty.
struct Pixel {
    BYTE red, green, blue, alpha;
};
constexpr Pixel kMagenta{0xFF, 0x00, 0xFF, 0xFF};
constexpr Pixel kGrey{0x80, 0x80, 0x80, 0xFF};

// Writes the value low byte first, the order of every BMP header field; 54 becomes the bytes 36 00
// 00 00.
void PutU32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
void PutU16(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

// A .bmp file of `width` x rows, bottom-up, 24 or 32 bits per pixel.
std::string Bitmap(int width, const std::vector<std::vector<Pixel>>& rows, int bits = 24) {
    const int height = static_cast<int>(rows.size());
    // Bytes per row, rounded up to a multiple of four. Width 4 at 24 bits: (96 + 31) / 32 * 4 =
    // 12; width 3 at 24 bits: (72 + 31) / 32 * 4 = 12, which is 9 pixel bytes and 3 of padding.
    const size_t stride = (static_cast<size_t>(width) * bits + 31) / 32 * 4;
    std::string out = "BM";
    // File size: the 14-byte file header and the 40-byte info header (54 in all), then the pixel
    // rows.
    PutU32(out, static_cast<std::uint32_t>(54 + stride * height));
    PutU32(out, 0);
    // Offset 10 holds where the pixels start, right after the headers; the refusal test patches
    // this field.
    PutU32(out, 54);
    PutU32(out, 40);
    // Width at offset 18 and height at offset 22; a positive height marks the rows as stored
    // bottom-up.
    PutU32(out, static_cast<std::uint32_t>(width));
    PutU32(out, static_cast<std::uint32_t>(height));
    PutU16(out, 1);
    PutU16(out, static_cast<std::uint16_t>(bits));
    // Compression at offset 30 (0 means uncompressed), then image size, resolutions and colour
    // counts, all left 0.
    for (int i = 0; i < 6; ++i) PutU32(out, 0);
    // The last vector row is written first, matching the bottom-up order of a positive height.
    for (int y = height - 1; y >= 0; --y) {
        std::string row;
        for (const Pixel& p : rows[static_cast<size_t>(y)]) {
            // Stored blue, green, red; the alpha byte follows only at 32 bits per pixel.
            row += {static_cast<char>(p.blue), static_cast<char>(p.green), static_cast<char>(p.red)};
            if (bits == 32) row.push_back(static_cast<char>(p.alpha));
        }
        // Pads the row with zero bytes up to the stride.
        row.resize(stride, '\0');
        out += row;
    }
    return out;
}

// Rows of grey with the given pixels set.
std::vector<std::vector<Pixel>> Grey(int width, int height, std::initializer_list<std::pair<POINT, Pixel>> set) {
    // Indexed rows[y][x], so each POINT gives x then y.
    std::vector<std::vector<Pixel>> rows(static_cast<size_t>(height), std::vector<Pixel>(static_cast<size_t>(width), kGrey));
    for (const auto& [at, pixel] : set) rows[static_cast<size_t>(at.y)][static_cast<size_t>(at.x)] = pixel;
    return rows;
}

class XmlWndShapeTest : public XmlWndFixture {
protected:
    // mkdtemp replaces the XXXXXX in place, so m_dir receives the directory actually made; TMPDIR
    // is used when set and not empty.
    void SetUp() override {
        XmlWndFixture::SetUp();
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tetrad-shape.XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    // The fixture tears down first, then the directory and every bitmap written into it are
    // removed.
    void TearDown() override {
        XmlWndFixture::TearDown();
        std::filesystem::remove_all(m_dir);
    }

    // The temporary stream is closed at the end of the statement, so the file is complete before
    // its path is returned for an "image" attribute.
    std::string Write(const std::string& name, const std::string& bytes) const {
        std::string path = (m_dir / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // A 100 x 50 pop-up window with the given "BG" attributes; its window.
    HWND Shaped(const std::string& bg) {
        LoadGui(R"(<CONTAINER name="Shaped" type="CTRL_TYPE_NORMAL" style="WS_POPUP">
                     <COORD x="0" y="0" cx="100" cy="50"/><BG )" + bg + "/></CONTAINER>");
        XmlWnd* window = Make("Shaped");
        return window == nullptr ? nullptr : window->GetXmlHwnd();
    }

    // Which of the points lie in the window's region; empty without one.
    static std::vector<bool> Inside(HWND window, std::initializer_list<POINT> points) {
        std::vector<bool> inside;
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        if (GetWindowRgn(window, region) != RGN_ERROR)
            for (const POINT& p : points) inside.push_back(PtInRegion(region, p.x, p.y) != FALSE);
        DeleteObject(region);
        return inside;
    }

    std::filesystem::path m_dir;
};

// The rectangles come from the registered image info and are cut out. Right and bottom edges are
// exclusive: (10, 5) is just right of the first rectangle and (99, 39) just above the second, so
// both stay inside.
TEST_F(XmlWndShapeTest, RegionRectanglesOfTheImageAreCutFromTheClientArea) {
    auto* info = new XmlImageInfo;
    info->m_name = "shaped";
    info->m_file = "shaped.bmp";
    info->m_regions = {RECT{0, 0, 10, 10}, RECT{90, 40, 100, 50}};
    XmlImageSystem::GetInstance()->AddImage(XmlImageSystem::ImagePtr(info));
    HWND window = Shaped(R"(image="shaped" region="true")");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Inside(window, {{5, 5}, {95, 45}, {10, 5}, {50, 25}, {99, 39}}),
              (std::vector<bool>{false, false, true, true, true}));
}

// Magenta pixels at (0, 0), (3, 2) and (1, 1) of a 4 x 3 image are cut out and the grey ones kept.
// (4, 0) and (50, 25) lie beyond the image and are outside too: the region covers the image's
// pixels, not the 100 x 50 window.
TEST_F(XmlWndShapeTest, TheImagesPixelsShapeTheWindowWithoutTheColourKey) {
    const std::string path =
        Write("key.bmp", Bitmap(4, Grey(4, 3, {{{0, 0}, kMagenta}, {{3, 2}, kMagenta}, {{1, 1}, kMagenta}})));
    HWND window = Shaped("image=\"" + path + "\"");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Inside(window, {{0, 0}, {3, 2}, {1, 1}, {1, 0}, {2, 1}, {0, 2}, {4, 0}, {50, 25}}),
              (std::vector<bool>{false, false, false, true, true, true, false, false}));
}

// With frame="true" the magenta corners of the 4 x 4 image land at the window's own corners: (0,
// 0) at (0, 0), (3, 3) at (99, 49), (3, 0) at (99, 0). The grey bottom-left corner (0, 49) and the
// middle of the window, including (3, 3) and (96, 46), stay inside.
TEST_F(XmlWndShapeTest, AFramedBackgroundKeepsItsCornersAtTheWindowsCorners) {
    const std::string path =
        Write("frame.bmp", Bitmap(4, Grey(4, 4, {{{0, 0}, kMagenta}, {{3, 3}, kMagenta}, {{3, 0}, kMagenta}})));
    HWND window = Shaped("image=\"" + path + "\" frame=\"true\"");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Inside(window, {{0, 0}, {99, 49}, {99, 0}, {3, 3}, {50, 25}, {0, 49}, {96, 46}}),
              (std::vector<bool>{false, false, false, true, true, true, true}));
}

TEST_F(XmlWndShapeTest, AWindowWithoutAReadableImageKeepsItsRectangle) {
    // The first 60 bytes keep both headers but cut off most pixel rows. With that file, a missing
    // file, or a frame without an image, the window gets no region at all.
    const std::string truncated = Write("short.bmp", Bitmap(4, Grey(4, 4, {{{0, 0}, kMagenta}})).substr(0, 60));
    for (const std::string& bg : {std::string("image=\"") + truncated + "\"", std::string("image=\"missing.bmp\""),
                                  std::string("frame=\"true\"")}) {
        SCOPED_TRACE(bg);
        HWND window = Shaped(bg);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(Inside(window, {{0, 0}}).empty());
        // Each window is destroyed before the next iteration makes another.
        DestroyWindow(window);
    }
}

// An "alphablend" value makes the window layered with magenta as its key. As a COLORREF
// (0x00BBGGRR) magenta reads 0xFF00FF.
TEST_F(XmlWndShapeTest, AnAlphaValueMakesTheWindowLayeredWithTheColourKey) {
    HWND window = Shaped(R"(alphablend="230")");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(GetWindowLongPtr(window, GWL_EXSTYLE) & WS_EX_LAYERED);
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(window, &key, &alpha, &flags));
    EXPECT_EQ(key, 0xFF00FFu);
    EXPECT_EQ(alpha, 230);
    EXPECT_EQ(flags, LWA_COLORKEY | LWA_ALPHA);

    // Without "alphablend" the window is not layered, so GetLayeredWindowAttributes fails.
    HWND plain = Shaped(R"(image="none")");
    EXPECT_FALSE(GetWindowLongPtr(plain, GWL_EXSTYLE) & WS_EX_LAYERED);
    EXPECT_FALSE(GetLayeredWindowAttributes(plain, &key, &alpha, &flags));
}

TEST(XmlImageRegion, TransparentPixelsOfAnAlphaImageAreKeyPixels) {
    // Not magenta, but its alpha of 0 makes it a key pixel in a 32-bit image; the grey pixel's
    // alpha of 0xFF does not.
    Pixel clear{0x10, 0x20, 0x30, 0x00};
    XmlImageRegion withAlpha;
    ASSERT_TRUE(withAlpha.Parse(Bitmap(2, Grey(2, 1, {{{0, 0}, clear}}), 32)));
    EXPECT_TRUE(withAlpha.IsKey(0, 0));
    EXPECT_FALSE(withAlpha.IsKey(1, 0));

    // Alpha bytes that are all 0: no alpha channel, only magenta is key.
    std::vector<std::vector<Pixel>> rows{{Pixel{1, 2, 3, 0}, Pixel{0xFF, 0, 0xFF, 0}}};
    // Both alpha bytes are 0, so (1, 2, 3) stays visible and only the magenta pixel is key.
    XmlImageRegion noAlpha;
    ASSERT_TRUE(noAlpha.Parse(Bitmap(2, rows, 32)));
    EXPECT_FALSE(noAlpha.IsKey(0, 0));
    EXPECT_TRUE(noAlpha.IsKey(1, 0));
}

TEST(XmlImageRegion, FilesItCannotReadAreRefusedWhole) {
    // A valid 3 x 2 image at 24 bits: stride 12, so 54 + 24 = 78 bytes; each case below changes
    // one thing in it.
    const std::string good = Bitmap(3, Grey(3, 2, {}));
    // Overwrites the 32-bit header field at byte offset `at`, low byte first.
    auto patched = [&good](size_t at, std::uint32_t value) {
        std::string bytes = good;
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        return bytes;
    };
    // Overwrites the bits-per-pixel field at offset 28.
    auto bits = [&good](std::uint16_t value) {
        std::string bytes = good;
        bytes[28] = static_cast<char>(value & 0xFF);
        bytes[29] = static_cast<char>(value >> 8);
        return bytes;
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Offsets patched: 10 pixel offset, 14 info header size, 18 width, 22 height, 30 compression.
    // "PK" replaces the "BM" signature.
    const Case cases[] = {
        {"empty", ""},
        {"not a bitmap", "PK" + good.substr(2)},
        {"pixels cut short", good.substr(0, good.size() - 1)},
        {"pixel offset past the end", patched(10, 0xFFFFFFF0u)},
        {"8 bits per pixel", bits(8)},
        {"run-length compressed", patched(30, 1)},
        {"zero width", patched(18, 0)},
        {"negative width", patched(18, 0xFFFFFFFFu)},
        {"most negative height", patched(22, 0x80000000u)},
        {"too wide", patched(18, 100000)},
        {"header too small", patched(14, 12)},
    };
    // The unpatched bytes parse, so each refusal below comes from its single change.
    ASSERT_TRUE(XmlImageRegion().Parse(good));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XmlImageRegion image;
        EXPECT_FALSE(image.Parse(c.bytes));
        // A refused file leaves no partial image behind: no width and no key pixels.
        EXPECT_EQ(image.Width(), 0);
        EXPECT_FALSE(image.IsKey(0, 0));
    }
    // A top-down image (negative height) reads its first row first.
    std::string topDown = patched(22, static_cast<std::uint32_t>(-2));
    XmlImageRegion flipped;
    ASSERT_TRUE(flipped.Parse(topDown));
    EXPECT_EQ(flipped.Height(), 2);
}

}  // namespace

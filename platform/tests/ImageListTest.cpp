// Image lists: cells cut from strips, masks from a colour key or a mask
// bitmap, transparent and normal drawing, alpha images, clipping, origins
// and bad handles. Expected pixels are 0xAARRGGBB as stored, worked out by
// hand (blends round each product to the nearest of 255 steps).
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdi/WinImageList.h"
#include "platform/tests/PixelCanvas.h"

namespace {

// The key colour is written as 0x00RRGGBB for the strip; red and blue are equal, so it is also the
// same number as the COLORREF RGB(255, 0, 255) passed to ImageList_AddMasked.
constexpr std::uint32_t kMagenta = 0x00FF00FF;

// A 32-bit bitmap of the pixels, row by row from the top, as the cell test's expected pixels show;
// the caller deletes it.
HBITMAP Strip(int width, int height, const std::vector<std::uint32_t>& pixels) {
    return CreateBitmap(width, height, 1, 32, pixels.data());
}

// One character a pixel, a line a row: 'X' where the colour is `on`.
std::string Map(PixelCanvas& canvas, int width, int height, std::uint32_t on) {
    std::string map;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) map += canvas.Rgb(x, y) == on ? 'X' : '.';
        map += '|';
    }
    return map;
}

TEST(ImageListTest, AStripIsCutIntoCellsOfTheListsWidth) {
    HIMAGELIST list = ImageList_Create(2, 2, ILC_COLOR24, 4, 4);
    ASSERT_NE(list, nullptr);
    // Two whole cells and a fifth column that makes no cell.
    HBITMAP strip = Strip(5, 2, {0x100001, 0x100002, 0x200001, 0x200002, 0x999999,  //
                                 0x100003, 0x100004, 0x200003, 0x200004, 0x999999});
    EXPECT_EQ(ImageList_Add(list, strip, nullptr), 0);
    EXPECT_EQ(ImageList_Add(list, strip, nullptr), 2) << "the index of the first new image";
    EXPECT_EQ(ImageList_GetImageCount(list), 4);
    int cx = 0, cy = 0;
    EXPECT_TRUE(ImageList_GetIconSize(list, &cx, &cy));
    EXPECT_EQ(cx, 2);
    EXPECT_EQ(cy, 2);

    PixelCanvas canvas(4, 3, 0);
    // Image 1 is the 0x2000xx cell, drawn at (1, 1) over a black 4 x 3 canvas; the pixels drawn
    // get alpha 0xFF and those around them stay 0.
    ASSERT_TRUE(ImageList_Draw(list, 1, canvas.dc(), 1, 1, ILD_NORMAL));
    const struct {
        int x, y;
        std::uint32_t pixel;
    } expected[] = {{1, 1, 0xFF200001}, {2, 1, 0xFF200002}, {1, 2, 0xFF200003}, {2, 2, 0xFF200004},
                    {0, 0, 0},          {3, 1, 0},          {0, 1, 0},          {3, 2, 0}};
    for (const auto& e : expected) EXPECT_EQ(canvas.At(e.x, e.y), e.pixel) << e.x << "," << e.y;

    EXPECT_TRUE(ImageList_Remove(list, 0));
    EXPECT_EQ(ImageList_GetImageCount(list), 3);
    ASSERT_TRUE(ImageList_Draw(list, 0, canvas.dc(), 0, 0, ILD_NORMAL));
    EXPECT_EQ(canvas.At(0, 0), 0xFF200001u) << "the images after a removed one move down";
    // Index -1 removes every image, after which index 0 no longer exists and Draw fails.
    EXPECT_TRUE(ImageList_Remove(list, -1));
    EXPECT_EQ(ImageList_GetImageCount(list), 0);
    EXPECT_FALSE(ImageList_Draw(list, 0, canvas.dc(), 0, 0, ILD_NORMAL));
    DeleteObject(strip);
    EXPECT_TRUE(ImageList_Destroy(list));
}

// Each case adds the strip with the key colour and draws over a 0xABCDEF canvas. With a mask,
// ILD_TRANSPARENT always keeps the destination under the key pixel. ILD_NORMAL keeps it only while
// the background is CLR_NONE, and otherwise fills it with the background, here 0x010203.
// SetBkColor answers the previous colour, which is CLR_NONE for a new list.
TEST(ImageListTest, MaskedPixelsKeepTheDestinationOrTakeTheBackgroundColour) {
    // The left pixel has the key colour, the right one is opaque.
    HBITMAP bitmap = Strip(2, 1, {kMagenta, 0x123456});
    const struct {
        UINT flags;
        UINT style;
        COLORREF background;
        std::uint32_t masked;
        std::uint32_t opaque;
    } cases[] = {
        {ILC_COLOR24 | ILC_MASK, ILD_TRANSPARENT, CLR_NONE, 0xABCDEF, 0x123456},
        {ILC_COLOR24 | ILC_MASK, ILD_TRANSPARENT, RGB(1, 2, 3), 0xABCDEF, 0x123456},
        {ILC_COLOR24 | ILC_MASK, ILD_NORMAL, CLR_NONE, 0xABCDEF, 0x123456},
        {ILC_COLOR24 | ILC_MASK, ILD_NORMAL, RGB(1, 2, 3), 0x010203, 0x123456},
        // Without a mask the key colour is drawn like any other.
        {ILC_COLOR24, ILD_TRANSPARENT, CLR_NONE, kMagenta, 0x123456},
    };
    for (const auto& c : cases) {
        HIMAGELIST list = ImageList_Create(2, 1, c.flags, 1, 1);
        ASSERT_EQ(ImageList_AddMasked(list, bitmap, RGB(255, 0, 255)), 0);
        EXPECT_EQ(ImageList_SetBkColor(list, c.background), CLR_NONE);
        EXPECT_EQ(ImageList_GetBkColor(list), c.background);
        PixelCanvas canvas(2, 1, 0xABCDEF);
        ASSERT_TRUE(ImageList_Draw(list, 0, canvas.dc(), 0, 0, c.style));
        EXPECT_EQ(canvas.Rgb(0, 0), c.masked) << "flags " << c.flags << " style " << c.style;
        EXPECT_EQ(canvas.Rgb(1, 0), c.opaque) << "flags " << c.flags << " style " << c.style;
        ImageList_Destroy(list);
    }
    std::uint32_t pixels[2] = {};
    ASSERT_EQ(GetBitmapBits(bitmap, sizeof(pixels), pixels), static_cast<LONG>(sizeof(pixels)));
    EXPECT_EQ(pixels[0], kMagenta) << "the added bitmap is left as it was";
    DeleteObject(bitmap);
}

// Mask and image pixels pair by position: the white one hides 0x111111, while black and 0x808080
// leave 0x222222 and 0x333333 drawn.
TEST(ImageListTest, WhitePixelsOfAMaskBitmapAreTransparent) {
    HIMAGELIST list = ImageList_Create(3, 1, ILC_COLOR24 | ILC_MASK, 1, 1);
    HBITMAP image = Strip(3, 1, {0x111111, 0x222222, 0x333333});
    HBITMAP mask = Strip(3, 1, {0xFFFFFF, 0x000000, 0x808080});
    ASSERT_EQ(ImageList_Add(list, image, mask), 0);
    PixelCanvas canvas(3, 1, 0xABCDEF);
    ASSERT_TRUE(ImageList_Draw(list, 0, canvas.dc(), 0, 0, ILD_TRANSPARENT));
    EXPECT_EQ(canvas.Rgb(0, 0), 0xABCDEFu);
    EXPECT_EQ(canvas.Rgb(1, 0), 0x222222u);
    EXPECT_EQ(canvas.Rgb(2, 0), 0x333333u) << "only white is transparent";
    ImageList_Destroy(list);
    DeleteObject(image);
    DeleteObject(mask);
}

TEST(ImageListTest, ThirtyTwoBitListsBlendImagesWithAlphaByTheirStraightAlpha) {
    // Half-transparent red, fully transparent red, opaque green.
    HBITMAP bitmap = Strip(3, 1, {0x80FF0000, 0x00FF0000, 0xFF00FF00});
    // Green and blue of the half-transparent pixel are 0, so over white each becomes 255 * 127 /
    // 255 = 127 (0x7F), giving 0xFF7F7F; the alpha-0 pixel leaves white, and green is opaque. Both
    // 32-bit lists blend, whether or not they have a mask.
    const struct {
        UINT flags;
        std::uint32_t expected[3];
    } cases[] = {
        // Red 255 at alpha 128 is 128 premultiplied; over white: 128 + 255 * 127 / 255.
        {ILC_COLOR32 | ILC_MASK, {0xFF7F7F, 0xFFFFFF, 0x00FF00}},
        {ILC_COLOR32, {0xFF7F7F, 0xFFFFFF, 0x00FF00}},
        // Lists of fewer bits draw every pixel opaque.
        {ILC_COLOR24 | ILC_MASK, {0xFF0000, 0xFF0000, 0x00FF00}},
    };
    for (const auto& c : cases) {
        HIMAGELIST list = ImageList_Create(3, 1, c.flags, 1, 1);
        ASSERT_EQ(ImageList_Add(list, bitmap, nullptr), 0);
        PixelCanvas canvas(3, 1, 0xFFFFFF);
        ASSERT_TRUE(ImageList_Draw(list, 0, canvas.dc(), 0, 0, ILD_NORMAL));
        for (int x = 0; x < 3; ++x) EXPECT_EQ(canvas.Rgb(x, 0), c.expected[x]) << "flags " << c.flags << " x " << x;
        ImageList_Destroy(list);
    }
    DeleteObject(bitmap);
}

// The viewport origin and the clip rectangle both apply: the image lands at device (1, 1), but
// only its top row, which lies inside the clip, is painted.
TEST(ImageListTest, DrawingKeepsToTheClipRegionOriginsAndSurface) {
    HIMAGELIST list = ImageList_Create(2, 2, ILC_COLOR24, 1, 1);
    HBITMAP blue = Strip(2, 2, {0xFF, 0xFF, 0xFF, 0xFF});
    ASSERT_EQ(ImageList_Add(list, blue, nullptr), 0);
    {
        PixelCanvas canvas(4, 4, 0);
        SetViewportOrgEx(canvas.dc(), 1, 1, nullptr);
        IntersectClipRect(canvas.dc(), 0, 0, 2, 1);  // device (1, 1)-(3, 2)
        ASSERT_TRUE(ImageList_Draw(list, 0, canvas.dc(), 0, 0, ILD_NORMAL));
        EXPECT_EQ(Map(canvas, 4, 4, 0xFF), "....|.XX.|....|....|");
    }
    {
        PixelCanvas canvas(3, 3, 0);
        // At (-1, 2) the 2 x 2 image covers x -1 to 0 and y 2 to 3 of a 3 x 3 canvas, so only (0,
        // 2) is painted. The draw near the limits of int paints nothing, yet still succeeds.
        ASSERT_TRUE(ImageList_Draw(list, 0, canvas.dc(), -1, 2, ILD_NORMAL));
        ASSERT_TRUE(ImageList_Draw(list, 0, canvas.dc(), 0x7FFFFFF0, -0x7FFFFFF0, ILD_NORMAL));
        EXPECT_EQ(Map(canvas, 3, 3, 0xFF), "...|...|X..|") << "only the part on the surface";
    }
    ImageList_Destroy(list);
    DeleteObject(blue);
}

// ImageList_Create refuses a zero width, a negative height, a negative initial count and a 2^20 x
// 2^20 cell size.
TEST(ImageListTest, BadListsIndicesAndSizesFail) {
    EXPECT_EQ(ImageList_Create(0, 16, ILC_COLOR32, 1, 1), nullptr);
    EXPECT_EQ(ImageList_Create(16, -1, ILC_COLOR32, 1, 1), nullptr);
    EXPECT_EQ(ImageList_Create(16, 16, ILC_COLOR32, -1, 1), nullptr);
    EXPECT_EQ(ImageList_Create(1 << 20, 1 << 20, ILC_COLOR32, 1, 1), nullptr);

    HIMAGELIST list = ImageList_Create(4, 4, ILC_COLOR32 | ILC_MASK, 1, 1);
    ASSERT_NE(list, nullptr);
    HBITMAP narrow = Strip(3, 4, std::vector<std::uint32_t>(12, 0x123456));
    EXPECT_EQ(ImageList_Add(list, narrow, nullptr), -1) << "narrower than one image";
    // A null bitmap and, below, a mask handle no bitmap was made for are refused like the narrow
    // strip.
    EXPECT_EQ(ImageList_Add(list, nullptr, nullptr), -1);
    HBITMAP square = Strip(4, 4, std::vector<std::uint32_t>(16, 0x123456));
    EXPECT_EQ(ImageList_Add(list, square, reinterpret_cast<HBITMAP>(0x1234)), -1) << "an unknown mask";
    ASSERT_EQ(ImageList_Add(list, square, nullptr), 0);

    PixelCanvas canvas(4, 4, 0);
    // With one image, indices 1 and -1 are out of range; a null DC and removing index 1 fail too,
    // and the canvas stays 0 through all of them.
    EXPECT_FALSE(ImageList_Draw(list, 1, canvas.dc(), 0, 0, ILD_NORMAL));
    EXPECT_FALSE(ImageList_Draw(list, -1, canvas.dc(), 0, 0, ILD_NORMAL));
    EXPECT_FALSE(ImageList_Draw(list, 0, nullptr, 0, 0, ILD_NORMAL));
    EXPECT_FALSE(ImageList_Remove(list, 1));
    EXPECT_EQ(canvas.At(0, 0), 0u) << "nothing drawn by a failed call";

    // A destroyed list and handles never handed out fail everywhere.
    ASSERT_TRUE(ImageList_Destroy(list));
    // Each call on a bad handle gives its failure value (FALSE, -1, a count of 0 or CLR_NONE) and
    // draws nothing.
    for (HIMAGELIST bad : {list, static_cast<HIMAGELIST>(nullptr), reinterpret_cast<HIMAGELIST>(0x10)}) {
        EXPECT_FALSE(ImageList_Destroy(bad));
        EXPECT_EQ(ImageList_Add(bad, square, nullptr), -1);
        EXPECT_EQ(ImageList_AddMasked(bad, square, 0), -1);
        EXPECT_FALSE(ImageList_Draw(bad, 0, canvas.dc(), 0, 0, ILD_NORMAL));
        int cx = 0, cy = 0;
        EXPECT_FALSE(ImageList_GetIconSize(bad, &cx, &cy));
        EXPECT_EQ(ImageList_GetImageCount(bad), 0);
        EXPECT_FALSE(ImageList_Remove(bad, -1));
        EXPECT_EQ(ImageList_SetBkColor(bad, 0), CLR_NONE);
    }
    EXPECT_EQ(canvas.At(0, 0), 0u);
    DeleteObject(narrow);
    DeleteObject(square);
}

}  // namespace

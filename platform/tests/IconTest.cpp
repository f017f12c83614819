// Icons and cursors: reading .ico and .cur files (each kind of picture, the
// size chosen and scaled, damage), handles of loads and of the system's
// cursors, the cursor shown, and a window's icons and WM_SETCURSOR.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "platform/BitmapTable.h"
#include "platform/IconFile.h"
#include "platform/IconTable.h"
#include "platform/WinGdi.h"
#include "platform/WinUser.h"
#include "platform/tests/IconFileBuilder.h"
#include "platform/tests/WindowTestSupport.h"

namespace {

using namespace icontest;

// Half-transparent red, green, clear, blue (rows top-down).
Picture Quad() { return Picture{2, 2, {0x80FF0000u, 0xFF00FF00u, 0x00000000u, 0xFF0000FFu}, {}}; }

// Replaces the mask flags, which are indexed like argb with rows top-down; Dib turns each true
// flag into a set AND-mask bit.
Picture WithClear(Picture picture, std::vector<bool> clear) {
    picture.clear = std::move(clear);
    return picture;
}

// The same picture with every alpha byte 0 (a 32-bit picture without alpha).
Picture WithoutAlpha(Picture picture) {
    for (std::uint32_t& p : picture.argb) p &= 0x00FFFFFFu;
    return picture;
}

// Size 0 x 0 asks for the first picture at its own size; `cursor` must match the file's type, 2
// for cursors and 1 for icons, or decoding fails.
bool Decode(const Bytes& file, bool cursor, int width, int height, IconImage* icon) {
    return IconFile::Decode(file.data(), file.size(), cursor, width, height, icon);
}

// The process id keeps apart the paths of test processes running at the same time; each test
// unlinks its own file.
std::string TempPath(const std::string& name) {
    return testing::TempDir() + "icontest-" + std::to_string(getpid()) + "-" + name;
}

// Each case wraps one 2 x 2 picture in an icon file and checks the decoded 0xAARRGGBB pixels,
// top-down. In the 24-bit case the colour bytes carry no alpha, so red comes back opaque as
// 0xFFFF0000. The pixel whose mask flag is set becomes 0x00000000, and the third pixel, whose
// colour is 0 and whose flag is clear, stays opaque black 0xFF000000.
TEST(IconFileTest, EachKindOfPictureDecodesToItsPixels) {
    struct Case {
        const char* kind;
        Bytes picture;
        int bits;
        std::vector<std::uint32_t> expected;
    };
    const Case cases[] = {
        // Alpha of its own: the mask is not read.
        {"32-bit with alpha", Dib(WithClear(Quad(), {true, true, true, true}), 32), 32,
         {0x80FF0000u, 0xFF00FF00u, 0x00000000u, 0xFF0000FFu}},
        // No alpha: opaque, clear where the mask says so.
        {"32-bit without alpha", Dib(WithClear(WithoutAlpha(Quad()), {false, false, true, false}), 32), 32,
         {0xFFFF0000u, 0xFF00FF00u, 0x00000000u, 0xFF0000FFu}},
        {"24-bit", Dib(WithClear(Quad(), {false, true, false, false}), 24), 24,
         {0xFFFF0000u, 0x00000000u, 0xFF000000u, 0xFF0000FFu}},
        {"PNG", Png(Quad()), 32, {0x80FF0000u, 0xFF00FF00u, 0x00000000u, 0xFF0000FFu}},
    };
    for (const Case& c : cases) {
        IconImage icon;
        ASSERT_TRUE(Decode(File(1, {{2, 2, c.bits, c.picture}}), false, 0, 0, &icon)) << c.kind;
        EXPECT_EQ(icon.image.width, 2u) << c.kind;
        EXPECT_EQ(icon.image.height, 2u) << c.kind;
        EXPECT_EQ(icon.image.pixels, c.expected) << c.kind;
        EXPECT_FALSE(icon.cursor) << c.kind;
    }
}

// A 16 x 16 red bitmap and a 32 x 32 green PNG: the colour of the result shows which picture was
// chosen, and its side shows the scaling. For 30 the distances are 14 and 2, so green; for 48 they
// are 32 and 16, so green again, scaled up to 48.
TEST(IconFileTest, TheNearestPictureIsChosenAndScaledToTheSizeAsked) {
    const Bytes file = File(1, {{16, 16, 32, Dib(Solid(16, 16, 0xFFFF0000u), 32)},
                                {32, 32, 32, Png(Solid(32, 32, 0xFF00FF00u))}});
    struct Case {
        int width, height;
        std::uint32_t side;
        std::uint32_t colour;
    };
    const Case cases[] = {
        {16, 16, 16, 0xFFFF0000u}, {32, 32, 32, 0xFF00FF00u},
        {0, 0, 16, 0xFFFF0000u},    // the first picture's size
        {24, 24, 24, 0xFFFF0000u},  // as near to both: the first
        {30, 30, 30, 0xFF00FF00u}, {48, 48, 48, 0xFF00FF00u},
    };
    for (const Case& c : cases) {
        IconImage icon;
        ASSERT_TRUE(Decode(file, false, c.width, c.height, &icon)) << c.width;
        EXPECT_EQ(icon.image.width, c.side) << c.width;
        EXPECT_EQ(icon.image.height, c.side) << c.width;
        ASSERT_EQ(icon.image.pixels.size(), size_t{c.side} * c.side);
        EXPECT_EQ(icon.image.pixels.front(), c.colour) << c.width;
        EXPECT_EQ(icon.image.pixels.back(), c.colour) << c.width;
    }
}

// The hot spot (4, 12) of a 16 x 16 cursor asked for at 32 x 32 scales by 32 / 16 = 2, giving (8,
// 24).
TEST(IconFileTest, ACursorKeepsItsHotSpotScaledWithIt) {
    const Bytes file = File(2, {{16, 16, 0, Dib(Solid(16, 16, 0xFF000000u), 32), 4, 12}});
    IconImage icon;
    ASSERT_TRUE(Decode(file, true, 32, 32, &icon));
    EXPECT_TRUE(icon.cursor);
    EXPECT_EQ(icon.hotspot.x, 8);
    EXPECT_EQ(icon.hotspot.y, 24);
    // A cursor file is no icon file, and the other way round.
    EXPECT_FALSE(Decode(file, false, 0, 0, &icon));
    EXPECT_FALSE(Decode(File(1, {{2, 2, 32, Dib(Quad(), 32)}}), true, 0, 0, &icon));
}

TEST(IconFileTest, DamagedFilesGiveNoIcon) {
    // The file is a 6-byte header (reserved, type, count) and one 16-byte entry with the data size
    // at byte 14 and the offset at byte 18, then the picture's 40-byte header at byte 22: width at
    // 26, doubled height at 30, bit count at 36, compression at 38. The patches below hit the low
    // byte of those fields; setting byte 19 to 0x10 raises the picture's offset by 0x1000, past
    // the end of the file.
    const Bytes good = File(1, {{2, 2, 32, Dib(Quad(), 32)}});
    auto patched = [&](size_t at, unsigned char value) {
        Bytes bytes = good;
        bytes[at] = value;
        return bytes;
    };
    auto cut = [&](size_t size) { return Bytes(good.begin(), good.begin() + static_cast<long>(size)); };
    Bytes compressed = good;
    compressed[6 + 16 + 16] = 1;  // BI_RLE8
    struct Case {
        const char* what;
        Bytes file;
    };
    const Case cases[] = {
        {"empty", {}},
        {"directory cut", cut(5)},
        {"reserved word set", patched(0, 1)},
        {"unknown type", patched(2, 3)},
        {"no pictures", patched(4, 0)},
        {"entry cut", cut(6 + 8)},
        {"picture past the end", patched(6 + 12 + 1, 0x10)},
        {"picture cut", cut(good.size() - 1)},
        {"odd doubled height", patched(6 + 16 + 8, 3)},
        {"zero width", patched(6 + 16 + 4, 0)},
        {"colour depth 16", patched(6 + 16 + 14, 16)},
        {"compressed", compressed},
        {"not a PNG after its signature",
         File(1, {{2, 2, 32, Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 0}}})},
    };
    for (const Case& c : cases) {
        IconImage icon;
        icon.hotspot = POINT{7, 7};
        EXPECT_FALSE(Decode(c.file, false, 0, 0, &icon)) << c.what;
        EXPECT_EQ(icon.hotspot.x, 7) << c.what;  // left alone
    }
    IconImage icon;
    // A negative size is refused even for a good file, as are a null buffer and a null output.
    EXPECT_FALSE(Decode(good, false, -1, 16, &icon));
    EXPECT_FALSE(IconFile::Decode(nullptr, 0, false, 0, 0, &icon));
    EXPECT_FALSE(IconFile::Decode(good.data(), good.size(), false, 0, 0, nullptr));
}

// Loads a two-picture icon file through LoadImage and checks the IconTable entry behind each
// handle. LR_SHARED hands back the same handle for the same file and size but a new one for
// another size, and DestroyIcon refuses a shared handle and leaves it in the table. Each unshared
// load gets its own handle, which can be destroyed only once.
TEST(IconTest, LoadImageReadsFilesAndSharesWhatItIsAskedToShare) {
    const std::string path = TempPath("two.ico");
    Write(path, File(1, {{16, 16, 32, Dib(Solid(16, 16, 0xFFFF0000u), 32)},
                          {32, 32, 32, Dib(Solid(32, 32, 0xFF00FF00u), 32)}}));
    auto load = [&](int cx, int cy, UINT flags) {
        return static_cast<HICON>(LoadImage(nullptr, path.c_str(), IMAGE_ICON, cx, cy, LR_LOADFROMFILE | flags));
    };
    IconImage icon;
    ASSERT_TRUE(IconTable::Get().Find(load(16, 16, 0), &icon));
    EXPECT_EQ(icon.image.width, 16u);
    // LR_DEFAULTSIZE: the system's icon size.
    ASSERT_TRUE(IconTable::Get().Find(load(0, 0, LR_DEFAULTSIZE), &icon));
    EXPECT_EQ(icon.image.width, static_cast<std::uint32_t>(GetSystemMetrics(SM_CXICON)));

    HICON shared = load(16, 16, LR_SHARED);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(load(16, 16, LR_SHARED), shared);
    EXPECT_NE(load(32, 32, LR_SHARED), shared);
    EXPECT_FALSE(DestroyIcon(shared));  // shared icons stay
    EXPECT_TRUE(IconTable::Get().Contains(shared));

    HICON own = load(16, 16, 0);
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, load(16, 16, 0));
    EXPECT_TRUE(DestroyIcon(own));
    EXPECT_FALSE(DestroyIcon(own));
    EXPECT_FALSE(IconTable::Get().Contains(own));

    // What does not load gives null.
    EXPECT_EQ(LoadImage(nullptr, TempPath("missing.ico").c_str(), IMAGE_ICON, 16, 16, LR_LOADFROMFILE), nullptr);
    // The file holds icons, so a cursor load fails; so do the bitmap type, a negative width and a
    // null name.
    EXPECT_EQ(LoadImage(nullptr, path.c_str(), IMAGE_CURSOR, 16, 16, LR_LOADFROMFILE), nullptr);
    EXPECT_EQ(LoadImage(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
    EXPECT_EQ(LoadImage(nullptr, path.c_str(), IMAGE_ICON, -16, 16, LR_LOADFROMFILE), nullptr);
    EXPECT_EQ(LoadImage(nullptr, nullptr, IMAGE_ICON, 16, 16, LR_LOADFROMFILE), nullptr);
    EXPECT_EQ(LoadImage(nullptr, path.c_str(), IMAGE_ICON, 16, 16, 0), nullptr);  // no resource of that name
    unlink(path.c_str());
}

// LoadCursor and LoadIcon with a null instance give the same system handle on every call,
// LoadImage with LR_SHARED gives the same arrow, and DestroyCursor refuses it. MAKEINTRESOURCE(1),
// the name "arrow" and a non-null instance all give null.
TEST(IconTest, SystemCursorsAndIconsAreSharedHandles) {
    HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(LoadCursor(nullptr, IDC_ARROW), arrow);
    EXPECT_EQ(LoadImage(nullptr, IDC_ARROW, IMAGE_CURSOR, 0, 0, LR_SHARED), arrow);
    EXPECT_NE(LoadCursor(nullptr, IDC_HAND), arrow);
    EXPECT_NE(LoadIcon(nullptr, IDI_APPLICATION), nullptr);
    EXPECT_NE(LoadIcon(nullptr, IDI_APPLICATION), arrow);  // icons and cursors are apart
    EXPECT_FALSE(DestroyCursor(arrow));
    EXPECT_EQ(LoadCursor(nullptr, MAKEINTRESOURCE(1)), nullptr);
    EXPECT_EQ(LoadCursor(nullptr, "arrow"), nullptr);
    EXPECT_EQ(LoadIcon(reinterpret_cast<HINSTANCE>(0x400000), IDI_APPLICATION), nullptr);
}

// The first SetCursor sets a known current cursor, since its answer would depend on what earlier
// tests left behind. A value never handed out as a cursor is refused with null and the current
// cursor stays; SetCursor(nullptr) answers the hand and leaves no cursor current.
TEST(IconTest, SetCursorTakesOnlyCursorsAndAnswersThePreviousOne) {
    HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    HCURSOR hand = LoadCursor(nullptr, IDC_HAND);
    SetCursor(arrow);
    EXPECT_EQ(SetCursor(hand), arrow);
    EXPECT_EQ(GetCursor(), hand);
    EXPECT_EQ(SetCursor(reinterpret_cast<HCURSOR>(static_cast<INT_PTR>(0x1234))), nullptr);
    EXPECT_EQ(GetCursor(), hand);
    EXPECT_EQ(SetCursor(nullptr), hand);
    EXPECT_EQ(GetCursor(), nullptr);
}

// The 32-bit cursor has no alpha, so its mask decides, and the second pixel's flag is set.
// GetIconInfo hands out colour and mask bitmaps that the test deletes itself: the colour has that
// pixel zeroed, and the mask is white there and opaque black elsewhere. After DestroyCursor the
// handle no longer answers.
TEST(IconTest, IconInfoHandsOutTheColourAndTheMask) {
    const std::string path = TempPath("quad.cur");
    Write(path, File(2, {{2, 2, 0, Dib(WithClear(WithoutAlpha(Quad()), {false, true, false, false}), 32), 1, 0}}));
    auto cursor = static_cast<HCURSOR>(LoadImage(nullptr, path.c_str(), IMAGE_CURSOR, 2, 2, LR_LOADFROMFILE));
    ASSERT_NE(cursor, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(cursor, &info));
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(info.xHotspot, 1u);
    PixelImage colour, mask;
    ASSERT_TRUE(BitmapTable::Get().Find(info.hbmColor, &colour));
    ASSERT_TRUE(BitmapTable::Get().Find(info.hbmMask, &mask));
    EXPECT_EQ(colour.pixels, (std::vector<std::uint32_t>{0xFFFF0000u, 0x00000000u, 0xFF000000u, 0xFF0000FFu}));
    EXPECT_EQ(mask.pixels, (std::vector<std::uint32_t>{0xFF000000u, 0xFFFFFFFFu, 0xFF000000u, 0xFF000000u}));
    EXPECT_TRUE(DeleteObject(info.hbmColor));
    EXPECT_TRUE(DeleteObject(info.hbmMask));
    EXPECT_TRUE(DestroyCursor(cursor));
    EXPECT_FALSE(GetIconInfo(cursor, &info));
    unlink(path.c_str());
}

class WindowIconTest : public WindowTestBase {};

// ICON_SMALL2 answers the small icon if one is set and otherwise the big one, so it follows the
// window from no icon to `one` to `two`. WM_SETICON answers the previous icon of the kind it sets,
// which is 0 the first time.
TEST_F(WindowIconTest, SetIconAnswersThePreviousIconAndGetIconReadsItBack) {
    HWND window = Make(WS_OVERLAPPED);
    HICON one = LoadIcon(nullptr, IDI_APPLICATION);
    HICON two = LoadIcon(nullptr, IDI_QUESTION);
    EXPECT_EQ(SendMessage(window, WM_GETICON, ICON_SMALL2, 0), 0);
    EXPECT_EQ(SendMessage(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(one)), 0);
    EXPECT_EQ(SendMessage(window, WM_GETICON, ICON_SMALL, 0), 0);
    EXPECT_EQ(SendMessage(window, WM_GETICON, ICON_SMALL2, 0), reinterpret_cast<LRESULT>(one));
    EXPECT_EQ(SendMessage(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(two)), 0);
    EXPECT_EQ(SendMessage(window, WM_GETICON, ICON_SMALL2, 0), reinterpret_cast<LRESULT>(two));
    EXPECT_EQ(SendMessage(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(two)), reinterpret_cast<LRESULT>(one));
    EXPECT_EQ(SendMessage(window, WM_GETICON, ICON_BIG, 0), reinterpret_cast<LRESULT>(two));
    EXPECT_EQ(SendMessage(window, WM_SETICON, 7, reinterpret_cast<LPARAM>(one)), 0);  // no such kind
    EXPECT_EQ(SendMessage(window, WM_GETICON, 7, 0), 0);
}

// Each case clears the current cursor and the journal first, so the cursor shown and the messages
// recorded come only from the one WM_SETCURSOR sent. The child's class names hand as its cursor;
// an HTNOWHERE hit shows nothing even there.
TEST_F(WindowIconTest, DefaultSetCursorAsksTheParentThenShowsTheClassCursor) {
    HCURSOR hand = LoadCursor(nullptr, IDC_HAND);
    WNDCLASS handClass{};
    handClass.lpfnWndProc = &JournalProc;
    handClass.lpszClassName = "HandCursorWindow";
    handClass.hCursor = hand;
    RegisterClass(&handClass);
    HWND parent = Make(WS_OVERLAPPED);
    HWND child = CreateWindowEx(0, "HandCursorWindow", "", WS_CHILD, 0, 0, 10, 10, parent, nullptr, nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    HWND plain = Make(WS_CHILD, parent, RECT{10, 0, 20, 10});
    struct Case {
        HWND window;
        int hit;
        LRESULT result;
        HCURSOR shown;
    };
    const Case cases[] = {
        {child, HTCLIENT, TRUE, hand},     // the parent shows none: the class cursor
        {child, HTNOWHERE, FALSE, nullptr},
        {plain, HTCLIENT, FALSE, nullptr},  // no class cursor anywhere
    };
    for (const Case& c : cases) {
        SetCursor(nullptr);
        Journal().clear();
        EXPECT_EQ(SendMessage(c.window, WM_SETCURSOR, reinterpret_cast<WPARAM>(c.window),
                              MAKELPARAM(static_cast<WORD>(c.hit), WM_MOUSEMOVE)),
                  c.result)
            << c.hit;
        EXPECT_EQ(GetCursor(), c.shown) << c.hit;
        // The parent was asked first.
        ASSERT_FALSE(Journal().empty());
        EXPECT_EQ(Journal().back().window, parent);
        EXPECT_EQ(Journal().back().message, static_cast<UINT>(WM_SETCURSOR));
    }
    DestroyWindow(child);
    UnregisterClass("HandCursorWindow", nullptr);
}

}  // namespace

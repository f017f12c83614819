// GetDIBits: scan lines of a bitmap copied top-down or bottom-up, the
// header filled on request, and bad input.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "platform/WinGdi.h"

namespace {

// Asks for 32 bits a pixel, one plane, uncompressed, with every size field left zero; a negative
// height asks for top-down lines, a positive one for bottom-up.
BITMAPINFO Request(LONG width, LONG height) {
    BITMAPINFO info{};
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width, height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    return info;
}

class DibBitsTest : public testing::Test {
protected:
    void SetUp() override {
        m_dc = CreateCompatibleDC(nullptr);
        // Rows top-down: 0x1n, 0x2n, 0x3n.
        const std::uint32_t pixels[] = {0x11, 0x12, 0x21, 0x22, 0x31, 0xFF000032};
        // The last pixel carries a non-zero top byte, so the cases also show that byte is copied
        // as it is.
        m_bitmap = CreateBitmap(2, 3, 1, 32, pixels);
    }
    void TearDown() override {
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }

    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
};

TEST_F(DibBitsTest, LinesAreCopiedInTheRequestedOrder) {
    const struct {
        LONG height;
        UINT start, count;
        int copied;
        std::vector<std::uint32_t> bits;
    } cases[] = {
        // Bottom-up: line 0 is the bottom row and comes first in memory.
        {3, 0, 3, 3, {0x31, 0xFF000032, 0x21, 0x22, 0x11, 0x12}},
        {3, 1, 9, 2, {0x21, 0x22, 0x11, 0x12, 0, 0}},
        {-3, 0, 3, 3, {0x11, 0x12, 0x21, 0x22, 0x31, 0xFF000032}},
        {-3, 2, 1, 1, {0x31, 0xFF000032, 0, 0, 0, 0}},
        {3, 3, 1, 0, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        BITMAPINFO info = Request(2, c.height);
        // Zeroed afresh for each case so slots the call does not write stay 0.
        std::vector<std::uint32_t> bits(6, 0);
        EXPECT_EQ(GetDIBits(m_dc, m_bitmap, c.start, c.count, bits.data(), &info, DIB_RGB_COLORS), c.copied)
            << "height " << c.height << " start " << c.start;
        EXPECT_EQ(bits, c.bits) << "height " << c.height << " start " << c.start;
    }
}

TEST_F(DibBitsTest, ANullBufferFillsTheHeader) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    // A null buffer copies nothing but still returns the line count and fills the header;
    // biSizeImage is 2 pixels × 4 bytes × 3 rows = 24.
    EXPECT_EQ(GetDIBits(m_dc, m_bitmap, 0, 3, nullptr, &info, DIB_RGB_COLORS), 3);
    EXPECT_EQ(info.bmiHeader.biWidth, 2);
    EXPECT_EQ(info.bmiHeader.biHeight, 3);
    EXPECT_EQ(info.bmiHeader.biBitCount, 32);
    EXPECT_EQ(info.bmiHeader.biCompression, BI_RGB);
    EXPECT_EQ(info.bmiHeader.biSizeImage, 24u);
}

// Each request breaks one rule: a null context, bitmap or header, a usage other than
// DIB_RGB_COLORS, a width of 1 against the bitmap's 2, a height of 0, 24 bits a pixel, or a biSize
// smaller than the header.
TEST_F(DibBitsTest, BadRequestsCopyNothing) {
    std::vector<std::uint32_t> bits(6, 0);
    BITMAPINFO good = Request(2, 3);
    BITMAPINFO narrow = Request(1, 3);
    BITMAPINFO flat = Request(2, 0);
    BITMAPINFO deep = Request(2, 3);
    deep.bmiHeader.biBitCount = 24;
    BITMAPINFO small = Request(2, 3);
    small.bmiHeader.biSize = 8;
    EXPECT_EQ(GetDIBits(nullptr, m_bitmap, 0, 3, bits.data(), &good, DIB_RGB_COLORS), 0);
    EXPECT_EQ(GetDIBits(m_dc, nullptr, 0, 3, bits.data(), &good, DIB_RGB_COLORS), 0);
    EXPECT_EQ(GetDIBits(m_dc, m_bitmap, 0, 3, bits.data(), nullptr, DIB_RGB_COLORS), 0);
    EXPECT_EQ(GetDIBits(m_dc, m_bitmap, 0, 3, bits.data(), &good, 1), 0);
    for (BITMAPINFO* info : {&narrow, &flat, &deep, &small})
        EXPECT_EQ(GetDIBits(m_dc, m_bitmap, 0, 3, bits.data(), info, DIB_RGB_COLORS), 0);
    // The buffer is still all zeros, so no failing call wrote part of it.
    EXPECT_EQ(bits, std::vector<std::uint32_t>(6, 0));
}

}  // namespace

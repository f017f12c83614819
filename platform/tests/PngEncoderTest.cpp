// PNG files written from pixels and bitmaps, read back with the decoder;
// failures leave no file behind.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/PngDecoder.h"
#include "platform/PngEncoder.h"
#include "platform/WinGdiBitmap.h"

namespace {

// Each test gets a fresh directory made by mkdtemp, so Files() sees only what that test wrote.
// TearDown removes the directory and everything in it.
class PngEncoderTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "png-encoder-XXXXXX").string();
        // mkdtemp overwrites the XXXXXX in place, so afterwards `pattern` holds the real path.
        // std::string::data() is writable since C++17.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing during teardown.
        std::filesystem::remove_all(m_dir, ignored);
    }

    static bool Decode(const std::filesystem::path& path, PixelImage* image) {
        std::ifstream in(path, std::ios::binary);
        // Reads the whole file into memory before handing it to the decoder.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return DecodePng(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), image);
    }

    // Lists bare file names so a test can prove that no temporary or partial file was left next to
    // the target.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir)) names.push_back(entry.path().filename());
        return names;
    }

    std::filesystem::path m_dir;
};

// The pixels are stored row by row: a b on top, c d below.
PixelImage TwoByTwo(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    PixelImage image;
    image.width = 2;
    image.height = 2;
    image.pixels = {a, b, c, d};
    return image;
}

TEST_F(PngEncoderTest, PixelsComeBackAsWrittenForEachKindOfAlpha) {
    struct Case {
        PngEncoder::Alpha alpha;
        std::uint32_t written;
        std::uint32_t read;
    };
    // Only the first pixel changes from case to case. The other three are opaque and must come
    // back exactly.
    const Case cases[] = {
        // RGB: the fourth byte is dropped, the file is opaque.
        {PngEncoder::Alpha::None, 0x12FF8040u, 0xFFFF8040u},
        {PngEncoder::Alpha::Straight, 0x80FF8040u, 0x80FF8040u},
        // 0x80 * 255 / 128 = 255, 0x40 * 255 / 128 = 127.5 up, 0x20 * 255 / 128 = 63.75 up.
        {PngEncoder::Alpha::Premultiplied, 0x80804020u, 0x80FF8040u},
        {PngEncoder::Alpha::Premultiplied, 0x00000000u, 0x00000000u},
        {PngEncoder::Alpha::Premultiplied, 0xFF102030u, 0xFF102030u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.written);
        const auto path = m_dir / "picture.png";
        std::string error;
        // Every case writes to the same path, so the single file left over at the end shows each
        // write replaced the last.
        ASSERT_TRUE(PngEncoder::Write(path, TwoByTwo(c.written, 0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u), c.alpha,
                                      &error))
            << error;
        PixelImage read;
        ASSERT_TRUE(Decode(path, &read));
        EXPECT_EQ(read.width, 2u);
        EXPECT_EQ(read.height, 2u);
        EXPECT_EQ(read.pixels, (std::vector<std::uint32_t>{c.read, 0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u}));
    }
    EXPECT_EQ(Files(), std::vector<std::string>{"picture.png"}) << "each write replaced the file, leaving nothing else";
}

TEST_F(PngEncoderTest, BitmapsAreWrittenTopRowFirst) {
    const std::uint32_t bits[] = {0x00010203u, 0x00040506u, 0x00070809u, 0x000A0B0Cu, 0x000D0E0Fu, 0x00101112u};
    // A 3×2 bitmap whose fourth bytes are zero. With Alpha::None they are read back as 0xFF.
    HBITMAP bitmap = CreateBitmap(3, 2, 1, 32, bits);
    ASSERT_NE(bitmap, nullptr);
    std::string error;
    ASSERT_TRUE(PngEncoder::Write(m_dir / "bitmap.png", bitmap, PngEncoder::Alpha::None, &error)) << error;
    PixelImage read;
    ASSERT_TRUE(Decode(m_dir / "bitmap.png", &read));
    EXPECT_EQ(read.width, 3u);
    EXPECT_EQ(read.pixels, (std::vector<std::uint32_t>{0xFF010203u, 0xFF040506u, 0xFF070809u, 0xFF0A0B0Cu,
                                                       0xFF0D0E0Fu, 0xFF101112u}));
    DeleteBitmap(bitmap);
    // The handle was deleted just above, so the write must fail with a message naming the path.
    EXPECT_FALSE(PngEncoder::Write(m_dir / "gone.png", bitmap, PngEncoder::Alpha::None, &error));
    EXPECT_EQ(error, "cannot write " + (m_dir / "gone.png").string() + ": not a bitmap");
}

TEST_F(PngEncoderTest, FailuresSayWhyAndLeaveNoFile) {
    // A directory takes the target name, so opening it for writing fails with the system's reason.
    std::filesystem::create_directory(m_dir / "taken.png");
    PixelImage truncated = TwoByTwo(1, 2, 3, 4);
    // Three pixels for a 2×2 picture is rejected with the same message as an empty picture.
    truncated.pixels.pop_back();
    struct Case {
        std::string path;
        PixelImage image;
        std::string reason;
    };
    const Case cases[] = {
        {(m_dir / "missing" / "x.png").string(), TwoByTwo(1, 2, 3, 4), "No such file or directory"},
        {(m_dir / "taken.png").string(), TwoByTwo(1, 2, 3, 4), "Is a directory"},
        {(m_dir / "empty.png").string(), PixelImage{}, "the picture has no pixels"},
        {(m_dir / "short.png").string(), truncated, "the picture has no pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_FALSE(PngEncoder::Write(c.path, c.image, PngEncoder::Alpha::Straight, &error));
        EXPECT_EQ(error, "cannot write " + c.path + ": " + c.reason);
    }
    // Only the directory made above remains: no failed case left a file of its own.
    EXPECT_EQ(Files(), std::vector<std::string>{"taken.png"});
    // Nothing was written into the directory either.
    EXPECT_TRUE(std::filesystem::is_empty(m_dir / "taken.png"));
}

}  // namespace

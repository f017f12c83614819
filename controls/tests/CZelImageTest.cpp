#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "controls/CZelImageCache.h"
#include "net/FileCacheSystem.h"
#include "net/testing/TestHttpServer.h"
#include "net/tests/CacheTestSupport.h"
#include "platform/WinGdiBitmap.h"
#include "platform/WindowSystem.h"

namespace {

constexpr UINT kImageArrived = WM_USER + 21;

// A bitmap file of 2 x 1 pixels: blue 0x000010, then green 0x002000.
std::string TwoPixelBmp() {
    std::string file(54 + 8, '\0');
    const auto put32 = [&file](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) file[at + i] = static_cast<char>(value >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, static_cast<std::uint32_t>(file.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, 2);
    put32(22, 1);
    file[26] = 1;
    file[28] = 24;
    file[54] = 0x10;  // blue of pixel 0
    file[58] = 0x20;  // green of pixel 1
    return file;
}

class CZelImageTest : public CacheTestBase {
protected:
    void SetUp() override {
        CacheTestBase::SetUp();
        m_cache = std::make_unique<FileCacheSystem>(FileCachePaths(Dir("avatar"), Dir("general")));
        FileCacheSystem::Adopt(m_cache.get());
    }

    void TearDown() override {
        CZelImageCache::Release();
        FileCacheSystem::Release();
        m_cache.reset();
        WindowSystem::Get().Clock().UseRealTime();
        CacheTestBase::TearDown();
    }

    static CZelImageCache& Images() { return *CZelImageCache::GetInstance(); }

    CZelPtr<CZelImage> Get(const std::string& source, HWND window = nullptr, DWORD wait = 0, BOOL unique = FALSE) {
        return Images().GetImage(source.c_str(), window, window != nullptr ? kImageArrived : 0, 0, 7, wait, unique,
                                 3, 1, 2);
    }

    std::unique_ptr<FileCacheSystem> m_cache;
};

TEST_F(CZelImageTest, LocalFileLoadsAtOnceAndIsShared) {
    const std::string path = Dir("") + "pic.bmp";
    WriteFile(path, TwoPixelBmp());
    CZelPtr<CZelImage> image = Get(path);
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->IsReady());
    EXPECT_EQ(image->GetImage()->GetWidth(), 2u);
    EXPECT_EQ(image->GetLocalPath(), path);
    EXPECT_EQ(image->GetKind(), 3);
    EXPECT_EQ(image->GetDecoderParam2(), 2u);
    EXPECT_EQ(Get(path).Get(), image.Get());

    CZelPtr<CZelImage> own = Get(path, nullptr, 0, TRUE);
    ASSERT_TRUE(own);
    EXPECT_NE(own.Get(), image.Get());
    EXPECT_EQ(Images().Find(path + ":1").Get(), own.Get());
    EXPECT_EQ(Images().GetCount(), 2);

    // Files that do not load give nothing, and nothing is kept for them.
    const std::string junk = Dir("") + "junk.bmp";
    WriteFile(junk, "BM but not a bitmap");
    EXPECT_FALSE(Get(junk));
    EXPECT_FALSE(Get(Dir("") + "absent.png"));
    EXPECT_FALSE(Get(""));
    EXPECT_EQ(Images().GetCount(), 2);
}

TEST_F(CZelImageTest, PendingRemoteImageBecomesReadyWhenItsFileArrives) {
    TestHttpServer server({TestHttpServer::Ok(TwoPixelBmp())}, TestHttpServer::Gate::kClosed);
    const std::string url = server.Url("/remote_pic.bmp");
    HWND window = MakeSink();
    CZelPtr<CZelImage> image = Get(url, window);
    ASSERT_TRUE(image);
    EXPECT_FALSE(image->IsReady());
    EXPECT_EQ(image->GetError(), 0);
    EXPECT_EQ(Get(url, window).Get(), image.Get());  // asks for a second message

    ASSERT_TRUE(server.WaitForRequests(1));
    server.OpenGate();
    ASSERT_TRUE(PumpUntil(1));
    PumpFor(100);
    ASSERT_EQ(Posted().size(), 1u);  // the second ask was the same message
    // Without a first parameter of its own, the message carries the address
    // of the picture's source text.
    const auto source = reinterpret_cast<WPARAM>(image->GetSource().c_str());
    EXPECT_EQ(Posted()[0], (PostedMessage{window, kImageArrived, source, 7}));
    EXPECT_TRUE(image->IsReady());
    EXPECT_EQ(image->GetLocalPath(), m_cache->ComputePath(url.c_str()));
}

TEST_F(CZelImageTest, WaitTimePollsUntilTheFileArrives) {
    TestHttpServer server({TestHttpServer::Ok(TwoPixelBmp())}, TestHttpServer::Gate::kClosed);
    const std::string url = server.Url("/waited.bmp");
    std::thread serve([&server] {
        if (server.WaitForRequests(1)) server.OpenGate();
    });
    CZelPtr<CZelImage> image = Get(url, nullptr, 5000);
    serve.join();
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->IsReady());
}

// A picture whose download failed finally gives up instead of waiting, also
// when it looks only after the cache's refusal period is over (no job is
// queued for it then either).
TEST_F(CZelImageTest, FileTheCacheCannotProvideSetsErrorThree) {
    WindowSystem::Get().Clock().UseManualTime(1000000);
    for (DWORD lookedAfter : {DWORD{0}, FileCacheSystem::kRefusalPeriod + 1}) {
        SCOPED_TRACE(lookedAfter);
        // Nothing listens there: three quick failures, then the URL is refused.
        const std::string url = "http://127.0.0.1:1/refused" + std::to_string(lookedAfter) + ".png";
        CZelPtr<CZelImage> image = Get(url);
        ASSERT_TRUE(image);
        const std::string path = m_cache->ComputePath(url.c_str());
        for (int i = 0; i < 500 && !m_cache->HasFailure(path.c_str()); ++i) Sleep(10);
        ASSERT_TRUE(m_cache->HasFailure(path.c_str()));
        WindowSystem::Get().Clock().Advance(lookedAfter);
        EXPECT_FALSE(image->IsReady());
        EXPECT_EQ(image->GetError(), CZelImage::kErrorNoFile);
        if (lookedAfter == 0) EXPECT_FALSE(Get(url, nullptr, 0, TRUE));
    }
}

// A file that keeps failing to decode is given up from the tenth attempt on,
// but only once 10 s have passed since the picture was made.
TEST_F(CZelImageTest, UndecodableFileIsGivenUp) {
    struct Case {
        int attemptsBeforeTime;  // load attempts made before the 10 s are up
        int givenUpAt;           // the attempt that gives up
    };
    for (const Case& c : {Case{3, 10}, Case{14, 15}}) {
        SCOPED_TRACE(c.attemptsBeforeTime);
        CZelImageCache::Release();
        WindowSystem::Get().Clock().UseManualTime(500000);
        const std::string url = "http://example.invalid/broken" + std::to_string(c.givenUpAt) + ".png";
        WriteFile(m_cache->ComputePath(url.c_str()), "not a picture");
        CZelPtr<CZelImage> image = Get(url);  // on disk: loaded at once, and fails
        ASSERT_TRUE(image);
        for (int attempt = 2; attempt <= c.attemptsBeforeTime; ++attempt) EXPECT_FALSE(image->IsReady());
        EXPECT_EQ(image->GetError(), 0);
        WindowSystem::Get().Clock().Advance(CZelImage::kGiveUpTime);
        while (image->GetAttempts() < c.givenUpAt - 1) EXPECT_FALSE(image->IsReady());
        EXPECT_EQ(image->GetError(), 0);
        EXPECT_FALSE(image->IsReady());
        EXPECT_EQ(image->GetAttempts(), c.givenUpAt);
        EXPECT_EQ(image->GetError(), CZelImage::kErrorLoad);
        // Given up for good: a good file now changes nothing.
        WriteFile(m_cache->ComputePath(url.c_str()), TwoPixelBmp());
        EXPECT_FALSE(image->IsReady());
        EXPECT_EQ(image->GetAttempts(), c.givenUpAt);
    }
}

TEST_F(CZelImageTest, BitmapHandleEntriesAndBackgroundDrawing) {
    const std::uint32_t pixels[2] = {0x00102030u, 0x00405060u};
    HBITMAP bitmap = CreateBitmap(2, 1, 1, 32, pixels);
    ASSERT_NE(bitmap, nullptr);
    CZelPtr<CZelImage> image = Images().GetImageForBitmap(bitmap, FALSE, 0, 0, 0);
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->IsReady());
    EXPECT_EQ(Images().GetImageForBitmap(bitmap, FALSE, 0, 0, 0).Get(), image.Get());

    // The handle is printed with all of its pointer-sized value.
    char key[64];
    std::snprintf(key, sizeof(key), "image_bitmap_handle_%" PRIuPTR, reinterpret_cast<std::uintptr_t>(bitmap));
    EXPECT_EQ(Images().Find(key).Get(), image.Get());
    CZelPtr<CZelImage> own = Images().GetImageForBitmap(bitmap, TRUE, 0, 0, 0);
    ASSERT_TRUE(own);
    EXPECT_EQ(Images().Find(std::string(key) + ":1").Get(), own.Get());

    HBITMAP drawn = image->GetBitmapHandle(RGB(0, 0, 255));
    std::uint32_t out[2] = {};
    EXPECT_EQ(GetBitmapBits(drawn, sizeof(out), out), static_cast<LONG>(sizeof(out)));
    EXPECT_EQ(out[0], 0xFF102030u);
    EXPECT_EQ(out[1], 0xFF405060u);
    DeleteBitmap(drawn);

    DeleteBitmap(bitmap);
    const INT_PTR count = Images().GetCount();
    EXPECT_FALSE(Images().GetImageForBitmap(bitmap, TRUE, 0, 0, 0));
    EXPECT_EQ(Images().GetCount(), count);
    EXPECT_EQ(Images().GetImageForBitmap(bitmap, FALSE, 0, 0, 0).Get(), image.Get());  // kept under its key

    CZelImage broken("x", 0, 0, 0);
    EXPECT_FALSE(broken.CreateFromBitmap(bitmap));
    EXPECT_EQ(broken.GetError(), CZelImage::kErrorFromBitmap);
    EXPECT_EQ(broken.GetBitmapHandle(0), nullptr);
}

}  // namespace

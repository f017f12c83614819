/*
 * Wraps a GDI+ bitmap that is loaded lazily, either from a known local file or from the file cache
 * once the cache reports the source on disk. IsReady is meant to be polled: each call retries
 * until a bitmap exists or an error is recorded. GetBitmapHandle builds an HBITMAP from the loaded
 * bitmap on demand.
 */
#include "controls/CZelImage.h"

#include "net/FileCacheSystem.h"
#include "platform/WinBase.h"

namespace {

constexpr char kRemotePrefix[] = "http://";

Gdiplus::ARGB ToArgb(COLORREF color) {
    // Alpha is forced to opaque, and red, green and blue move from COLORREF order into their ARGB
    // positions.
    return 0xFF000000u | (static_cast<Gdiplus::ARGB>(GetRValue(color)) << 16) |
           (static_cast<Gdiplus::ARGB>(GetGValue(color)) << 8) | GetBValue(color);
}

}  // namespace

CZelImage::CZelImage(std::string source, int kind, UINT decoderParam1, UINT decoderParam2)
    : m_kind(kind),
      m_decoderParam1(decoderParam1),
      m_decoderParam2(decoderParam2),
      m_creationTick(GetTickCount()),
      m_source(std::move(source)) {}

// Compares only the prefix's length; sizeof counts the terminating null, hence the - 1.
bool CZelImage::IsRemote() const { return m_source.compare(0, sizeof(kRemotePrefix) - 1, kRemotePrefix) == 0; }

bool CZelImage::IsReady() {
    if (m_image) return true;
    if (m_error != 0) return false;
    // Once a file path is known, later calls retry that file directly without asking the cache.
    if (!m_localPath.empty()) return LoadFile(m_localPath);
    FileCacheSystem* cache = FileCacheSystem::GetInstance();
    if (cache == nullptr) return false;
    char path[FileCacheSystem::kMaxText + 1] = {};
    // Any other cache state leaves the image pending, to be asked about again on the next call.
    switch (cache->GetState(m_source.c_str(), path, sizeof(path))) {
        case FileCacheSystem::kUnavailable:
            m_error = kErrorNoFile;
            return false;
        case FileCacheSystem::kOnDisk:
            return LoadFile(path);
        default:
            return false;
    }
}

bool CZelImage::LoadFile(const std::string& path) {
    m_localPath = path;
    // Gives up only when both limits are reached: at least kGiveUpAttempts loads, and at least
    // kGiveUpTime milliseconds since construction.
    if (++m_attempts >= kGiveUpAttempts && GetTickCount() - m_creationTick >= kGiveUpTime) {
        m_error = kErrorLoad;
        return false;
    }
    // A nonzero first decoder parameter turns on the embedded colour management. A failed load
    // records no error, so the next IsReady tries again.
    std::unique_ptr<Gdiplus::Bitmap> image(Gdiplus::Bitmap::FromFile(path.c_str(), m_decoderParam1 != 0));
    if (!image || image->GetLastStatus() != Gdiplus::Ok) return false;
    m_image = std::move(image);
    return true;
}

bool CZelImage::CreateFromBitmap(HBITMAP bitmap) {
    std::unique_ptr<Gdiplus::Bitmap> image(Gdiplus::Bitmap::FromHBITMAP(bitmap, nullptr));
    if (!image || image->GetLastStatus() != Gdiplus::Ok) {
        m_error = kErrorFromBitmap;
        return false;
    }
    m_image = std::move(image);
    return true;
}

HBITMAP CZelImage::GetBitmapHandle(COLORREF background) {
    if (!IsReady()) return nullptr;
    HBITMAP bitmap = nullptr;
    // The background colour fills the transparent areas. The caller owns the returned HBITMAP.
    if (m_image->GetHBITMAP(ToArgb(background), &bitmap) != Gdiplus::Ok) return nullptr;
    return bitmap;
}

// One picture of the image cache: a local file or a remote one (an "http://"
// source fetched through the file cache), or a copy of a bitmap. It loads
// lazily: until the file is there and decodes, the picture is not ready.
//
// A file that keeps failing to decode is given up: from the tenth load
// attempt on, once kGiveUpTime ms have passed since the entry was made (by
// the tick count), loading stops with kErrorLoad. An entry with an error
// code never becomes ready.
//
// The two decoder parameters are handed through by the controls: the first
// is the decoder's "use embedded colour management" flag, the second is kept
// with the picture for the control that made it, as is the kind.
#pragma once

#include <memory>
#include <string>

#include "platform/GdiplusBitmap.h"
#include "platform/WinGdiTypes.h"
#include "platform/WinTypes.h"

class CZelImage {
public:
    static constexpr HRESULT kErrorFromBitmap = static_cast<HRESULT>(0x80000001u);
    static constexpr HRESULT kErrorNoFile = static_cast<HRESULT>(0x80000003u);
    static constexpr HRESULT kErrorLoad = static_cast<HRESULT>(0x80000004u);
    static constexpr int kGiveUpAttempts = 10;
    static constexpr DWORD kGiveUpTime = 10000;

    CZelImage(std::string source, int kind, UINT decoderParam1, UINT decoderParam2);
    CZelImage(const CZelImage&) = delete;
    CZelImage& operator=(const CZelImage&) = delete;

    // True when the picture is decoded. Otherwise, without an error, it tries
    // to load: a remote source once the file cache has its file (kErrorNoFile
    // when the cache cannot provide it), a local one from its path.
    bool IsReady();
    // A new bitmap of the picture drawn opaquely over `background`, which the
    // caller deletes (DeleteBitmap); null when not ready.
    HBITMAP GetBitmapHandle(COLORREF background);

    // Loads and decodes the file at `path`, which becomes the local path;
    // counts an attempt and applies the give-up rule. True when decoded.
    bool LoadFile(const std::string& path);
    // A copy of the bitmap; kErrorFromBitmap when it cannot be had.
    bool CreateFromBitmap(HBITMAP bitmap);
    // Whether the source is fetched through the file cache.
    bool IsRemote() const;

    const std::string& GetSource() const { return m_source; }
    const std::string& GetLocalPath() const { return m_localPath; }
    HRESULT GetError() const { return m_error; }
    void SetError(HRESULT error) { m_error = error; }
    int GetAttempts() const { return m_attempts; }
    int GetKind() const { return m_kind; }
    UINT GetDecoderParam1() const { return m_decoderParam1; }
    UINT GetDecoderParam2() const { return m_decoderParam2; }
    DWORD GetCreationTick() const { return m_creationTick; }
    // The decoded picture, or null.
    const Gdiplus::Bitmap* GetImage() const { return m_image.get(); }

private:
    int m_attempts = 0;
    int m_kind;
    UINT m_decoderParam1;
    UINT m_decoderParam2;
    DWORD m_creationTick;
    HRESULT m_error = 0;
    std::string m_source;
    std::string m_localPath;
    std::unique_ptr<Gdiplus::Bitmap> m_image;
};

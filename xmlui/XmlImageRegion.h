// The shape of a background image: its pixels read from an uncompressed
// .bmp file (24 or 32 bits per pixel), and regions that leave out the pixels
// of the colour key magenta (0xFF00FF). A 32-bit image with an alpha channel
// counts as drawn over magenta first, so that its fully transparent pixels
// are key pixels too (a 32-bit image whose alpha bytes are all 0 has no
// alpha channel).
#pragma once

#include <string>
#include <vector>

#include "platform/WinGdiTypes.h"

class XmlImageRegion {
public:
    static constexpr COLORREF KeyColor = 0xFF00FF;
    // Larger images are refused (the file is taken as unreadable).
    static constexpr LONG MaxSide = 8192;

    // Reads the image; false (and no pixels) for a missing, truncated or
    // unsupported file.
    bool Load(const char* path);
    // Reads from memory; as Load.
    bool Parse(const std::string& bytes);

    LONG Width() const { return m_width; }
    LONG Height() const { return m_height; }
    // Whether the pixel (top-down coordinates) is a key pixel; false outside.
    bool IsKey(LONG x, LONG y) const;
    bool HasKeyPixels() const;

    // The image's area without its key pixels, at (0, 0).
    HRGN CreateRegion() const;
    // The image drawn as a frame over `size`: each quarter of the image at
    // its corner of the window; the window's area without the key pixels of
    // the corners. The middle of the window is always inside.
    HRGN CreateFrameRegion(SIZE size) const;

private:
    // Adds the runs of key pixels of image row `y`, columns [from, to), to
    // `keys` at window row `row`, image column `from` going to window column
    // `left`.
    void AddKeyRuns(HRGN keys, LONG y, LONG row, LONG from, LONG to, LONG left) const;
    // `area` without `keys`; deletes `keys`.
    static HRGN Subtract(HRGN area, HRGN keys);

    LONG m_width = 0;
    LONG m_height = 0;
    std::vector<bool> m_key;  // row-major, top row first
};

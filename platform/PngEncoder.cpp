/*
 * Turns a PixelImage into PNG bytes through libpng's simplified API and puts them on disk by
 * writing a temporary file beside the target and renaming it over the target. Encode first
 * rewrites the pixels when needed, either dividing out premultiplied alpha or packing them to
 * three bytes for an RGB file. It then asks libpng for the encoded size before encoding into the
 * string. Write turns each failure into a one-line reason, and the bitmap overload first looks the
 * handle up in the BitmapTable.
 */
#include "platform/PngEncoder.h"

#include <png.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/BitmapTable.h"

namespace {

// Colour channels divided by the alpha they were multiplied with.
std::uint32_t Unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    // With alpha 0 the colour cannot be recovered, so the pixel becomes transparent black.
    if (alpha == 0) return 0;
    if (alpha == 255) return pixel;
    auto channel = [&](int shift) {
        // Rounded division: alpha 128 and red 64 give (64 x 255 + 64) / 128 = 128. A channel
        // larger than its alpha, such as 200 under 128, gives 398 and is clamped to 255.
        const std::uint32_t value = (((pixel >> shift) & 0xFFu) * 255u + alpha / 2) / alpha;
        return (value > 255u ? 255u : value) << shift;
    };
    return (alpha << 24) | channel(16) | channel(8) | channel(0);
}

bool WriteAll(int descriptor, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        // An interrupted write is retried, and a short write continues from where it stopped. A
        // count of zero ends the loop as a failure, so it cannot spin forever.
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        written += static_cast<std::size_t>(count);
    }
    return true;
}

// Writes `bytes` to a temporary file beside `path` and renames it over
// `path`; the temporary file is gone whatever happens.
bool ReplaceFile(const std::string& path, const std::string& bytes, std::string* error) {
    std::string temporary = path + ".XXXXXX";
    // mkstemp replaces the six X's in place with a unique suffix and creates the file, so
    // concurrent writers never share one temporary.
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        *error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    // mkstemp makes the file for its owner only; a picture is for all to read.
    const bool written = ::fchmod(descriptor, 0644) == 0 && WriteAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    // errno is kept before close, which may overwrite it, so the message reports the step that
    // failed first.
    const int savedErrno = errno;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed) {
        ::unlink(temporary.c_str());
        *error = "cannot write " + path + ": " + std::strerror(written ? errno : savedErrno);
        return false;
    }
    // The temporary sits in the target's folder, so rename replaces the file in one step, and a
    // reader sees the old file or the new one.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        *error = "cannot write " + path + ": " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool PngEncoder::Encode(const PixelImage& image, Alpha alpha, std::string* bytes) {
    const std::uint64_t count = static_cast<std::uint64_t>(image.width) * image.height;
    // A null output, no pixels, too many pixels, or a vector shorter than width x height is
    // refused before any pixel is read.
    if (bytes == nullptr || count == 0 || count > PixelImage::kMaxPixels || image.pixels.size() < count) return false;
    const std::vector<std::uint32_t>* pixels = &image.pixels;
    std::vector<std::uint32_t> straight;
    if (alpha == Alpha::Premultiplied) {
        straight.resize(static_cast<std::size_t>(count));
        for (std::size_t i = 0; i < straight.size(); ++i) straight[i] = Unpremultiplied(image.pixels[i]);
        pixels = &straight;
    }
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width;
    png.height = image.height;
    // Blue, green, red, alpha in memory; the alpha byte is skipped for RGB.
    png.format = alpha == Alpha::None ? PNG_FORMAT_BGR : PNG_FORMAT_BGRA;
    std::vector<unsigned char> packed;
    const void* rows = pixels->data();
    png_int_32 stride = static_cast<png_int_32>(image.width * 4u);
    if (alpha == Alpha::None) {
        packed.resize(static_cast<std::size_t>(count) * 3);
        for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
            const std::uint32_t pixel = (*pixels)[i];
            // Byte 0 of 0xAARRGGBB is blue, then green and red. The alpha byte is dropped, which
            // matches the three-byte BGR format.
            packed[i * 3] = static_cast<unsigned char>(pixel);
            packed[i * 3 + 1] = static_cast<unsigned char>(pixel >> 8);
            packed[i * 3 + 2] = static_cast<unsigned char>(pixel >> 16);
        }
        rows = packed.data();
        stride = static_cast<png_int_32>(image.width * 3u);
    }
    png_alloc_size_t size = 0;
    // The first call has no buffer and only reports the required size. The second encodes into a
    // string of that size, and size then holds the bytes actually written.
    if (png_image_write_to_memory(&png, nullptr, &size, 0, rows, stride, nullptr) == 0 || size == 0) {
        png_image_free(&png);
        return false;
    }
    bytes->resize(size);
    const bool ok = png_image_write_to_memory(&png, bytes->data(), &size, 0, rows, stride, nullptr) != 0;
    png_image_free(&png);
    if (ok) bytes->resize(size);
    return ok;
}

bool PngEncoder::Write(const std::string& path, const PixelImage& image, Alpha alpha, std::string* error) {
    std::string ignored;
    // The local string lets later steps assign an error without checking for null.
    if (error == nullptr) error = &ignored;
    std::string bytes;
    if (!Encode(image, alpha, &bytes)) {
        *error = "cannot write " + path + ": the picture has no pixels";
        return false;
    }
    return ReplaceFile(path, bytes, error);
}

bool PngEncoder::Write(const std::string& path, HBITMAP bitmap, Alpha alpha, std::string* error) {
    PixelImage image;
    // A handle that the table does not know fails before any file is touched.
    if (!BitmapTable::Get().Find(bitmap, &image)) {
        if (error != nullptr) *error = "cannot write " + path + ": not a bitmap";
        return false;
    }
    return Write(path, image, alpha, error);
}

// A pixman image over 32-bit pixels it does not own (a bitmap's surface or a
// scratch buffer), released when it goes.
#pragma once

#include <pixman.h>

#include <cstdint>

class PixmanImage {
public:
    // `stride` in bytes; below zero for rows laid out bottom-up.
    PixmanImage(pixman_format_code_t format, int width, int height, std::uint32_t* row0, int stride)
        : m_image(pixman_image_create_bits(format, width, height, row0, stride)) {}
    // A solid colour of 16-bit premultiplied channels.
    explicit PixmanImage(const pixman_color_t& color) : m_image(pixman_image_create_solid_fill(&color)) {}
    PixmanImage(const PixmanImage&) = delete;
    PixmanImage& operator=(const PixmanImage&) = delete;
    ~PixmanImage() {
        if (m_image != nullptr) pixman_image_unref(m_image);
    }

    pixman_image_t* Get() const { return m_image; }
    explicit operator bool() const { return m_image != nullptr; }

private:
    pixman_image_t* m_image;
};

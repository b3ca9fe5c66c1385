#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Encodes pictures as PNG files at zlib's fastest level: screenshots are written often (tests,
// automation) and flat game frames compress well even so.
class PngWriter {
public:
    // Pixels are 32-bit 0xAARRGGBB words with premultiplied colour (pixman's a8r8g8b8), `stride`
    // bytes apart per row, rows from the top. False when the file cannot be written (`error` says why).
    static bool WritePremultiplied(const std::string& path, const uint32_t* pixels, int width, int height, int stride,
                                   std::string& error);
    // The same picture as the bytes of a PNG file; empty on failure.
    static std::vector<uint8_t> EncodePremultiplied(const uint32_t* pixels, int width, int height, int stride);
};

}  // namespace engine

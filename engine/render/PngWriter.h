#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Encodes pictures as PNG files quickly: rows behind the "Sub" filter, packed by zlib at its
// fastest level with run-length matching only, which suits the flat colour of game frames. An
// opaque picture is written as RGB, any other as RGBA.
class PngWriter {
public:
    static constexpr int kLevel = 1;     // Z_BEST_SPEED
    static constexpr int kStrategy = 3;  // Z_RLE

    // Pixels are 32-bit 0xAARRGGBB words with premultiplied colour (pixman's a8r8g8b8), `stride`
    // bytes apart per row, rows from the top. False when the file cannot be written (`error` says why).
    static bool WritePremultiplied(const std::string& path, const uint32_t* pixels, int width, int height, int stride,
                                   std::string& error);
    // The same picture as the bytes of a PNG file; empty on failure.
    static std::vector<uint8_t> EncodePremultiplied(const uint32_t* pixels, int width, int height, int stride);

    // The picture's rows as the PNG's filtered scanlines (before packing); `channels` is 3 or 4.
    static std::vector<uint8_t> FilteredRows(const uint32_t* pixels, int width, int height, int stride, int& channels);
    // Packs bytes as a zlib stream with the settings above; false on failure.
    static bool Deflate(const std::vector<uint8_t>& bytes, std::vector<uint8_t>& packed);
};

}  // namespace engine

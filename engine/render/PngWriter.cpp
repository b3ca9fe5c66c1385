/*
 * Turns a premultiplied picture into PNG bytes and, on request, writes them to a file. The opacity
 * scan first settles on three or four channels, then each row becomes straight colour behind its
 * filter byte, zlib packs all rows as one stream, and the chunks are wrapped around the result. An
 * empty vector is the failure signal that the file-writing step checks for. Nothing is kept
 * between calls.
 */
#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {
// The header spells these settings as plain numbers, so it needs no zlib.h; a mismatch with zlib's
// own constants stops the build here.
static_assert(PngWriter::kStrategy == Z_RLE && PngWriter::kLevel == Z_BEST_SPEED);

namespace {
// PNG stores integers with the high byte first: 540 (0x21C) becomes 00 00 02 1C.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    const uint8_t b[4] = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    out.insert(out.end(), b, b + 4);
}

void PutChunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, size_t size) {
    PutU32(out, uint32_t(size));
    // The length field counts the data alone, while the checksum covers type and data, so the
    // start is marked after the length and before the type.
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    PutU32(out, uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

// The stride counts bytes, not pixels, and rows may carry padding, so the step goes through a byte
// pointer.
const uint32_t* Row(const uint32_t* pixels, int stride, int y) {
    return reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) + size_t(y) * size_t(stride));
}

bool Opaque(const uint32_t* pixels, int width, int height, int stride) {
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = Row(pixels, stride, y);
        // Only the alpha bits start set, so colour bits cannot affect the result; one pixel with
        // any alpha bit clear makes the row fail.
        uint32_t all = 0xFF000000u;
        for (int x = 0; x < width; ++x) all &= row[x];
        if (all != 0xFF000000u) return false;
    }
    return true;
}

// Divides with rounding to nearest: v 64 at a 128 gives (16320 + 64) / 128 = 128. The cap holds
// colour that exceeds its alpha to 255, and a must not be 0.
uint8_t Unpremultiply(uint32_t v, uint32_t a) { return uint8_t(std::min<uint32_t>(255, (v * 255 + a / 2) / a)); }

// One row as straight colour bytes behind the "Sub" filter byte: each byte minus the same
// channel of the pixel to its left, which turns flat runs into zeros.
void FilterRow(const uint32_t* row, int width, int channels, uint8_t* straight, uint8_t* out) {
    uint8_t* s = straight;
    for (int x = 0; x < width; ++x, s += channels) {
        uint32_t p = row[x], a = p >> 24;
        s[0] = uint8_t(p >> 16), s[1] = uint8_t(p >> 8), s[2] = uint8_t(p);
        if (channels == 4) {
            s[3] = uint8_t(a);
            // Alpha 0 has no colour to recover and would divide by zero; at alpha 255 the bytes
            // are already straight.
            if (a == 0) s[0] = s[1] = s[2] = 0;
            else if (a != 255) s[0] = Unpremultiply(s[0], a), s[1] = Unpremultiply(s[1], a), s[2] = Unpremultiply(s[2], a);
        }
    }
    const size_t n = size_t(width) * size_t(channels), c = size_t(channels);
    out[0] = 1;  // Sub
    // The first pixel has no left neighbour and is stored as it is.
    std::memcpy(out + 1, straight, c);
    // Differences wrap modulo 256, so 10 after 250 is stored as 16. They are taken from the
    // straight bytes, because out already holds differences.
    for (size_t i = c; i < n; ++i) out[1 + i] = uint8_t(straight[i] - straight[i - c]);
}
}  // namespace

std::vector<uint8_t> PngWriter::FilteredRows(const uint32_t* pixels, int width, int height, int stride, int& channels) {
    channels = Opaque(pixels, width, height, stride) ? 3 : 4;
    // The extra byte is the filter type at the head of each row.
    const size_t rowBytes = size_t(width) * size_t(channels) + 1;
    std::vector<uint8_t> rows(rowBytes * size_t(height)), straight(rowBytes);
    for (int y = 0; y < height; ++y)
        FilterRow(Row(pixels, stride, y), width, channels, straight.data(), rows.data() + size_t(y) * rowBytes);
    return rows;
}

bool PngWriter::Deflate(const std::vector<uint8_t>& bytes, std::vector<uint8_t>& packed) {
    z_stream z{};
    if (deflateInit2(&z, kLevel, Z_DEFLATED, 15, 8, kStrategy) != Z_OK) return false;
    // With room for the worst case, a single deflate call can finish the stream; any result but
    // Z_STREAM_END counts as failure.
    packed.resize(deflateBound(&z, uLong(bytes.size())));
    z.next_in = const_cast<Bytef*>(bytes.data());
    z.avail_in = uInt(bytes.size());
    z.next_out = packed.data();
    z.avail_out = uInt(packed.size());
    int result = deflate(&z, Z_FINISH);
    packed.resize(z.total_out);
    deflateEnd(&z);
    return result == Z_STREAM_END;
}

std::vector<uint8_t> PngWriter::EncodePremultiplied(const uint32_t* pixels, int width, int height, int stride) {
    if (!pixels || width <= 0 || height <= 0) return {};
    int channels = 4;
    std::vector<uint8_t> packed;
    // This call also sets channels, which the header below needs for its colour type.
    if (!Deflate(FilteredRows(pixels, width, height, stride, channels), packed)) return {};

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The signature, three chunks of 12 framing bytes and the 13 header bytes come to 57, so 64
    // avoids a second allocation.
    out.reserve(packed.size() + 64);
    const uint32_t w = uint32_t(width), h = uint32_t(height);
    const uint8_t header[13] = {uint8_t(w >> 24), uint8_t(w >> 16), uint8_t(w >> 8), uint8_t(w),
                                uint8_t(h >> 24), uint8_t(h >> 16), uint8_t(h >> 8), uint8_t(h),
                                8,                                     // bits per channel
                                uint8_t(channels == 3 ? 2 : 6),        // RGB or RGBA
                                0, 0, 0};                              // deflate, adaptive filters, no interlace
    PutChunk(out, "IHDR", header, sizeof header);
    PutChunk(out, "IDAT", packed.data(), packed.size());
    PutChunk(out, "IEND", nullptr, 0);
    return out;
}

bool PngWriter::WritePremultiplied(const std::string& path, const uint32_t* pixels, int width, int height, int stride,
                                   std::string& error) {
    std::vector<uint8_t> bytes = EncodePremultiplied(pixels, width, height, stride);
    if (bytes.empty()) {
        error = "the picture cannot be encoded";
        return false;
    }
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        error = std::string("cannot open the file: ") + std::strerror(errno);
        return false;
    }
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    // Buffered bytes may reach the disk only on closing, so a failure here counts as a failed
    // write. Releasing the pointer first keeps the deleter from closing the file twice.
    if (std::fclose(file.release()) != 0) written = false;
    if (!written) error = std::string("cannot write the file: ") + std::strerror(errno);
    return written;
}

}  // namespace engine

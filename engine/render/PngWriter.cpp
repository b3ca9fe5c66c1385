#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {
namespace {
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    uint8_t b[4] = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    out.insert(out.end(), b, b + 4);
}

void PutChunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, size_t size) {
    PutU32(out, uint32_t(size));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    PutU32(out, uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

// One row as straight RGBA bytes behind the "Sub" filter byte: each byte minus the one a pixel
// to its left, which turns the flat runs of a game frame into zeros.
void FilterRow(const uint32_t* row, int width, uint8_t* out, uint8_t* straight) {
    for (int x = 0; x < width; ++x) {
        uint32_t p = row[x];
        uint32_t a = p >> 24;
        uint8_t* s = straight + size_t(x) * 4;
        if (a == 255) {
            s[0] = uint8_t(p >> 16), s[1] = uint8_t(p >> 8), s[2] = uint8_t(p);
        } else if (a == 0) {
            s[0] = s[1] = s[2] = 0;
        } else {
            s[0] = uint8_t(std::min<uint32_t>(255, (((p >> 16) & 255) * 255 + a / 2) / a));
            s[1] = uint8_t(std::min<uint32_t>(255, (((p >> 8) & 255) * 255 + a / 2) / a));
            s[2] = uint8_t(std::min<uint32_t>(255, ((p & 255) * 255 + a / 2) / a));
        }
        s[3] = uint8_t(a);
    }
    out[0] = 1;  // Sub
    std::memcpy(out + 1, straight, 4);
    for (size_t i = 4; i < size_t(width) * 4; ++i) out[1 + i] = uint8_t(straight[i] - straight[i - 4]);
}
}  // namespace

std::vector<uint8_t> PngWriter::EncodePremultiplied(const uint32_t* pixels, int width, int height, int stride) {
    if (!pixels || width <= 0 || height <= 0) return {};
    const size_t rowBytes = size_t(width) * 4 + 1;
    std::vector<uint8_t> raw(rowBytes * size_t(height));
    std::vector<uint8_t> straight(size_t(width) * 4);
    for (int y = 0; y < height; ++y)
        FilterRow(reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) + size_t(y) * size_t(stride)),
                  width, raw.data() + size_t(y) * rowBytes, straight.data());

    std::vector<uint8_t> packed(compressBound(uLong(raw.size())));
    uLongf packedSize = uLongf(packed.size());
    if (compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), Z_BEST_SPEED) != Z_OK) return {};

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.reserve(packedSize + 64);
    uint8_t header[13];
    const uint32_t w = uint32_t(width), h = uint32_t(height);
    const uint8_t dims[8] = {uint8_t(w >> 24), uint8_t(w >> 16), uint8_t(w >> 8), uint8_t(w),
                             uint8_t(h >> 24), uint8_t(h >> 16), uint8_t(h >> 8), uint8_t(h)};
    std::memcpy(header, dims, 8);
    header[8] = 8;   // bits per channel
    header[9] = 6;   // RGBA
    header[10] = header[11] = header[12] = 0;  // deflate, adaptive filters, no interlace
    PutChunk(out, "IHDR", header, sizeof header);
    PutChunk(out, "IDAT", packed.data(), packedSize);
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
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() || std::fflush(file.get()) != 0) {
        error = std::string("cannot write the file: ") + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace engine

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A decoded picture: RGBA bytes, rows from the top.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

struct ImageDecodeDef {
    int maxWidth = 4096;   // a larger picture is refused before its pixels are made
    int maxHeight = 4096;
};

// Decodes PNG, JPEG and the other formats SDL_image reads, from bytes in memory (a download).
// Empty, with a log line, for bytes that are not a picture or a picture beyond the limits.
class ImageDecoder {
public:
    static std::optional<DecodedImage> Decode(const std::string& bytes, const ImageDecodeDef& def = {});
};

}  // namespace engine

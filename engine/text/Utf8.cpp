/*
 * Decodes UTF-8 one sequence at a time: both public methods step through the text by the length
 * SequenceAt returns and take 0 as ill-formed.
 */
#include "engine/text/Utf8.h"

#include <cstdint>

namespace engine {

// `at` must be below bytes.size(). E2 82 AC builds 0x2, 0x82, then 0x20AC, which is not below
// 0x800, so the result is 3.
size_t Utf8::SequenceAt(std::string_view bytes, size_t at) {
    auto c = static_cast<uint8_t>(bytes[at]);
    if (c < 0x80) return 1;
    size_t extra;
    uint32_t min;
    uint32_t cp;
    if ((c & 0xE0) == 0xC0) {
        extra = 1, min = 0x80, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2, min = 0x800, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3, min = 0x10000, cp = c & 0x07;
    } else {
        return 0;
    }
    if (bytes.size() - at <= extra) return 0;
    for (size_t k = 1; k <= extra; ++k) {
        auto cc = static_cast<uint8_t>(bytes[at + k]);
        if ((cc & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (cc & 0x3F);
    }
    // C0 80 decodes to 0, below its minimum of 0x80, and is refused as overlong.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return extra + 1;
}

bool Utf8::IsValid(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        size_t length = SequenceAt(bytes, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string Utf8::Sanitize(std::string_view bytes) {
    if (IsValid(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + 8);
    for (size_t i = 0; i < bytes.size();) {
        size_t length = SequenceAt(bytes, i);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            // Skips a single byte, so E2 82 41 becomes two U+FFFD and the letter A is kept.
            ++i;
        } else {
            out.append(bytes.substr(i, length));
            i += length;
        }
    }
    return out;
}

}  // namespace engine

#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 checks for text that arrives from files and the network.
class Utf8 {
public:
    // True when the bytes are well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
    static bool IsValid(std::string_view bytes);
    // The bytes with every ill-formed sequence replaced by U+FFFD; well-formed text is returned unchanged.
    static std::string Sanitize(std::string_view bytes);

private:
    // The length of the well-formed sequence starting at `at`, or 0 when it is ill-formed.
    static size_t SequenceAt(std::string_view bytes, size_t at);
};

}  // namespace engine

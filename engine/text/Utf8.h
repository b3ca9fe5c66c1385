#pragma once
#include <string_view>

namespace engine {

// UTF-8 checks for text that arrives from files and the network.
class Utf8 {
public:
    // True when the bytes are well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
    static bool IsValid(std::string_view bytes);
};

}  // namespace engine

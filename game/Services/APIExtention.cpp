/*
 * Removes carriage returns from a text; one made only of them gives an empty string, not none.
 */
#include "Services/APIExtention.h"

namespace Tollvar::FirebaseService {

std::optional<std::string> APIExtention::CorrectString(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\r') out += c;
    return out;
}

}  // namespace Tollvar::FirebaseService

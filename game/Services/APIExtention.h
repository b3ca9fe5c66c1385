#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace Tollvar::FirebaseService {

// Small helpers of the services layer.
class APIExtention {
public:
    // Shuffles in place so that every element leaves its position (Sattolo's algorithm); lists of
    // 0 or 1 elements stay as they are. Draws from the shared random generator.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (size_t i = list.size(); i-- > 1;) {
            auto j = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(i)));
            std::swap(list[i], list[j]);
        }
    }

    // None for an empty text; otherwise the text without its carriage returns ("\r").
    static std::optional<std::string> CorrectString(std::string_view text);
};

}  // namespace Tollvar::FirebaseService

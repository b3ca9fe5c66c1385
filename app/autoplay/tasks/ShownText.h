#pragma once
#include <optional>

#include "engine/ui/Text.h"

namespace app::autoplay {

// Reading what a label shows.
struct ShownText {
    // The whole number a shown label reads as (none when hidden, empty or not a number).
    static std::optional<int> Number(const engine::Ref<engine::Text>& label);
};

}  // namespace app::autoplay

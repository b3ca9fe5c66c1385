/*
 * Turns a visible label into a number and gives none for whatever cannot be read, so solvers need
 * no checks of their own.
 */
#include "app/autoplay/tasks/ShownText.h"

#include <charconv>

#include "engine/core/GameObject.h"

namespace app::autoplay {

std::optional<int> ShownText::Number(const engine::Ref<engine::Text>& label) {
    if (label == nullptr || !label->GetGameObject()->ActiveInHierarchy()) return std::nullopt;
    const std::string& text = label->GetText();
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text after the digits is ignored: "21C" reads as 21, "C21" as none. A number too large for
    // int is also none.
    if (error != std::errc() || end == text.data()) return std::nullopt;
    return value;
}

}  // namespace app::autoplay

#pragma once
#include <string>
#include <vector>

#include "Data/Types/ItemResourceType.h"
#include "GameTool/Pooling/BasePooling.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/TweenAnimation.h"

namespace Night {

// The pooled badge that floats a currency icon with a value over a crew figure ("+1" for a bonus
// diamond): it pops in, rises and shrinks away, and returns to its pool 2 s after it shows.
class ItemCollectDisplayController : public GameTool::BasePooling {
public:
    static constexpr float kShowTime = 2.0f;

    std::vector<engine::Ref<engine::TweenAnimation>> listTweenAnimation;  // the badge's own motion
    engine::Ref<engine::TextMesh> valueItemText;
    engine::Ref<engine::SpriteRenderer> displaySprite;
    GameTool::ItemResourceType itemType = GameTool::ItemResourceType::None;

    // Remembers the kind and shows its icon (from the item table) and the text.
    void SetItemDisplay(GameTool::ItemResourceType type, const std::string& text);
    void SetValueItemText(const std::string& text);
    // Replays the badge's motion with its sound; back to the pool after kShowTime.
    void ShowEffect();

    // Registers "Pool/ItemCollectDisplay".
    static void RegisterTemplate();
};

}  // namespace Night

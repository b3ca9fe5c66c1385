#pragma once
#include <string>

#include "Data/Rules/NightKind.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace Monsters {

// The speech bubble over the night scene's wanderer: a text and an icon of the night's target.
class BossCanvasController : public engine::Behaviour {
public:
    // A sprite with its tint.
    struct Icon {
        std::string sprite;
        engine::Color color = engine::Color::White();
    };

    engine::Ref<engine::TextMesh> chatText;
    engine::Ref<engine::GameObject> boxChatObject;
    engine::Ref<engine::SpriteRenderer> iconObjectImage;
    engine::Ref<engine::GameObject> iconObject;
    Icon iconWinMode1;  // the key night's target
    Icon iconWinMode2;  // the blood night's target

    void ActiveBoxChat(bool value);
    void ActiveIconObject(bool value);
    void SetChatText(const std::string& text);
    // The key night shows the key icon, the blood night the blood icon; the others leave the image.
    void SetIconObject(GameTool::NightKind night);
    bool BoxChatShown() const { return boxChatObject != nullptr && boxChatObject->ActiveSelf(); }
};

}  // namespace Monsters

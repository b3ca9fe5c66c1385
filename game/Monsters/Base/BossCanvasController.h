#pragma once
#include <string>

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
    // 0: the key icon, 2: the blood icon; any other night leaves the image.
    void SetIconObject(int idMode);
    bool BoxChatShown() const { return boxChatObject != nullptr && boxChatObject->ActiveSelf(); }
};

}  // namespace Monsters

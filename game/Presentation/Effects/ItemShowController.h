#pragma once
#include "Data/Profile/GameData.h"
#include "Data/Types/ItemResourceType.h"
#include "GameTool/Pooling/BasePooling.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace GameTool {

// What the flying reward icons share, in the world (a sprite renderer) and on a canvas (an
// image): the icon of their item kind, the fade-out on arrival and the return to the pool.
template <class Display>
class ItemShowController : public BasePooling {
public:
    ItemResourceType itemResourceType = ItemResourceType::Coin;
    engine::Ref<Display> displayImage;

    // The icon of that kind from the profile's item table.
    void SetItemType(ItemResourceType type) {
        itemResourceType = type;
        if (displayImage == nullptr || !GameData::IsInstanceValid()) return;
        if (const auto* row = GameData::Instance()->itemResourceData.GetItemResourceInfo(type))
            displayImage->SetSprite(row->icon);
    }
    // Stops its tweens, back to scale 1 and opaque white, and returns to the pool.
    void MoveDone() {
        engine::Tweens::KillByGameObject(GetGameObject());
        GetTransform()->SetLocalScale({1, 1, 1});
        if (displayImage != nullptr) displayImage->SetColor(engine::Color::White());
        GetGameObject()->SetActive(false);
    }

protected:
    // Grows to `scale` and fades out in 0.5 s of real time, then MoveDone.
    void GrowAndFade(float scale) {
        if (displayImage == nullptr) return MoveDone();
        engine::Ref<ItemShowController> self(this);
        engine::Tweens::DOScale(engine::Ref<engine::Transform>(GetTransform()), scale, 0.5f)
            .SetEase(engine::Ease::Linear)
            .SetIgnoreTimeScale();
        engine::Tweens::DOFade(displayImage, 0.f, 0.5f)
            .SetEase(engine::Ease::Linear)
            .SetIgnoreTimeScale()
            .OnComplete([self] {
                if (self != nullptr) self->MoveDone();
            });
    }
};

}  // namespace GameTool

/*
 * Builds the pooled badge that shows a currency icon with a value, and replays its motion.
 * RegisterTemplate sets up the objects and tweens once per badge; after that a caller fills in
 * icon and text with SetItemDisplay and starts it with ShowEffect, which also times its return to
 * the pool.
 */
#include "Night/Objects/Pickups/ItemCollectDisplayController.h"

#include "Data/Profile/GameData.h"
#include "GameTool/Audio/AudioManager.h"
#include "Night/Objects/ObjectLook.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"

namespace Night {
namespace {
constexpr const char* kLayer = "UI";  // over the night's darkness, like the figures' names

engine::Ref<engine::TweenAnimation> Motion(engine::GameObject& go, engine::TweenAnimation::Recipe recipe) {
    auto anim = go.AddComponent<engine::TweenAnimation>();
    // Nothing moves until ShowEffect restarts the animations, so a badge can be filled in first.
    anim->SetAutoPlay(false);
    anim->SetRecipe(std::move(recipe));
    return anim;
}
}  // namespace

void ItemCollectDisplayController::RegisterTemplate() {
    if (engine::Templates::Has("Pool/ItemCollectDisplay")) return;
    engine::Templates::Register("Pool/ItemCollectDisplay", [](engine::Transform* parent) {
        using namespace engine;
        auto go = GameObject::Create("ItemCollectDisplay", parent);
        auto badge = go->AddComponent<ItemCollectDisplayController>();
        // Body rises and shrinks away; Pop gives the arrival its bounce.
        auto body = GameObject::Create("Body", go->GetTransform());
        // Body and Pop are separate objects because both are scaled; on a single transform the
        // bounce and the shrink would write the same value.
        auto pop = GameObject::Create("Pop", body->GetTransform());
        Transform* t = pop->GetTransform();
        ObjectLook::Shape(t, "Plate", "RoundedRect", {0, 0}, {1.15f, 0.5f}, GameTool::Palette::Panel, kLayer, 20);
        // The rim is 0.08 larger than the plate and one order below it, which leaves a 0.04 border
        // showing on each side.
        ObjectLook::Shape(t, "Rim", "RoundedRect", {0, 0}, {1.23f, 0.58f}, GameTool::Palette::Outline, kLayer, 19);
        badge->displaySprite = ObjectLook::Shape(t, "Icon", "Icons/Diamond", {-0.3f, 0}, {0.38f, 0.38f},
                                                 engine::Color::White(), kLayer, 21);
        badge->valueItemText = ObjectLook::Label(t, "", {0.22f, 0}, 0.36f, ObjectLook::Diamond(), 22);
        // Label puts its texts on the "Object" layer, so the front text and its shadow are both
        // moved to the badge's layer here.
        for (auto& label : t->GetGameObject()->GetComponentsInChildren<TextMesh>(true)) label->SetSortingLayerName(kLayer);
        Ref<Transform> rise(body->GetTransform()), bounce(pop->GetTransform());
        badge->listTweenAnimation = {
            Motion(*body, [rise](GameObject&) { return Tweens::DOLocalMoveY(rise, 0.7f, 0.6f).SetEase(Ease::OutQuad); }),
            Motion(*body, [rise](GameObject&) {
                // The shrink starts at 2.0 - 0.5 = 1.5 s and lasts 0.3 s, so the badge is gone at
                // 1.8 s, before kShowTime ends.
                return Tweens::DOScale(rise, 0.f, 0.3f).SetDelay(kShowTime - 0.5f).SetEase(Ease::InBack);
            }),
            Motion(*pop, [bounce](GameObject&) {
                // Two yoyo loops grow the badge to 1.25 and bring it back, 0.3 s in all, so it
                // ends at the scale it started from.
                return Tweens::DOScale(bounce, 1.25f, 0.15f).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
            }),
        };
        return go;
    });
}

void ItemCollectDisplayController::SetItemDisplay(GameTool::ItemResourceType type, const std::string& text) {
    itemType = type;
    // If the game data, the table entry or its icon name is missing, the sprite stays as it was,
    // while the type and text still change.
    if (displaySprite != nullptr && GameTool::GameData::IsInstanceValid())
        if (auto info = GameTool::GameData::Instance()->itemResourceData.GetItemResourceInfo(type); info && !info->icon.empty())
            displaySprite->SetSprite(info->icon);
    SetValueItemText(text);
}

void ItemCollectDisplayController::SetValueItemText(const std::string& text) {
    if (valueItemText != nullptr) valueItemText->SetText(text);
    // The shadow pass under the label carries the same text.
    if (valueItemText != nullptr)
        if (auto* shadow = valueItemText->GetTransform()->Parent()->Find("LabelShadow"))
            if (auto label = shadow->GetGameObject()->GetComponent<engine::TextMesh>()) label->SetText(text);
}

void ItemCollectDisplayController::ShowEffect() {
    for (auto& anim : listTweenAnimation)
        if (anim != nullptr) anim->Restart();
    if (GameTool::AudioManager::IsInstanceValid())
        GameTool::AudioManager::Instance()->Shot(GameTool::eSoundName::CollectDiamondInGame);
    // A running IEDisable routine is stopped before Disable begins a new wait, so a replayed badge
    // is timed from its latest start.
    StopRoutine("IEDisable");
    Disable(kShowTime);
}

}  // namespace Night

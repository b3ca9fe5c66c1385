/*
 * Shows one mode of a challenge as a framed picture with a name, an emblem and a tick. Build makes
 * the hierarchy, and UpdateUI fills it from the night's table row, resets whatever an earlier
 * animation left behind, and then applies the status. For a step just passed, control runs from
 * EffectCurrentPassed through its tween callbacks to ShowTick, which calls onPassedShown at the
 * end.
 */
#include "Modes/Challenge/ChallengeModeWinDisplayItemController.h"

#include "Data/Profile/GameData.h"
#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace Modes {

namespace ui = engine::ui;
using engine::UiAnchors;

engine::Ref<ChallengeModeWinDisplayItemController> ChallengeModeWinDisplayItemController::Build(
    engine::Transform* parent, const std::string& name, float size) {
    // The root keeps its place and scale while the animations act on the child, so they don't
    // disturb the layout the root belongs to.
    auto root = ui::Group(parent, name).Anchor(UiAnchors::Center()).Size({size, size});
    auto child = ui::Panel(root, "Child", UiAnchors::Center(), {size, size}, "Frame", GameTool::Palette::Outline);
    child.RaycastTarget(false);
    auto picture = ui::Panel(child, "Mode", UiAnchors::Center(), {size - 20, size - 20}, "");
    picture.RaycastTarget(false);
    auto emblem = ui::Panel(picture, "Emblem", UiAnchors::Center(), {size * 0.36f, size * 0.36f}, "").At({0, size * 0.16f});
    emblem.RaycastTarget(false);
    auto label = ui::Label(ui::Group(picture, "NameBox").Anchor(UiAnchors::Bottom()).Size({size - 16, 60}).At({0, 44}),
                           "Name", "", 28);
    auto tick = ui::Panel(child, "Tick", UiAnchors::TopRight(), {96, 96}, "Challenge/Tick").At({-6, -6});
    tick.RaycastTarget(false);
    tick.Active(false);
    auto item = root.Add<ChallengeModeWinDisplayItemController>();
    item->childObject = engine::Ref<engine::Transform>(child.GetRectTransform());
    item->displayModeImage = picture.Get<engine::Image>();
    item->tickImage = tick.Get<engine::Image>();
    item->nameText = label.Get<engine::Text>();
    return item;
}

void ChallengeModeWinDisplayItemController::UpdateUI(StatusChallengeItem status, int idMode) {
    // When there is no game data or no row for this night, the picture and name keep their former
    // contents, but the resets and the status below still apply.
    if (GameTool::GameData::IsInstanceValid())
        if (const auto* row = GameTool::GameData::Instance()->mapModeResourceData.GetInfoMapWithNight(idMode)) {
            if (displayModeImage != nullptr) {
                displayModeImage->SetSprite(row->modeImgChallenge);
                auto emblem = engine::UiNode(engine::Ref<engine::GameObject>(displayModeImage->GetGameObject())).Find("Emblem");
                std::string sprite = row->ModeIMG + "_Emblem";
                bool has = engine::SpriteLibrary::Has(sprite);
                // The emblem is switched both ways, because an item shown again for another mode
                // may have hidden it earlier.
                emblem.Active(has);
                if (has)
                    if (auto image = emblem.Get<engine::Image>()) image->SetSprite(sprite);
            }
            if (nameText != nullptr) nameText->SetText(row->ModeText);
        }
    if (childObject != nullptr) {
        // Tweens are killed before the values are reset; a running one would overwrite them on its
        // next step. Without the reset, an item interrupted while shrinking would stay smaller
        // than full size.
        engine::Tweens::KillByTarget(childObject);
        childObject->SetLocalRotation(0);
        childObject->SetLocalScale({1, 1, 1});
    }
    if (tickImage != nullptr) {
        engine::Tweens::KillByTarget(tickImage);
        // The tick has two tween targets, the image for its fade and the transform for its scale,
        // so both need killing.
        engine::Tweens::KillByTarget(engine::Ref<engine::Transform>(tickImage->GetTransform()));
        tickImage->GetTransform()->SetLocalScale({1, 1, 1});
        tickImage->SetColor(engine::Color::White());
        tickImage->GetGameObject()->SetActive(false);
    }
    // An earlier step gets its tick at once, the step just won earns it through the animation, and
    // a step still ahead keeps it hidden by the reset above.
    switch (status) {
        case StatusChallengeItem::PreviousPassed:
            if (tickImage != nullptr) tickImage->GetGameObject()->SetActive(true);
            break;
        case StatusChallengeItem::CurrentPassed: EffectCurrentPassed(); break;
        case StatusChallengeItem::HaveNotPassed: break;
    }
}

void ChallengeModeWinDisplayItemController::EffectCurrentPassed() {
    if (childObject == nullptr) return;
    engine::Ref<ChallengeModeWinDisplayItemController> self(this);
    // Naming childObject as the target lets the kill in UpdateUI find the whole sequence.
    auto wobble = engine::Sequence::Create().SetDelay(kWobbleDelay).SetTarget(childObject);
    // Angles and times are paired by index, so kWobbleTimes needs at least as many entries as
    // kWobbleAngles.
    for (size_t i = 0; i < std::size(kWobbleAngles); ++i)
        wobble.Append(engine::Tweens::DOLocalRotate(childObject, kWobbleAngles[i], kWobbleTimes[i]).SetEase(engine::Ease::InOutQuad));
    wobble.OnComplete([self] {
        if (self == nullptr || self->childObject == nullptr) return;
        // Brings the child back to full size after the shrink below; the tick waits until this
        // half second is over.
        engine::Tweens::DOScale(self->childObject, 1.f, 0.5f).SetEase(engine::Ease::InOutBack).OnComplete([self] {
            if (self != nullptr) self->ShowTick();
        });
    });
    // The shrink to 0.8 is not part of the sequence, so it doesn't wait for kWobbleDelay and runs
    // alongside the wobble.
    engine::Tweens::DOScale(childObject, 0.8f, 2.f).SetEase(engine::Ease::Linear);
}

void ChallengeModeWinDisplayItemController::ShowTick() {
    if (tickImage == nullptr) {
        // With no tick to animate, the callback still fires so that whoever waits for it can go
        // on.
        if (onPassedShown) onPassedShown();
        return;
    }
    engine::Ref<engine::Transform> tick(tickImage->GetTransform());
    engine::Tweens::KillByTarget(tick);
    engine::Tweens::KillByTarget(tickImage);
    // The tick starts at double size and fully transparent, then shrinks into place as it fades
    // in, like a stamp coming down.
    tick->SetLocalScale({2, 2, 1});
    tickImage->SetColor(engine::Color::White().WithAlpha(0));
    tickImage->GetGameObject()->SetActive(true);
    engine::Tweens::DOScale(tick, 1.f, 0.5f).SetEase(engine::Ease::InOutBack);
    if (GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->Shot(GameTool::eSoundName::Checked, 1);
    engine::Ref<ChallengeModeWinDisplayItemController> self(this);
    // The fade takes 0.25 seconds and the scale 0.5, so onPassedShown fires while the tick is
    // still shrinking.
    engine::Tweens::DOFade(tickImage, 1.f, 0.25f).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (self != nullptr && self->onPassedShown) self->onPassedShown();
    });
}

}  // namespace Modes

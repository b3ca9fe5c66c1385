#include "Tasks/Tap/ReplaceWaterJug.h"

#include "Tasks/Frame/TaskArt.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiBuilder.h"

namespace Tasks {

using namespace engine;
using GameTool::eSoundName;

namespace {

// A jug: a pale bottle with a neck, and the water inside as a vertical fill.
Ref<Image> MakeJug(UiNode parent, const std::string& name, Vector2 at, bool upsideDown, float amount) {
    auto jug = TaskPopup::Shape(parent, name, {260, 330}, at, "Task/Box", Art::Pale.WithAlpha(120 / 255.f));
    if (upsideDown) jug.Rotation(180);
    TaskPopup::Shape(jug, "Neck", {100, 70}, {0, 195}, "Task/Box", Art::Pale.WithAlpha(160 / 255.f));
    auto water = ui::Panel(jug, "Water", UiAnchors::Stretch(), {-36, -36}, "RoundedRect", Art::Water)
                     .RaycastTarget(false);
    auto image = water.Get<Image>();
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Vertical);
    image->SetFillOrigin(upsideDown ? Image::Top : Image::Bottom);  // the water sits at the neck
    image->SetFillAmount(amount);
    return image;
}

}  // namespace

void ReplaceWaterJug::RegisterTemplate() {
    BasePopup::RegisterTemplate<ReplaceWaterJug>("Screens/ReplaceWaterJug", Frame({940, 1300}));
}

void ReplaceWaterJug::BuildTask(UiNode content) {
    mission = GameTool::MissionIngameName::ReplaceWaterJug;
    MakeTitle(content, "REPLACE THE WATER JUG");
    // The cooler with the old jug upside down on top, the new jug on the floor beside it.
    auto cooler = Shape(content, "Cooler", {300, 480}, {-170, -170}, "Task/Box", Art::Grey);
    Shape(cooler, "Tap", {70, 50}, {0, 120}, "Task/Box", Art::Blue);
    Shape(cooler, "Panel", {200, 160}, {0, -110}, "Task/Box", Art::Steel);
    fill2 = MakeJug(content, "OldJug", {-170, 260}, true, 1);
    fill1 = MakeJug(content, "NewJug", {200, -240}, false, 0);
    ui::Label(content, "OldLabel", "OLD", 36, Art::White).Anchor(UiAnchors::Center()).Size({160, 60}).At({60, 300});
    ui::Label(content, "NewLabel", "NEW", 36, Art::Night).Anchor(UiAnchors::Center()).Size({160, 60}).At({200, -30});

    Ref<ReplaceWaterJug> self(this);
    auto button = ui::MakeButton(content, "ReplaceButton", "REPLACE", "ButtonGreen", [self] {
        if (self != nullptr) self->ClickReplaceButton();
    }, Ref<Object>(self)).Size({460, 160}).At({0, -500});
    replaceBtn = button.Get<Button>();
    // The cover that keeps the button from a second tap during the fill.
    auto cover = ui::Panel(content, "BlockClick", UiAnchors::Center(), {480, 180}, "", Color::Clear()).At({0, -500});
    blockClick = cover.Handle();
    cover.Active(false);
    MakeHand(content, {120, -570});
}

void ReplaceWaterJug::OnShow() {
    // A held-back success finishes as the popup opens; otherwise every showing starts a fresh
    // fill (an interrupted one is thrown away and the button is usable again).
    if (HasPendingCompletion()) return;
    fill1Tween_.Kill();
    fill2Tween_.Kill();
    if (fill1 != nullptr) fill1->SetFillAmount(0);
    if (fill2 != nullptr) fill2->SetFillAmount(1);
    if (blockClick != nullptr) blockClick->SetActive(false);
}

void ReplaceWaterJug::ClickReplaceButton() {
    Shot(eSoundName::ClickMiniTaskBtn);
    ShowTut(false);
    FillWaterJug();
    if (blockClick != nullptr) blockClick->SetActive(true);
}

void ReplaceWaterJug::FillWaterJug() {
    Shot(eSoundName::FillWater);
    const float seconds = float(timeCooldown);
    if (fill1 != nullptr) fill1Tween_ = Tweens::DOFillAmount(fill1, 1.f, seconds).SetEase(Ease::Linear);
    if (fill2 != nullptr) {
        Ref<ReplaceWaterJug> self(this);
        fill2Tween_ = Tweens::DOFillAmount(fill2, 0.f, seconds).SetEase(Ease::Linear).OnComplete([self] {
            if (self != nullptr) self->OnDrained();
        });
    }
}

void ReplaceWaterJug::OnDrained() {
    Close();
    if (blockClick != nullptr) blockClick->SetActive(true);
}

}  // namespace Tasks

#include "Night/Hud/SlotItemsIngame.h"

#include "GameTool/Palette.h"
#include "Night/GameController.h"
#include "engine/ui/UiBuilder.h"

namespace Night {

void SlotItemsIngame::InitData(int, int value) {
    idSlot = value;
    using Objective = GameTool::NightRules::Objective;
    Objective objective = GameController::Rules().objective;
    if (objective == Objective::Keys || objective == Objective::Blood) {
        if (icon != nullptr) icon->SetColor(objective == Objective::Keys ? GameTool::Palette::Key : GameTool::Palette::Blood);
        SetAlpha(0.35f);
    } else if (objective == Objective::Tasks) {
        if (icon != nullptr) icon->SetColor(GameTool::Palette::TaskIdle);
        SetAlpha(0.8f);
    }
}

void SlotItemsIngame::UpdateStateItemCollect() { SetAlpha(1); }

void SlotItemsIngame::UpdateStateMission() {
    SetAlpha(0.5f);
    if (checkDone != nullptr) checkDone->SetActive(true);
}

float SlotItemsIngame::Alpha() const { return icon != nullptr ? icon->GetColor().a : 0; }

void SlotItemsIngame::SetAlpha(float alpha) {
    if (icon == nullptr) return;
    engine::Color c = icon->GetColor();
    c.a = alpha;
    icon->SetColor(c);
}

engine::Ref<SlotItemsIngame> SlotItemsIngame::Create(engine::Transform* parent, int index) {
    using namespace engine;
    auto node = ui::Panel(parent, "ItemSlot" + std::to_string(index), UiAnchors::TopLeft(), {75, 75}, "Circle")
                    .At({12 + float(index % 4) * 80, -12 - float(index / 4) * 88}).RaycastTarget(false);
    auto slot = node.Add<SlotItemsIngame>();
    slot->icon = node.Get<Image>();
    auto check = ui::Label(node, "Check", "v", 48, GameTool::Palette::TaskDone);
    slot->checkDone = check.Handle();
    check.Active(false);
    return slot;
}

}  // namespace Night

/*
 * Shows one icon of the items panel and moves it through its states. InitData or InitDataCollect
 * looks up a sprite name in the game data and hands it to Show, which puts the slot into the
 * waiting state. UpdateStateItemCollect and UpdateStateMission later mark it collected or done.
 * Every alpha change goes through FadeTo, which records the resting value that the state dump
 * reports.
 */
#include "Night/Hud/SlotItemsIngame.h"

#include <cmath>

#include "Data/Profile/GameData.h"
#include "GameTool/Palette.h"
#include "Night/GameController.h"
#include "Night/TutorialLink.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace Night {
namespace {
constexpr float kFade = 0.2f;

// Gives an empty name when the game data does not exist or the id is outside the set; Show then
// leaves the icon as it is.
std::string ItemSprite(int collection, int id) {
    if (!GameTool::GameData::IsInstanceValid()) return {};
    const auto& items = GameTool::GameData::Instance()->itemsIngameData.SetAt(collection).items;
    if (id < 0 || size_t(id) >= items.size()) {
        engine::Log::Error("SlotItemsIngame: item set " + std::to_string(collection) + " has no item " + std::to_string(id));
        return {};
    }
    return items[size_t(id)];
}

std::string TaskSprite(int task) {
    if (!GameTool::GameData::IsInstanceValid()) return {};
    return GameTool::GameData::Instance()->missionIngameData.MissionAt(static_cast<GameTool::MissionIngameName>(task)).normalSprite;
}

bool InTutorial() { return TutorialLink::Running(); }

const char* StateName(SlotItemsIngame::State s) {
    switch (s) {
        case SlotItemsIngame::State::Waiting: return "waiting";
        case SlotItemsIngame::State::Collected: return "collected";
        case SlotItemsIngame::State::Done: return "done";
        case SlotItemsIngame::State::Template: break;
    }
    return "template";
}
}  // namespace

// While the tutorial runs, the collection number alone picks the table and the rules are not
// consulted. Otherwise the night's objective decides: keys and blood use item sprites, tasks use
// the task table, and under another objective the slot keeps its template look. idSlot is stored
// in every case.
void SlotItemsIngame::InitData(int collection, int value) {
    idSlot = value;
    if (InTutorial()) {
        // The tutorial names its collection: 1 its tasks, 0 the pieces of the first set.
        if (collection == 1) Show(TaskSprite(value), 0.8f);
        else if (collection == 0) Show(ItemSprite(0, value), 0.35f);
        return;
    }
    using Objective = GameTool::NightRules::Objective;
    Objective objective = GameController::Rules().objective;
    if (objective == Objective::Keys || objective == Objective::Blood)
        Show(ItemSprite(collection, value), 0.35f);
    else if (objective == Objective::Tasks)
        Show(TaskSprite(idSlot), 0.8f);
}

void SlotItemsIngame::InitDataCollect(int collection, int id) { Show(ItemSprite(collection, id), 0.8f); }

void SlotItemsIngame::Show(const std::string& sprite, float alpha) {
    // Returning before state_ changes means a slot that never received a sprite still reports
    // "template".
    if (icon == nullptr || sprite.empty()) return;
    icon->GetGameObject()->GetRectTransform()->SetSizeDelta(sizeOriginal);
    icon->SetSprite(sprite);
    state_ = State::Waiting;
    FadeTo(alpha);
}

void SlotItemsIngame::UpdateStateItemCollect() {
    // Set ahead of the icon check, so the state is recorded even for a slot without an icon.
    state_ = State::Collected;
    if (icon == nullptr) return;
    engine::Ref<engine::Transform> t(icon->GetTransform());
    // Two yoyo loops of 0.2 s grow the icon to 1.5 and bring it back, so the pop takes 0.4 s while
    // the fade to full alpha ends after 0.2 s.
    engine::Tweens::DOScale(t, 1.5f, kFade).SetLoops(2, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutQuad);
    FadeTo(1);
}

void SlotItemsIngame::UpdateStateMission() {
    state_ = State::Done;
    FadeTo(0.5f);
    if (checkDone != nullptr) checkDone->SetActive(true);
}

void SlotItemsIngame::FadeTo(float alpha) {
    // Stored at once, so Alpha() and the dump give the final value during the fade, while
    // IconAlpha() reads the colour of the moment.
    targetAlpha_ = alpha;
    if (icon != nullptr) engine::Tweens::DOFade(icon, alpha, kFade);
}

float SlotItemsIngame::IconAlpha() const { return icon != nullptr ? icon->GetColor().a : 0; }

nlohmann::ordered_json SlotItemsIngame::DumpEntry() const {
    // Rounding to two decimals removes the float's widening error: 0.35f becomes about 0.34999999
    // as a double and is written as 0.35.
    return {{"slot", idSlot}, {"icon", IconName()}, {"state", StateName(state_)}, {"alpha", std::round(double(targetAlpha_) * 100) / 100},
            {"check", checkDone != nullptr && checkDone->ActiveSelf()}};
}

engine::Ref<SlotItemsIngame> SlotItemsIngame::Create(engine::Transform* parent, int index) {
    using namespace engine;
    // Three slots to a row, by integer division: index 4 is column 1 of row 1, at x = 12 + 104 =
    // 116 and y = -12 - 96 = -108.
    auto node = ui::Panel(parent, "ItemSlot" + std::to_string(index), UiAnchors::TopLeft(), {90, 90}, "Hud/ItemSlot")
                    .At({12 + float(index % 3) * 104, -12 - float(index / 3) * 96}).RaycastTarget(false);
    auto slot = node.Add<SlotItemsIngame>();
    // Starts without a sprite and fully transparent, so the first Show fades it in from 0.
    auto icon = ui::Panel(node, "Icon", UiAnchors::Center(), slot->sizeOriginal, "", Color(1, 1, 1, 0)).RaycastTarget(false);
    slot->icon = icon.Get<Image>();
    auto check = ui::Panel(node, "Check", UiAnchors::BottomRight(), {40, 40}, "DailyCheck").At({4, -4}).RaycastTarget(false);
    ui::Label(check, "Mark", "v", 28, GameTool::Palette::Ink).Get<Text>()->SetFontStyle(FontStyle::Bold);
    slot->checkDone = check.Handle();
    check.Active(false);
    return slot;
}

}  // namespace Night

/*
 * Counts one objective of the task panel and writes it as a label with "(current/total)". Each of
 * the three kinds of objective has its own pair of counters, with a Load method that sets the
 * total and an Update method that adds one. The update that reaches the total calls DoneEffect,
 * which runs the finishing routine: recolour, move to the top, pulse, stop.
 */
#include "Night/Hud/TaskSlot.h"

#include "Data/Profile/GameData.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiBuilder.h"

namespace Night {

std::string TaskSlot::Description() const {
    if (!GameTool::GameData::IsInstanceValid()) return {};
    const auto& table = GameTool::GameData::Instance()->missionIngameData.missionIngameInfo;
    int index = static_cast<int>(mission);
    // The mission's numeric value is used directly as the table index, so the order of the table
    // has to match the enum.
    if (index < 0 || index >= int(table.size())) {
        engine::Log::Error("TaskSlot: the task table has no entry " + std::to_string(index));
        return {};
    }
    return table[size_t(index)].description;
}

void TaskSlot::SetText(const std::string& label, int current, int total) {
    // No space is added before the bracket; the fixed labels bring their own, so "Touch to machine
    // " with 2 of 5 reads "Touch to machine (2/5)".
    if (txtTaskDes != nullptr) txtTaskDes->SetText(label + "(" + std::to_string(current) + "/" + std::to_string(total) + ")");
}

void TaskSlot::LoadDataMiniGame(GameTool::MissionIngameName task, int total) {
    processCrewlingTotal = total;
    mission = task;
    idTask = static_cast<int>(task);
    SetText(Description(), 0, total);
}

void TaskSlot::UpdateTaskCrewling() {
    // Counting goes on past the total but has no further effect. With a total of 3, the third call
    // writes 3/3 and starts the finish; the fourth makes the counter 4 and returns, so the finish
    // is not started again.
    if (++processCrewlingCurrent > processCrewlingTotal) return;
    SetText(Description(), processCrewlingCurrent, processCrewlingTotal);
    if (processCrewlingCurrent == processCrewlingTotal) DoneEffect();
}

void TaskSlot::LoadDataTaskMachine(int n) {
    processMachineTotal = n;
    SetText("Touch to machine ", 0, n);
}

void TaskSlot::UpdateTaskMachine() {
    if (++processMachineCurrent > processMachineTotal) return;
    SetText("Touch to machine ", processMachineCurrent, processMachineTotal);
    if (processMachineCurrent == processMachineTotal) DoneEffect();
}

void TaskSlot::LoadDataCharMonster(int n) {
    processMonsterTotal = n;
    SetText("Kill all characters ", 0, n);
}

void TaskSlot::UpdateTaskMonster() {
    if (++processMonsterCurrent > processMonsterTotal) return;
    SetText("Kill all characters ", processMonsterCurrent, processMonsterTotal);
    if (processMonsterCurrent == processMonsterTotal) DoneEffect();
}

void TaskSlot::DoneEffect() { RestartRoutine("DelayFillColorMission", DelayFillColorMission()); }

engine::Routine TaskSlot::DelayFillColorMission() {
    // Set before the wait, so Done() is already true while the line pulses.
    done_ = true;
    if (txtTaskDes != nullptr) txtTaskDes->SetColor({1, 0.922f, 0.016f, 1});
    if (tweenAnim != nullptr) tweenAnim->Restart();
    GetTransform()->SetAsFirstSibling();
    co_await GameTool::GameData::DelayColorDoneMission();
    // The pulse loops without end (-1), so it has to be stopped here once the delay is over.
    if (tweenAnim != nullptr) tweenAnim->Pause();
}

nlohmann::ordered_json TaskSlot::DumpEntry() const {
    return {{"text", txtTaskDes != nullptr ? txtTaskDes->GetText() : ""},
            {"state", done_ ? "done" : "open"},
            {"pulsing", tweenAnim != nullptr && tweenAnim->IsPlaying()}};
}

engine::Ref<TaskSlot> TaskSlot::Create(engine::Transform* parent, int index) {
    using namespace engine;
    // Rows are 48 high and 52 apart, leaving a gap of 4: index 2 sits at y = -104.
    auto row = ui::Group(parent, "TaskSlot" + std::to_string(index)).Anchor(UiAnchors::TopLeft()).Size({340, 48}).At({0, -float(index) * 52});
    auto slot = row.Add<TaskSlot>();
    slot->txtTaskDes = ui::Label(row, "Text", "", 30, Color::White(), TextAnchor::MiddleLeft).Get<Text>();
    slot->tweenAnim = row.Add<TweenAnimation>();
    // Without this switch the pulse would not wait for DelayFillColorMission to start it.
    slot->tweenAnim->SetAutoPlay(false);
    slot->tweenAnim->SetRecipe([](GameObject& go) {
        return Tweens::DOScale(Ref<Transform>(go.GetTransform()), 1.08f, 0.25f).SetLoops(-1, LoopType::Yoyo);
    });
    return slot;
}

}  // namespace Night

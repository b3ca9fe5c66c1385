/*
 * Flashes one random button at a time and counts taps on the right one until four in a row are
 * reached. RandomButton picks the target, marks it in listButtonOpen and hides it again shortly
 * after. OnClickButton compares the tap with that mark, then schedules the next flash through
 * DelayTimeRandom, directly after a right tap or by way of AnimAndActive after a wrong one. The
 * start button only begins this chain; afterwards it keeps itself going.
 */
#include "Tasks/Memory/Memory2ButtonManager.h"

#include "Tasks/Frame/MemoryGrid.h"
#include "Tasks/Frame/TaskArt.h"
#include "engine/core/Random.h"
#include "engine/ui/UiBuilder.h"

namespace Tasks {

using namespace engine;
using GameTool::eSoundName;

namespace {
constexpr Vector2 kGrid{0, -20};
// Hidden buttons are made transparent, not inactive, so they keep their place in the grid and
// their object stays active.
constexpr Color kHidden{1, 1, 1, 0};
constexpr Color kLit{1, 1, 1, 1};
constexpr Color kWrong{1, 0, 0, 1};
}  // namespace

void Memory2ButtonManager::RegisterTemplate() {
    BasePopup::RegisterTemplate<Memory2ButtonManager>("Screens/MemoButtonPopup2", Frame({940, 1300}));
}

void Memory2ButtonManager::BuildTask(UiNode content) {
    mission = GameTool::MissionIngameName::Memory2Button;
    listensDoneTut = false;
    MakeTitle(content, "FOLLOW THE FLASH");
    progressText = ui::Label(content, "Progress", "0/4", 64, Art::White).Anchor(UiAnchors::Center()).Size({300, 100})
                       .At({0, 420}).Get<Text>();
    Ref<Memory2ButtonManager> self(this);
    listButton = MemoryGrid::Buttons(content, kGrid, "Circle", kHidden, [self](int i) {
        if (self != nullptr) self->OnClickButton(i);
    }, Ref<Object>(self));
    listButtonOpen.assign(listButton.size(), false);
    panelImage = MemoryGrid::Cover(content, kGrid, "PRESS START").Get<Image>();
    animator = MemoryGrid::FailPanel(content, kGrid, failPanel);
    auto start = ui::MakeButton(content, "StartButton", "START", "ButtonGreen", [self] {
        if (self != nullptr) self->RandomButton();
    }, Ref<Object>(self));
    start.Size({420, 140}).At({0, -510});
    randomButtonObject = start.Handle();
    MakeHand(content, {90, -470});
}

void Memory2ButtonManager::SetButtonColor(size_t i, Color color) {
    if (i >= listButton.size() || listButton[i] == nullptr) return;
    if (auto image = listButton[i]->GetGameObject()->GetComponent<Image>()) image->SetColor(color);
}

void Memory2ButtonManager::ShowProgress() {
    if (progressText != nullptr) progressText->SetText(std::to_string(progress) + "/4");
}

void Memory2ButtonManager::OnShow() {
    listButtonOpen.assign(listButton.size(), false);
    for (size_t i = 0; i < listButton.size(); ++i) SetButtonColor(i, kHidden);
    progress = 0;
    // Cleared along with the open flags, so no answer from an earlier showing carries over.
    answered_ = false;
    ShowProgress();
    if (failPanel != nullptr) failPanel->SetActive(false);  // a failure cut short by a lost night
}

void Memory2ButtonManager::RandomButton() {
    ShowTut(false);
    if (panelImage != nullptr) panelImage->GetGameObject()->SetActive(false);
    if (listButton.empty()) return;
    // The upper bound is exclusive, which keeps the index inside the list. The draw is independent
    // each time, so the same button may flash twice running.
    id = Random::Range(0, int(listButton.size()));
    SetButtonColor(size_t(id), kLit);
    // All flags are cleared before one is set, so exactly one button is the right answer at a
    // time.
    listButtonOpen.assign(listButton.size(), false);
    listButtonOpen[size_t(id)] = true;
    answered_ = false;
    // The index is handed over as an argument because the id field may already name another button
    // when the routine resumes.
    StartRoutine("CloseButton", CloseButton(id));
}

Routine Memory2ButtonManager::CloseButton(int button) {
    co_await WaitRealtime(0.2);
    SetButtonColor(size_t(button), kHidden);
}

Routine Memory2ButtonManager::DelayTimeRandom() {
    co_await WaitRealtime(0.5);
    RandomButton();
}

void Memory2ButtonManager::OnClickButton(int i) {
    if (i < 0 || size_t(i) >= listButton.size()) return;
    if (listButtonOpen[size_t(i)]) {
        if (answered_) return;  // one flash counts once
        // The target stays marked open until the next draw, so without this flag a quick double
        // tap would add two to progress for one flash.
        answered_ = true;
        SetButtonColor(size_t(i), kLit);
        StartRoutine("CloseButton", CloseButton(i));
        // The tapped button goes dark after 0.2 s and the next flash comes at 0.5 s, leaving a gap
        // of 0.3 s between them.
        RestartRoutine("DelayTimeRandom", DelayTimeRandom());
        ++progress;
        ShowProgress();
        Shot(eSoundName::ClickRemember);
    } else {
        SetButtonColor(size_t(i), kWrong);
        progress = 0;
        ShowProgress();
        if (failPanel != nullptr) failPanel->SetActive(true);
        if (animator != nullptr) {
            animator->SetEnabled(true);
            animator->Play("Fail");
        }
        Shot(eSoundName::SliderCardFail);
        StopRoutine("DelayTimeRandom");  // the next flash comes after the failure
        StartRoutine("AnimAndActive", AnimAndActive(i));
    }
    // Only a right tap can get here with the goal met, since the wrong branch has just set
    // progress to 0. Three right taps and a miss show 3/4 and then 0/4.
    if (progress == kGoal) Close();
}

Routine Memory2ButtonManager::AnimAndActive(int button) {
    co_await WaitRealtime(1);
    if (failPanel != nullptr) failPanel->SetActive(false);
    SetButtonColor(size_t(button), kHidden);
    // The usual half second is added to the second already waited, so the next flash comes about
    // 1.5 s after the wrong tap.
    RestartRoutine("DelayTimeRandom", DelayTimeRandom());
}

}  // namespace Tasks

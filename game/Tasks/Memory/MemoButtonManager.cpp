/*
 * Shows a random set of lamps for a moment and then checks that the player taps each of them.
 * RandomButton draws the set and starts OpenFlashLights, which blinks the lamps, hides them and
 * brings the show button back. OnClickButton strikes right lamps off listButtonSelected and closes
 * the popup when progress reaches available. A wrong tap leads through AnimAndActive back to
 * RandomButton, so those three values are reset together for each pattern.
 */
#include "Tasks/Memory/MemoButtonManager.h"

#include <algorithm>

#include "Tasks/Frame/MemoryGrid.h"
#include "Tasks/Frame/TaskArt.h"
#include "engine/core/Random.h"
#include "engine/ui/UiBuilder.h"

namespace Tasks {

using namespace engine;
using GameTool::eSoundName;

namespace {
constexpr Vector2 kGrid{0, -20};
}

void MemoButtonManager::RegisterTemplate() {
    BasePopup::RegisterTemplate<MemoButtonManager>("Screens/MemoButtonPopup", Frame({940, 1300}));
}

void MemoButtonManager::BuildTask(UiNode content) {
    mission = GameTool::MissionIngameName::MemoryButton;
    listensDoneTut = false;
    MakeTitle(content, "REMEMBER THE LAMPS");
    lampImage = Shape(content, "StatusLamp", {80, 80}, {0, 420}, "Circle", Art::White).Get<Image>();
    Ref<MemoButtonManager> self(this);
    // The callback receives the lamp's index in listButton, the same numbering that
    // listButtonSelected stores.
    listButton = MemoryGrid::Buttons(content, kGrid, buttonCloseSprite, Color::White(), [self](int i) {
        if (self != nullptr) self->OnClickButton(i);
    }, Ref<Object>(self));
    auto cover = MemoryGrid::Cover(content, kGrid, "WATCH...", {0, -490}, 0.15f);
    cover.Active(false);
    panelButton = cover.Get<Image>();
    animator = MemoryGrid::FailPanel(content, kGrid, failPanel);
    auto draw = ui::MakeButton(content, "ShowButton", "SHOW", "ButtonGreen", [self] {
        if (self != nullptr) self->RandomButton();
    }, Ref<Object>(self));
    draw.Size({420, 140}).At({0, -510});
    randomButtonObject = draw.Handle();
    MakeHand(content, {90, -470});
}

void MemoButtonManager::OnShow() {
    for (size_t i = 0; i < listButton.size(); ++i) {
        SetLamp(i, buttonCloseSprite);
        listButton[i]->GetGameObject()->GetComponent<Image>()->SetColor(Color::White());
    }
    // With the list empty no lamp counts as right, so a tap before the first showing takes the
    // failure path, which itself starts a pattern a second later.
    listButtonSelected.clear();
    progress = 0;
    if (randomButtonObject != nullptr) randomButtonObject->SetActive(true);
    // A showing cut short by a lost night may have left the cover or the failure up.
    if (panelButton != nullptr) panelButton->GetGameObject()->SetActive(false);
    if (failPanel != nullptr) failPanel->SetActive(false);
    if (animator != nullptr) animator->SetEnabled(false);
    if (lampImage != nullptr) lampImage->SetColor(Color::White());
}

void MemoButtonManager::SetLamp(size_t i, const std::string& sprite) {
    if (i >= listButton.size() || listButton[i] == nullptr) return;
    if (auto image = listButton[i]->GetGameObject()->GetComponent<Image>()) image->SetSprite(sprite);
}

void MemoButtonManager::RandomButton() {
    ShowTut(false);
    listButtonSelected.clear();
    available = 0;
    progress = 0;  // a new pattern starts from no right taps
    // Lights a lamp and records it in one step, so available always equals the size of the freshly
    // drawn set.
    auto light = [this](size_t i) {
        SetLamp(i, buttonOpenSprite);
        listButtonSelected.push_back(int(i));
        ++available;
    };
    for (size_t i = 0; i < listButton.size(); ++i) {
        SetLamp(i, buttonCloseSprite);
        // The upper bound of Range is exclusive, so each lamp has a one in five chance until
        // maxLightOpen are lit. With the limit at 3, if lamps 0, 2 and 5 come up, none from 6 on
        // is drawn.
        if (available != maxLightOpen && Random::Range(1, 6) == 1) light(i);
        listButton[i]->GetGameObject()->GetComponent<Image>()->SetColor(Color::White());
    }
    // Chance may light nothing. One lamp is then forced on, because a pattern with no lamps could
    // never be completed by a right tap.
    if (available == 0 && !listButton.empty()) light(size_t(Random::Range(0, int(listButton.size()))));
    Shot(eSoundName::ShowRemember);
    flashingLightNumber = 0;
    if (randomButtonObject != nullptr) randomButtonObject->SetActive(false);
    RestartRoutine("OpenFlashLights", OpenFlashLights());
}

// The set stays lit for 1 s and then blinks for 0.6 s. Step 6 is even and leaves the lamps on, so
// they are closed once more before the cover goes. The waits use real time, so game time scaling
// does not stretch the showing.
Routine MemoButtonManager::OpenFlashLights() {
    if (panelButton != nullptr) panelButton->GetGameObject()->SetActive(true);
    co_await WaitRealtime(1);
    // FlashingLights: six 0.1 s steps, off on the odd ones and on on the even ones.
    while (flashingLightNumber < 6) {
        co_await WaitRealtime(0.1);
        ++flashingLightNumber;
        for (int id : listButtonSelected)
            SetLamp(size_t(id), flashingLightNumber % 2 == 1 ? buttonCloseSprite : buttonOpenSprite);
    }
    for (int id : listButtonSelected) SetLamp(size_t(id), buttonCloseSprite);
    if (panelButton != nullptr) panelButton->GetGameObject()->SetActive(false);
    if (randomButtonObject != nullptr) randomButtonObject->SetActive(true);
}

void MemoButtonManager::OnClickButton(int id) {
    if (id < 0 || size_t(id) >= listButton.size()) return;
    SetLamp(size_t(id), buttonOpenSprite);
    auto found = std::find(listButtonSelected.begin(), listButtonSelected.end(), id);
    if (found != listButtonSelected.end()) {
        // A found lamp leaves the list, so tapping it again counts as wrong. For the set {2, 5},
        // tapping 5 gives progress 1 and tapping 2 gives 2, which equals available and closes the
        // popup.
        listButtonSelected.erase(found);
        ++progress;
        Shot(eSoundName::ClickRemember);
        if (progress == available) {
            if (lampImage != nullptr) lampImage->SetColor(Art::Green);
            progress = 0;
            Close();
        }
        return;
    }
    progress = 0;
    if (failPanel != nullptr) failPanel->SetActive(true);
    if (animator != nullptr) {
        animator->SetEnabled(true);
        animator->Play("Fail");
    }
    if (lampImage != nullptr) lampImage->SetColor(Art::Red);
    listButton[size_t(id)]->GetGameObject()->GetComponent<Image>()->SetColor(Art::Red);
    Shot(eSoundName::SliderCardFail);
    RestartRoutine("AnimAndActive", AnimAndActive());
}

Routine MemoButtonManager::AnimAndActive() {
    co_await WaitRealtime(1);
    if (failPanel != nullptr) failPanel->SetActive(false);
    if (animator != nullptr) animator->SetEnabled(false);
    for (size_t i = 0; i < listButton.size(); ++i) SetLamp(i, buttonCloseSprite);
    if (lampImage != nullptr) lampImage->SetColor(Color::White());
    // Drawing the next pattern also sets every lamp image back to white, which is what clears the
    // red left on the wrongly tapped one.
    RandomButton();
}

}  // namespace Tasks

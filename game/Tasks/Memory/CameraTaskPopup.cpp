/*
 * Builds a three by three keypad, deals shuffled numbers onto it and judges the presses. On the
 * first show the buttons are collected from the holder, then numbered, then the first one pulses;
 * that order matters because the numbering works on the collected list. Each button reports its
 * press to CheckClick, which moves count, the last number pressed in order, and chooses what
 * pulses next. Reaching the highest number closes the popup after a short wait.
 */
#include "Tasks/Memory/CameraTaskPopup.h"

#include "Services/APIExtention.h"
#include "Tasks/Frame/TaskArt.h"
#include "engine/core/Log.h"
#include "engine/ui/UiBuilder.h"

namespace Tasks {

using namespace engine;

namespace {
constexpr Color kLit = Color::FromBytes(0x2E, 0x7D, 0x3A);
}  // namespace

void CameraTaskPopup::RegisterTemplate() {
    BasePopup::RegisterTemplate<CameraTaskPopup>("Screens/CameraTaskPopup", Frame({940, 1300}));
}

void CameraTaskPopup::BuildTask(UiNode content) {
    mission = GameTool::MissionIngameName::Camera;
    MakeTitle(content, "CAMERA CODE");
    ui::Label(content, "Hint", "PRESS 1 TO 9 IN ORDER", 40, Art::Pale).Anchor(UiAnchors::Center()).Size({860, 80})
        .At({0, 420});
    Shape(content, "Keypad", {840, 840}, {0, -60}, "Task/Box", Art::Steel);
    auto holder = ui::Group(content, "ButtonHolder");
    buttonHolder = holder.Handle();
    for (int i = 0; i < 9; ++i) {
        // Column and row run from -1 to 1 around (0, -60): button 0 stands at (-260, 200), button
        // 4 at (0, -60) and button 8 at (260, -320).
        Vector2 at{260.f * (i % 3 - 1), -60 - 260.f * (i / 3 - 1)};
        auto button = ui::MakeButton(holder, "Number" + std::to_string(i), "", "Task/ScreenOff").Size({230, 230}).At(at);
        // A deep green, so that the white number still reads while the screen is lit.
        auto glow = ui::Panel(button, "TurnOn", UiAnchors::Center(), {230, 230}, "Task/Box", kLit).RaycastTarget(false);
        glow.SetColor(kLit.WithAlpha(0));
        auto text = ui::Label(button, "Number", "", 96, Art::White);
        auto item = button.Add<ButtonCameraTask>();
        item->numberBtn = button.Get<Button>();
        item->turnOnImg = glow.Get<Image>();
        item->numberTxt = text.Get<Text>();
    }
    MakeHand(content, {40, 80});
}

void CameraTaskPopup::OnShow() {
    // A second show of the same object keeps the numbers and the progress already made.
    if (dealt_) return;
    dealt_ = true;
    CollectButtons();
    SetupStart();
}

void CameraTaskPopup::CollectButtons() {
    listBtn.clear();
    if (buttonHolder == nullptr) {
        Log::Warning("Camera: no button holder; the task has no buttons");
        return;
    }
    Transform* holder = buttonHolder->GetTransform();
    for (int i = 0; i < holder->ChildCount(); ++i) {
        auto item = holder->GetChild(i)->GetGameObject()->GetComponent<ButtonCameraTask>();
        if (item != nullptr)
            listBtn.push_back(item);
        else
            Log::Warning("Camera: child " + holder->GetChild(i)->Name() + " of the button holder has no number button");
    }
}

void CameraTaskPopup::SetupStart() {
    numbers_ = int(listBtn.size());
    // There must be one number per button, since the loop below indexes both lists together. With
    // 8 buttons and 9 numbers, the list is rebuilt as 1 to 8 and pressing 8 finishes.
    if (listId.size() != listBtn.size()) {
        Log::Warning("Camera: " + std::to_string(listBtn.size()) + " buttons for " + std::to_string(listId.size()) +
                     " numbers; playing 1 to " + std::to_string(numbers_));
        listId.clear();
        for (int n = 1; n <= numbers_; ++n) listId.push_back(n);
    }
    Tollvar::FirebaseService::APIExtention::Shuffle(listId);
    for (int i = 0; i < numbers_; ++i) listBtn[size_t(i)]->Init(listId[size_t(i)]);
    SelectFlicker();
}

void CameraTaskPopup::SelectFlicker() {
    for (auto& button : listBtn)
        if (button != nullptr && button->id == count + 1) button->Flicker(false);
}

bool CameraTaskPopup::CheckClick(int id) {
    // Only the number right after count is accepted. With count at 3, pressing 4 makes it 4 and
    // sets 5 pulsing; pressing 7 instead turns every highlight off, puts count back to 0 and has 1
    // pulse again.
    if (id - count == 1) {
        count = id;
        if (id >= numbers_)
            StartRoutine("WaitClose", WaitClose());
        else
            SelectFlicker();
        return true;
    }
    for (auto& button : listBtn)
        if (button != nullptr) button->Flicker(true);
    count = 0;
    // Waiting for the end of the frame lets the Click that led here finish first, including its
    // closing KillByTarget.
    StartRoutine("ReSelectFlicker", ReSelectFlicker());
    return false;
}

Routine CameraTaskPopup::ReSelectFlicker() {
    co_await EndOfFrame();
    SelectFlicker();
}

Routine CameraTaskPopup::WaitClose() {
    // count has already reached numbers_ here, so IsSolved holds during this quarter second while
    // the last button is seen lit.
    co_await Wait(0.25);
    Close();
}

}  // namespace Tasks

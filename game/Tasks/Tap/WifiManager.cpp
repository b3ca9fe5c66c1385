/*
 * Builds the hold-the-button popup and runs its timing. MouseDown() starts two separate clocks: a
 * tween that widens the bar, and the TimeUp() routine, which counts whole seconds in
 * secondMouseDown and lights the gauge. The count alone decides the result: at maxTimeHoldInButton
 * it leads to DoneMouseDown(), which closes the popup, and IsSolved() reads the same number.
 * MouseUp() stops both clocks and, below the limit, empties count, gauge and bar.
 */
#include "Tasks/Tap/WifiManager.h"

#include "Tasks/Frame/TaskArt.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/UiBuilder.h"

namespace Tasks {

using namespace engine;
using GameTool::eSoundName;

void WifiManager::RegisterTemplate() {
    BasePopup::RegisterTemplate<WifiManager>("Screens/RebootWifiPopup", Frame({940, 1300}));
}

void WifiManager::BuildTask(UiNode content) {
    mission = GameTool::MissionIngameName::RebootWifi;
    MakeTitle(content, "REBOOT THE WI-FI");
    // The router: a box with two antennas and a row of status lights (the gauge).
    for (float side : {-1.f, 1.f})
        Shape(content, side < 0 ? "AntennaL" : "AntennaR", {34, 190}, {side * 200, 360}, "Task/Box", Art::Grey)
            .Rotation(side * -12);
    Shape(content, "Router", {600, 250}, {0, 230}, "Task/Box", Art::Steel);
    Shape(content, "Grille", {420, 26}, {0, 300}, "Task/Box", Art::Night);
    // Pointers to the three fields let one loop fill them; (i - 1) * 175 puts the lights at x =
    // -175, 0 and 175.
    Ref<Image>* segments[] = {&vach1Image, &vach2Image, &vach3Image};
    for (int i = 0; i < 3; ++i)
        *segments[i] = Shape(content, "Vach" + std::to_string(i + 1), {150, 56}, {(i - 1) * 175.f, 190}, "Task/Box",
                             Art::White)
                           .Get<Image>();
    // The bar under the router.
    auto frame = Shape(content, "BarFrame", {kBarWidth + 24, 56}, {0, -10}, "Task/Box", Art::Night);
    auto bar = ui::Panel(frame, "Bar", UiAnchors::Left(), {0, 36}, "RoundedRect", Art::Green)
                   .At({12, 0})
                   .RaycastTarget(false);
    // The green bar itself: its width is the progress shown, from 0 to kBarWidth.
    pointerTranslate = Ref<RectTransform>(bar.GetRectTransform());
    infoMissionText = ui::Label(content, "Info", "", 48, Art::White)
                          .Anchor(UiAnchors::Center())
                          .Size({820, 100})
                          .At({0, -110})
                          .Get<Text>();
    // The power button: press and hold.
    auto button = ui::Panel(content, "PowerButton", UiAnchors::Center(), {300, 300}, buttonOff).At({0, -370});
    ui::Label(button, "Text", "HOLD", 56, Art::White);
    buttonImage = button.Get<Image>();
    BindPress(button, [](TaskPopup& p) { static_cast<WifiManager&>(p).MouseDown(); },
              [](TaskPopup& p) { static_cast<WifiManager&>(p).MouseUp(); });
    hand = MakeHand(content, {110, -450});
}

void WifiManager::OnShow() {
    SetBarWidth(0);
    if (infoMissionText != nullptr)
        infoMissionText->SetText("HOLD THE BUTTON IN " + std::to_string(maxTimeHoldInButton) + "S");
}

// Changes the width only; the height is read back from the bar, so it keeps the value given in
// BuildTask().
void WifiManager::SetBarWidth(float width) {
    if (pointerTranslate != nullptr) pointerTranslate->SetSizeDelta({width, pointerTranslate->SizeDelta().y});
}

void WifiManager::MouseDown() {
    ShowTut(false);
    if (buttonImage != nullptr) buttonImage->SetSprite(buttonOn);
    // The old tween goes before its handle is overwritten, or two tweens could drive the same
    // width.
    barTween_.Kill();
    // Linear easing keeps the bar in step with the seconds: 335 over 3 s is about 112 units each
    // second.
    if (pointerTranslate != nullptr)
        barTween_ = Tweens::DOSizeDelta(pointerTranslate, {kBarWidth, pointerTranslate->SizeDelta().y},
                                        float(maxTimeHoldInButton))
                        .SetEase(Ease::Linear);
    Shot(eSoundName::ClickMiniTaskBtn);
    StartRoutine("TimeUp", TimeUp());
    // check is false once TimeUp() has run with the count already full; from then on a press
    // starts no counting.
    if (!check) StopRoutine("TimeUp");
}

// Counts one second, then starts a fresh run under the same name, so a single
// StopRoutine("TimeUp") breaks the chain.
Routine WifiManager::TimeUp() {
    co_await WaitRealtime(1);
    const int n = maxTimeHoldInButton;
    if (secondMouseDown < n) {
        ++secondMouseDown;
        // Integer division picks the seconds: n = 3 lights at 1, 2 and 3, n = 4 at 1, 2 and 4.
        // Below n = 3 the first threshold is 0, which the count has already passed.
        if (secondMouseDown == n / 3) Light(vach1Image);
        if (secondMouseDown == (2 * n) / 3) Light(vach2Image);
        if (secondMouseDown == n) {
            Light(vach3Image);
            DoneMouseDown();
        }
        if (check) StartRoutine("TimeUp", TimeUp());
    } else {
        // Reached when the button is still held a second after the last one counted; no further
        // run is started.
        check = false;
    }
}

void WifiManager::Light(const Ref<Image>& segment) {
    if (segment != nullptr) segment->SetColor(Art::Green);
    Shot(eSoundName::WifiProgress);
}

void WifiManager::DoneMouseDown() {
    if (infoMissionText != nullptr) infoMissionText->SetText("SUCCESSFULLY!!!");
    // Both waits begin together: white fires at 0.3 s and restarts the green wait, so green first
    // shows at about 0.9 s and white returns at 1.2 s.
    RestartRoutine("ChangeColorGreenInfoMissionText", ChangeColorGreenInfoMissionText());
    RestartRoutine("ChangeColorWhiteInfoMissionText", ChangeColorWhiteInfoMissionText());
    Close();
}

// Blinks the text by handing over to the white routine, which hands back: white lasts the 0.6 s
// waited here, green the 0.3 s waited there.
Routine WifiManager::ChangeColorGreenInfoMissionText() {
    co_await WaitRealtime(0.6);
    if (infoMissionText != nullptr) infoMissionText->SetColor(Art::Green);
    RestartRoutine("ChangeColorWhiteInfoMissionText", ChangeColorWhiteInfoMissionText());
}

Routine WifiManager::ChangeColorWhiteInfoMissionText() {
    co_await WaitRealtime(0.3);
    if (infoMissionText != nullptr) infoMissionText->SetColor(Art::White);
    RestartRoutine("ChangeColorGreenInfoMissionText", ChangeColorGreenInfoMissionText());
}

void WifiManager::ResetColorVach() {
    for (auto* segment : {&vach1Image, &vach2Image, &vach3Image})
        if (*segment != nullptr) (*segment)->SetColor(Art::White);
}

void WifiManager::MouseUp() {
    // Only whole seconds count: a release after 2.9 s has counted 2 and loses them.
    if (secondMouseDown < maxTimeHoldInButton) {
        ResetColorVach();
        secondMouseDown = 0;
        if (infoMissionText != nullptr) infoMissionText->SetText("ERROR!!!!");
        SetBarWidth(0);
    } else {
        SetBarWidth(kBarWidth);
    }
    barTween_.Kill();
    // Without this the second already being waited for would still be counted after the release.
    StopRoutine("TimeUp");
    if (buttonImage != nullptr) buttonImage->SetSprite(buttonOff);
}

// The hand cycle: on, a looped press for 0.5 s, off, and again.
void WifiManager::OnOpened() { RunHandCycle(); }

}  // namespace Tasks

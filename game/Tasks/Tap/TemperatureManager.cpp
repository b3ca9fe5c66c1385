/*
 * Draws a target and a start temperature once, then lets two buttons move the current value by one
 * until the two are equal. A tap reaches TapStep through the click handlers, while a hold is
 * started and stopped by the pointer events and advances in Down or Up. Both ways change the value
 * through Step, and Close() follows when it returns true.
 */
#include "Tasks/Tap/TemperatureManager.h"

#include <cstdio>

#include "Tasks/Frame/TaskArt.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/LocalClock.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/UiBuilder.h"

namespace Tasks {

using namespace engine;
using GameTool::eSoundName;

// With the default range 0 to 40, target 25 on side 1 gives 10 to 19, target 10 gives 0 to 4, and
// target 3 has no room, so it gives -12 to -3, outside the range. On either side the bounds stay
// at least 5 away from t, so a drawn start never equals the target.
std::pair<int, int> TemperatureDraw::StartBounds(int t, int side) const {
    if (side == 1) {
        if (minTemperature <= t - 20) return {t - 15, t - 6};
        if (minTemperature <= t - 6) return {minTemperature, t - 6};
        return {t - 15, t - 6};
    }
    // For the same range, target 20 gives 25 to 35, target 25 gives 30 to 35, and target 38 gives
    // 43 to 53.
    if (maxTemperature + 1 >= t + 20) return {t + 5, t + 15};
    if (t + 5 <= maxTemperature - 5) return {t + 5, maxTemperature - 5};
    return {t + 5, t + 15};
}

const char* TemperatureDraw::Rating(int t) {
    // Each limit belongs to the lower band: 9 is cold, 10 and 24 are cool, 25 is hot.
    if (t <= 9) return "MODE COLD";
    if (t <= 24) return "MODE COOL";
    return "MODE HOT";
}

namespace {

// The device's local time in the short pattern, for example 6:05 PM.
std::string ShortTime() {
    LocalDateTime now = LocalClock::Now();
    // Hours 0 and 12 both leave remainder 0 and are shown as 12, so 0:05 becomes 12:05 AM and
    // 13:05 becomes 1:05 PM.
    int hour = now.hour % 12 == 0 ? 12 : now.hour % 12;
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d %s", hour, now.minute, now.hour < 12 ? "AM" : "PM");
    return text;
}

}  // namespace

void TemperatureManager::RegisterTemplate() {
    BasePopup::RegisterTemplate<TemperatureManager>("Screens/ChangeTemperaturePopup", Frame({940, 1300}));
}

void TemperatureManager::BuildTask(UiNode content) {
    mission = GameTool::MissionIngameName::ChangeTemperature;
    MakeTitle(content, "SET THE TEMPERATURE");
    // The thermostat: a wall box with a display of the target and the current reading.
    auto box = Shape(content, "Thermostat", {760, 720}, {0, 60}, "Task/Box", Art::Grey);
    auto display = Shape(box, "Display", {640, 560}, {0, 40}, "Task/Box", Art::Night);
    timeText = ui::Label(display, "Time", "", 36, Art::Pale).Anchor(UiAnchors::Center()).Size({560, 60}).At({0, 220})
                   .Get<Text>();
    ui::Label(display, "TargetCaption", "TARGET", 36, Art::Gold).Anchor(UiAnchors::Center()).Size({280, 60})
        .At({-150, 140});
    temperatureText = ui::Label(display, "Target", "", 110, Art::Gold).Anchor(UiAnchors::Center()).Size({280, 150})
                          .At({-150, 40}).Get<Text>();
    ui::Label(display, "NowCaption", "NOW", 36, Art::Water).Anchor(UiAnchors::Center()).Size({280, 60})
        .At({150, 140});
    progressTemperatureText = ui::Label(display, "Now", "", 110, Art::Water).Anchor(UiAnchors::Center())
                                  .Size({280, 150}).At({150, 40}).Get<Text>();
    temperatureRatingText = ui::Label(display, "Rating", "", 44, Art::White).Anchor(UiAnchors::Center())
                                .Size({560, 80}).At({0, -120}).Get<Text>();
    Shape(display, "Led", {40, 40}, {-260, -220}, "Circle", Art::Green);

    Ref<TemperatureManager> self(this);
    auto makeButton = [&](const std::string& name, const std::string& text, const std::string& sprite, float x,
                          int delta) {
        auto button = ui::MakeButton(content, name, text, sprite, [self, delta] {
            if (self == nullptr) return;
            if (delta < 0) self->OnClickButtonDown(); else self->OnClickButtonUp();
        }, Ref<Object>(self)).Size({260, 200}).At({x, -440});
        auto trigger = button.Add<EventTrigger>();
        trigger->AddListener(EventTriggerType::PointerDown, [self, delta](PointerEventData&) {
            if (self == nullptr) return;
            if (delta < 0) self->ButtonDown1(); else self->ButtonDown2();
        }, Ref<Object>(self));
        trigger->AddListener(EventTriggerType::PointerUp, [self, delta](PointerEventData&) {
            if (self == nullptr) return;
            if (delta < 0) self->ButtonUp1(); else self->ButtonUp2();
        }, Ref<Object>(self));
        if (auto label = button.Find("Text").Get<Text>()) label->SetFontSize(110);
    };
    makeButton("DownButton", "\u2212", "Task/ButtonCold", -220, -1);
    makeButton("UpButton", "+", "ButtonRed", 220, +1);
    MakeHand(content, {300, -520});
}

void TemperatureManager::OnCreate() {
    if (minTemperature > maxTemperature) {
        Log::Warning("ChangeTemperaturePopup: the range " + std::to_string(minTemperature) + " to " +
                     std::to_string(maxTemperature) + " is reversed; swapped");
        std::swap(minTemperature, maxTemperature);
    }
    TemperatureDraw draw{minTemperature, maxTemperature};
    int t = Random::Range(minTemperature, maxTemperature + 1);
    // Yields 1 or 2, since the upper bound is exclusive; hi + 1 below includes hi for the same
    // reason.
    int side = Random::Range(1, 3);
    auto [lo, hi] = draw.StartBounds(t, side);
    SetPuzzle(t, Random::Range(lo, hi + 1));
    Log::Info("ChangeTemperature: target " + std::to_string(t) + ", start " + std::to_string(progressTemperatureRandom));
    if (timeText != nullptr) timeText->SetText("TIME  " + ShortTime());
}

void TemperatureManager::SetPuzzle(int target, int start) {
    temperatureRandom = target;
    progressTemperatureRandom = start;
    if (temperatureRatingText != nullptr) temperatureRatingText->SetText(TemperatureDraw::Rating(target));
    ShowValues();
}

void TemperatureManager::ShowValues() {
    if (temperatureText != nullptr) temperatureText->SetText(std::to_string(temperatureRandom));
    if (progressTemperatureText != nullptr) progressTemperatureText->SetText(std::to_string(progressTemperatureRandom));
}

bool TemperatureManager::Step(int delta) {
    // At the target the value no longer moves and no sound plays, but the result is still true.
    // Steps of one cannot jump past the target, and nothing clamps to the range, so a start such
    // as -12 can be walked back in.
    if (progressTemperatureRandom != temperatureRandom) {
        progressTemperatureRandom += delta;
        ShowValues();
        Shot(eSoundName::ClickMiniTaskBtn);
    }
    return progressTemperatureRandom == temperatureRandom;
}

void TemperatureManager::TapStep(int delta) {
    PostDoneTut(this);
    if (Step(delta)) Close();
}

void TemperatureManager::OnClickButtonDown() { TapStep(-1); }
void TemperatureManager::OnClickButtonUp() { TapStep(+1); }

void TemperatureManager::ButtonDown1() {
    StartRoutine("Down", Down());
    // check1 turns false once a hold has reached the target. Down waits before its first step, so
    // stopping it here leaves the value unchanged.
    if (!check1) StopRoutine("Down");
}
void TemperatureManager::ButtonUp1() { StopRoutine("Down"); }
void TemperatureManager::ButtonDown2() {
    StartRoutine("Up", Up());
    if (!check2) StopRoutine("Up");
}
void TemperatureManager::ButtonUp2() { StopRoutine("Up"); }

// Each run makes one step and then starts the next under the same name, which lets ButtonUp1 end
// the chain by that name. Releasing before the first 0.2 s have passed gives no step from the
// hold.
Routine TemperatureManager::Down() {
    co_await WaitRealtime(0.2);
    if (Step(-1)) {
        check1 = false;
        Close();
    } else if (check1) {
        StartRoutine("Down", Down());
    }
}

// Works as Down does, with a flag and routine name of its own, so each hold is stopped
// independently.
Routine TemperatureManager::Up() {
    co_await WaitRealtime(0.2);
    if (Step(+1)) {
        check2 = false;
        Close();
    } else if (check2) {
        StartRoutine("Up", Up());
    }
}

}  // namespace Tasks

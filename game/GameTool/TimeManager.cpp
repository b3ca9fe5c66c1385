/*
 * Turns bus events, direct pause calls and slow motion into one engine-wide time scale, where the
 * last caller wins.
 */
#include "GameTool/TimeManager.h"

#include "GameTool/Events/EventDispatcherExtension.h"
#include "engine/time/Time.h"

namespace GameTool {

void TimeManager::Start() {
    RegisterListener(this, EventID::PauseGame, &TimeManager::OnPauseGame);
    RegisterListener(this, EventID::ContinueGame, &TimeManager::OnContinueGame);
}

void TimeManager::OnDestroy() {
    RemoveListener(this, EventID::PauseGame);
    RemoveListener(this, EventID::ContinueGame);
}

void TimeManager::OnPauseGame() { SetTimeScale(0); }
void TimeManager::OnContinueGame() { SetTimeScale(1); }

void TimeManager::SetPause(bool value) {
    // Only this path sets the flag; the two event handlers change the scale without it.
    isPause = value;
    SetTimeScale(value ? 0.f : 1.f);
}

void TimeManager::SetTimeScale(float value) { engine::Time::SetTimeScale(value); }

void TimeManager::Slomotion() { Slomotion(slowdownFactor); }

void TimeManager::Slomotion(float slowdown) {
    SetTimeScale(slowdown);
    // Needs the scale set first: a factor of 0.5 gives 0.5 * 0.02 = 0.01 s.
    engine::Time::SetFixedDeltaTime(engine::Time::TimeScale() * kNormalFixedStep);
}

void TimeManager::DoNormal() { SetTimeScale(1); }

}  // namespace GameTool

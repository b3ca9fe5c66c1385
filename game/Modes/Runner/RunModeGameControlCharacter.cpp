/*
 * Passes jump and slide commands to the runner while the level runs. Keys read in Update go
 * through the same Jump and Slide as other callers, so IsOpen is tested for each command.
 */
#include "Modes/Runner/RunModeGameControlCharacter.h"

#include "Modes/Runner/RunModeGameManager.h"
#include "engine/time/Time.h"
#include "engine/input/Input.h"

namespace Modes {

// All three conditions are needed: no stop flag, the Playing status and a running clock. Without a
// game manager the gate is shut.
bool RunModeGameControlCharacter::IsOpen() {
    if (!RunModeGameManager::IsInstanceValid()) return false;
    auto flow = RunModeGameManager::Instance();
    // A paused clock holds the runner too: keys reach it under the settings popup.
    return !flow->isStopCheck && flow->typeGamePlayStatus == TypeGamePlayStatus::Playing && engine::Time::TimeScale() > 0;
}

void RunModeGameControlCharacter::Jump() {
    if (IsOpen() && playerRunModeControl != nullptr) playerRunModeControl->Jump();
}

void RunModeGameControlCharacter::Slide() {
    if (IsOpen() && playerRunModeControl != nullptr) playerRunModeControl->Slide();
}

void RunModeGameControlCharacter::Update() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::UpArrow) || Input::GetKeyDown(KeyCode::W) || Input::GetKeyDown(KeyCode::Space)) Jump();
    if (Input::GetKeyDown(KeyCode::DownArrow) || Input::GetKeyDown(KeyCode::S)) Slide();
}

}  // namespace Modes

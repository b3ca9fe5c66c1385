/*
 * Sets the controller's loop flag first, then starts the sound, on every activation.
 */
#include "GameTool/Audio/SetAudioEnable.h"

namespace GameTool {

void SetAudioEnable::OnEnable() {
    if (audioControl == nullptr) return;
    audioControl->SetLoop(isLoop);
    audioControl->ShotAudioClip(soundName);
}

}  // namespace GameTool

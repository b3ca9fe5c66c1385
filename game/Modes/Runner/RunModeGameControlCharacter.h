#pragma once
#include "GameTool/SingletonComponent.h"
#include "Modes/Runner/CharacterRunModeBase.h"

namespace Modes {

// The runner's only input gate: the HUD's buttons and, in the window, the keys come here, and a
// command reaches the runner only while the level runs.
class RunModeGameControlCharacter : public GameTool::SingletonComponent<RunModeGameControlCharacter> {
public:
    engine::Ref<CharacterRunModeBase> playerRunModeControl;

    void Jump();
    void Slide();
    void SetCharacter(const engine::Ref<CharacterRunModeBase>& runner) { playerRunModeControl = runner; }
    // A command passes now.
    static bool IsOpen();

protected:
    // The window's keys: up arrow, W or Space jump; down arrow or S slides.
    void Update() override;
};

}  // namespace Modes

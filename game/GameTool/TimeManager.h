#pragma once
#include "engine/core/Behaviour.h"

namespace GameTool {

// The game-wide time scale: PauseGame on the bus stops it (0), ContinueGame starts it again (1).
class TimeManager : public engine::Behaviour {
public:
    bool isPause = false;
    float slowdownFactor = 0.5f;
    float slowdownLength = 1;

    // Time scale 0 when true, else 1.
    void SetPause(bool value);
    void SetTimeScale(float value);
    // Time scale slowdownFactor (or the given factor), the fixed step 0.02 s times that scale.
    void Slomotion();
    void Slomotion(float slowdown);
    // Time scale 1; the fixed step stays as it is.
    void DoNormal();

    static constexpr float kNormalFixedStep = 0.02f;

protected:
    void Start() override;
    // Drops every listener of PauseGame and ContinueGame, the audio objects' ones included.
    void OnDestroy() override;

private:
    void OnPauseGame();
    void OnContinueGame();
};

}  // namespace GameTool

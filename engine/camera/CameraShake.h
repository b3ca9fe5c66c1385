#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

namespace engine {

// A shake recipe: strength per axis in world units, how fast it moves, how long it lasts (0 for
// a constant shake, which runs until stopped) and how much of the strength is left at the end.
struct ShakePreset {
    std::string name;
    Vector2 strength{0.3f, 0.3f};
    float frequency = 18;  // oscillations per second
    float duration = 0.5f;
    float rotation = 0;    // degrees of roll at full strength
    float decay = 1;       // 1: fades to nothing by the end; 0: full strength throughout
};

// Shakes the camera by offsetting its object around wherever the follow puts it. Presets come
// from content/camera_shakes.json, by index or by name.
class CameraShake : public Behaviour {
public:
    static constexpr float kConstantFadeOut = 0.3f;

    // The presets of the content file (loaded once; a malformed file gives a single default preset).
    static const std::vector<ShakePreset>& Presets();
    // Reads content/camera_shakes.json afresh; problems are logged with the file and the field.
    static std::vector<ShakePreset> LoadPresets();

    bool Shake(int presetIndex);
    bool Shake(const std::string& presetName);
    void Shake(const ShakePreset& preset);
    void StopShaking();
    bool ConstantShake(int presetIndex);
    bool ConstantShake(const std::string& presetName);
    // Stops the constant shake over kConstantFadeOut seconds.
    void StopConstantShaking();

    bool IsShaking() const { return timedActive_; }
    bool IsConstantShaking() const { return constantActive_; }
    Vector2 Offset() const { return applied_; }
    float RollOffset() const { return appliedRoll_; }

    // Moves the object by the change of offset since the last step (called by the frame system).
    void Step(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool StartTimed(const ShakePreset* preset);
    bool StartConstant(const ShakePreset* preset);
    const ShakePreset* Find(int index) const;
    const ShakePreset* Find(const std::string& name) const;
    Vector2 Wave(const ShakePreset& p, float t, float seed) const;

    ShakePreset timed_, constant_;
    bool timedActive_ = false, constantActive_ = false;
    float timedTime_ = 0, constantTime_ = 0;
    float fadeLeft_ = -1;  // >= 0 while a constant shake fades out
    Vector2 applied_{};
    float appliedRoll_ = 0;
    int system_ = 0;
};

}  // namespace engine

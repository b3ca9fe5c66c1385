#include "engine/camera/CameraShake.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Resources.h"
#include "engine/json/ContentNode.h"
#include "engine/json/ContentReader.h"
#include "engine/time/Time.h"

namespace engine {

std::vector<ShakePreset> CameraShake::LoadPresets() {
    std::vector<ShakePreset> presets;
    ContentReader reader("camera_shakes.json");
    if (Resources::Exists(reader.File()) && reader.Open()) {
        for (const ContentNode& p : reader.Root().Rows("presets")) {
            if (!p.Valid()) continue;
            size_t problems = reader.ProblemCount();
            ShakePreset s;
            s.name = p.NonEmptyText("name", "a preset name");
            std::vector<ContentNode> strength = p.Items("strength");
            if (strength.size() == 2) {
                s.strength = {strength[0].AsFloat().value_or(s.strength.x), strength[1].AsFloat().value_or(s.strength.y)};
            } else if (p.Member("strength").IsArray()) {
                p.Problem("strength", "expected [x, y]");
            }
            s.frequency = p.FloatOr("frequency", s.frequency);
            s.duration = p.FloatOr("duration", s.duration);
            s.rotation = p.FloatOr("rotation", s.rotation);
            s.decay = p.FloatOr("decay", s.decay);
            if (reader.ProblemCount() == problems) presets.push_back(s);
            else p.Problem("the preset is left out");
        }
    }
    if (presets.empty()) presets.push_back(ShakePreset{"Default"});
    return presets;
}

const std::vector<ShakePreset>& CameraShake::Presets() {
    static const std::vector<ShakePreset> presets = LoadPresets();
    return presets;
}

const ShakePreset* CameraShake::Find(int index) const {
    if (index < 0 || index >= int(Presets().size())) {
        Log::Warning("Camera shake preset " + std::to_string(index) + " does not exist");
        return nullptr;
    }
    return &Presets()[index];
}

const ShakePreset* CameraShake::Find(const std::string& name) const {
    for (auto& p : Presets())
        if (p.name == name) return &p;
    Log::Warning("Camera shake preset " + name + " does not exist");
    return nullptr;
}

bool CameraShake::Shake(int i) { return StartTimed(Find(i)); }
bool CameraShake::Shake(const std::string& n) { return StartTimed(Find(n)); }
void CameraShake::Shake(const ShakePreset& preset) { StartTimed(&preset); }
void CameraShake::StopShaking() { timedActive_ = false; }

bool CameraShake::StartTimed(const ShakePreset* preset) {
    if (!preset) return false;
    timed_ = *preset;
    timedActive_ = true;
    timedTime_ = 0;
    return true;
}

bool CameraShake::ConstantShake(int i) { return StartConstant(Find(i)); }
bool CameraShake::ConstantShake(const std::string& n) { return StartConstant(Find(n)); }

bool CameraShake::StartConstant(const ShakePreset* preset) {
    if (!preset) return false;
    constant_ = *preset;
    constantActive_ = true;
    constantTime_ = 0;
    fadeLeft_ = -1;
    return true;
}

void CameraShake::StopConstantShaking() {
    if (constantActive_ && fadeLeft_ < 0) fadeLeft_ = kConstantFadeOut;
}

Vector2 CameraShake::Wave(const ShakePreset& p, float t, float seed) const {
    // Two detuned sines per axis: irregular but smooth and repeatable.
    float w = 2 * Mathf::PI * p.frequency * t;
    float x = std::sin(w + seed) * 0.7f + std::sin(w * 1.73f + 2.1f * seed) * 0.3f;
    float y = std::cos(w * 1.13f + seed) * 0.7f + std::sin(w * 2.17f + 0.7f * seed) * 0.3f;
    return {x * p.strength.x, y * p.strength.y};
}

void CameraShake::Step(float dt) {
    Vector2 offset{};
    float roll = 0;
    if (timedActive_) {
        timedTime_ += dt;
        if (timedTime_ >= timed_.duration) {
            timedActive_ = false;
        } else {
            float k = 1 - timed_.decay * (timedTime_ / std::max(timed_.duration, 1e-4f));
            offset += Wave(timed_, timedTime_, 0.f) * k;
            roll += std::sin(2 * Mathf::PI * timed_.frequency * timedTime_) * timed_.rotation * k;
        }
    }
    if (constantActive_) {
        constantTime_ += dt;
        float k = 1;
        if (fadeLeft_ >= 0) {
            fadeLeft_ -= dt;
            k = std::max(0.f, fadeLeft_ / kConstantFadeOut);
            if (fadeLeft_ <= 0) constantActive_ = false;
        }
        if (constantActive_) offset += Wave(constant_, constantTime_, 1.3f) * k;
    }
    Transform* t = GetTransform();
    Vector3 p = t->Position();
    t->SetPosition({p.x - applied_.x + offset.x, p.y - applied_.y + offset.y, p.z});
    t->SetLocalRotation(t->LocalRotation() - appliedRoll_ + roll);
    applied_ = offset;
    appliedRoll_ = roll;
}

void CameraShake::OnEnable() {
    system_ = Application::AddSystem(FramePhase::CameraFollow, Ref<Component>(this), [this] { Step(Time::DeltaTime()); }, 10);
}

void CameraShake::OnDisable() {
    Application::RemoveSystem(system_);
    system_ = 0;
}

}  // namespace engine

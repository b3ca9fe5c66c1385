#pragma once

namespace engine {

// One virtual axis ("Horizontal" or "Vertical"): the raw value of its keys and a smoothed value
// that eases toward it, so a tap nudges and a hold glides.
//
// Smoothing, per second of real time: toward a non-zero raw value at `sensitivity` units/s,
// back to 0 at `gravity` units/s once released; with `snap`, pressing the opposite direction
// first drops the value to 0. Defaults: sensitivity 3, gravity 3, snap on, so a held key
// reaches full deflection after 1/3 s and a released one is back at rest 1/3 s later.
class InputAxis {
public:
    static constexpr float kSensitivity = 3.f;
    static constexpr float kGravity = 3.f;

    InputAxis() = default;
    InputAxis(float sensitivity, float gravity, bool snap) : sensitivity_(sensitivity), gravity_(gravity), snap_(snap) {}

    // Takes this frame's raw value (clamped to -1..1) and advances the smoothed value by dt seconds.
    void Update(float raw, float dt);
    void Reset() { raw_ = value_ = 0; }

    float Raw() const { return raw_; }
    float Value() const { return value_; }

private:
    float sensitivity_ = kSensitivity;
    float gravity_ = kGravity;
    bool snap_ = true;
    float raw_ = 0;
    float value_ = 0;
};

}  // namespace engine

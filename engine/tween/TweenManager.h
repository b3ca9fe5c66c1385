#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class GameObject;

// Owns every running tween and advances them once a frame in FramePhase::Tweens (scaled tweens by
// the frame's scaled delta, unscaled ones by the real delta). Engine-internal: game code uses the
// Tweens functions. Application::Reset drops every tween.
//
// Tweens made while the manager is stepping (inside callbacks) join after the step and first move
// on the next frame; kills inside callbacks take effect at once and are swept after the step.
class TweenManager {
public:
    static TweenManager& Get();

    void Add(std::shared_ptr<TweenCore> tween);
    void Update(float scaledDelta, float unscaledDelta);
    void Clear();

    // Top-level tweens and sequences (not those inside a sequence) that match, in start order.
    std::vector<std::shared_ptr<TweenCore>> Find(const std::function<bool(const TweenCore&)>& match) const;
    int ActiveCount() const;

private:
    TweenManager() = default;
    void Sweep();

    std::vector<std::shared_ptr<TweenCore>> active_;
    std::vector<std::shared_ptr<TweenCore>> pending_;
    bool updating_ = false;
};

}  // namespace engine

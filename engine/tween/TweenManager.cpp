#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/time/Time.h"

namespace engine {

TweenManager& TweenManager::Get() {
    static TweenManager manager;
    static const bool hooked = [] {
        Application::AddSystem(FramePhase::Tweens,
                               [] { Get().Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
        Application::AddResetHook([] { Get().Clear(); });
        return true;
    }();
    (void)hooked;
    return manager;
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    if (!tween) return;
    (updating_ ? pending_ : active_).push_back(std::move(tween));
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    if (updating_) return;
    updating_ = true;
    // Nothing is added to active_ during the step, so plain pointers stay valid.
    size_t count = active_.size();
    // Counts what the sweep would drop; a tween killed by a later one's callback is seen next frame.
    size_t ended = 0;
    for (size_t i = 0; i < count; ++i) {
        TweenCore* tween = active_[i].get();
        if (tween->IsKilled() || tween->IsSequenced()) {
            ++ended;
            continue;
        }
        if (tween->IsPaused() || tween->IsComplete()) continue;
        tween->Advance(tween->ignoreTimeScale ? unscaledDelta : scaledDelta);
        ended += tween->IsKilled() || tween->IsSequenced();
    }
    updating_ = false;
    if (ended > 0 || !pending_.empty()) Sweep();
}

void TweenManager::Sweep() {
    std::erase_if(active_, [](const std::shared_ptr<TweenCore>& t) { return t->IsKilled() || t->IsSequenced(); });
    for (auto& t : pending_)
        if (!t->IsKilled() && !t->IsSequenced()) active_.push_back(std::move(t));
    pending_.clear();
}

void TweenManager::Clear() {
    if (updating_) {
        // Inside a step: the loop still walks active_, so only mark; the sweep drops them.
        for (auto& t : active_) t->Kill();
        for (auto& t : pending_) t->Kill();
        return;
    }
    auto dropped = std::move(active_);  // callbacks released here may not reach back into the lists
    active_.clear();
    pending_.clear();
}

std::vector<std::shared_ptr<TweenCore>> TweenManager::Find(
    const std::function<bool(const TweenCore&)>& match) const {
    std::vector<std::shared_ptr<TweenCore>> found;
    for (const auto* list : {&active_, &pending_})
        for (const auto& t : *list)
            if (!t->IsKilled() && !t->IsSequenced() && match(*t)) found.push_back(t);
    return found;
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (const auto* list : {&active_, &pending_})
        for (const auto& t : *list)
            if (!t->IsKilled() && !t->IsSequenced()) ++n;
    return n;
}

}  // namespace engine

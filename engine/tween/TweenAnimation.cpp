/*
 * Makes the tween from the recipe when it is first needed, and again once the handle is no longer
 * active, and passes playback calls on to it.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/GameObject.h"

namespace engine {

void TweenAnimation::SetId(TweenId id) {
    id_ = std::move(id);
    tween_.SetId(id_);
}

Tween& TweenAnimation::Ensure() {
    if (!tween_.IsActive() && recipe_ && GetGameObject()) {
        tween_ = recipe_(*GetGameObject());
        tween_.SetAutoKill(false).SetId(id_);
    }
    return tween_;
}

void TweenAnimation::Start() {
    // Play or Restart may have made the tween before this runs; returning keeps it from being
    // paused below.
    if (tween_.IsActive()) return;
    Ensure();
    if (!autoPlay_) tween_.Pause();
}

void TweenAnimation::Play() { Ensure().Play(); }
void TweenAnimation::Pause() { tween_.Pause(); }
void TweenAnimation::Restart() { Ensure().Restart(); }
void TweenAnimation::Rewind() { Ensure().Rewind().Pause(); }
void TweenAnimation::Complete() { tween_.Complete(); }
void TweenAnimation::Kill() { tween_.Kill(); }

}  // namespace engine

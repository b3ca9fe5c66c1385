#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

namespace engine {

class GameObject;

// A tween that belongs to an object, the way a template sets up a looping attention effect or
// a pop: the template gives a recipe that makes the tween for the object, and game code plays,
// pauses and restarts it, directly or by id (Tweens::RestartById).
//
//   auto anim = badge->AddComponent<TweenAnimation>();
//   anim->SetRecipe([](GameObject& go) {
//       return Tweens::DOScale(go.GetTransform(), 1.2f, 0.3f).SetLoops(-1, LoopType::Yoyo);
//   });
//
// The tween is made when the component starts (playing with auto-play, else paused) or at the
// first Play/Restart, keeps auto-kill off so it can be restarted after it ends, and is killed
// with the component.
class TweenAnimation : public Behaviour {
public:
    using Recipe = std::function<Tween(GameObject&)>;

    void SetRecipe(Recipe recipe) { recipe_ = std::move(recipe); }
    void SetId(TweenId id);
    const TweenId& Id() const { return id_; }
    void SetAutoPlay(bool autoPlay) { autoPlay_ = autoPlay; }
    bool AutoPlay() const { return autoPlay_; }

    void Play();
    void Pause();
    // From the start values, playing.
    void Restart();
    // To the start values, paused.
    void Rewind();
    void Complete();
    void Kill();
    bool IsPlaying() const { return tween_.IsPlaying(); }
    const Tween& GetTween() const { return tween_; }

protected:
    void Start() override;
    void OnDestroy() override { Kill(); }

private:
    // The live tween, made from the recipe when there is none.
    Tween& Ensure();

    Recipe recipe_;
    TweenId id_;
    bool autoPlay_ = true;
    Tween tween_;
};

}  // namespace engine

#pragma once
#include <functional>

#include "engine/tween/TweenOptions.h"

namespace engine {

// A timeline of tweens, intervals and callbacks, itself a tween (delay, loops, ease over the
// whole timeline, callbacks, id, target). Build it in the frame you make it:
//
//   Sequence s = Sequence::Create().SetDelay(0.5f);
//   s.Append(Tweens::DOScale(icon, 1.2f, 0.5f)).Append(Tweens::DOScale(icon, 1.f, 0.2f))
//    .AppendCallback([] { ... });
//
// A tween added to a sequence belongs to it: it no longer runs alone, its endless loops play
// once, speed-based mode is ignored, and the sequence's clock (scaled or not) drives it. Children read their start values when the playhead
// first reaches them. Callbacks fire in timeline order whenever the playhead passes them
// (also backwards in yoyo loops); Incremental loops play as Restart.
class Sequence : public TweenOptions<Sequence> {
public:
    using TweenOptions<Sequence>::TweenOptions;

    static Sequence Create();

    // After everything added so far.
    Sequence& Append(const TweenHandle& tween);
    // At the same time as the last tween, callback or interval added.
    Sequence& Join(const TweenHandle& tween);
    // At `at` seconds from the sequence's start (after its delay).
    Sequence& Insert(float at, const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);
    // A callback at time 0.
    Sequence& PrependCallback(std::function<void()> callback) { return InsertCallback(0, std::move(callback)); }
};

}  // namespace engine

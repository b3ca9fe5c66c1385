#pragma once
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// A timeline of tweens and callbacks placed at start times (engine-internal; see Sequence).
// Children are started when the playhead first reaches them, so a later tween of the same
// property starts from where the earlier one ended.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    // Places a fresh tween at `at` seconds; false (with a warning) when it cannot be sequenced.
    bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
    void InsertCallback(double at, Callback callback);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    double End() const { return duration; }
    double LastStart() const { return lastStart_; }

protected:
    bool CaptureValues() override;
    void Render(float fraction, int incrementalLoops, bool callbacks) override;
    void OnLoopRestart() override;
    void RewindValues() override { OnLoopRestart(); }

private:
    struct Item {
        double start;
        std::shared_ptr<TweenCore> tween;  // or else
        Callback callback;
    };
    bool CanChange() const;
    // Moves the playhead in steps from one start or end of an item to the next, so that
    // callbacks and child tweens keep their timeline order however long the step.
    void Forward(double position, bool callbacks, uint64_t serial);
    void Backward(double position, bool callbacks, uint64_t serial);
    void ForwardTo(double position, bool callbacks, uint64_t serial);
    void BackwardTo(double position, bool callbacks, uint64_t serial);
    static bool MoveChild(TweenCore& child, double local, bool callbacks);

    std::vector<Item> items_;
    std::vector<double> boundaries_;  // sorted starts and ends of the items
    double lastStart_ = 0;
    double playhead_ = -1;  // below 0 until the first render of a loop, so callbacks at 0 fire
};

}  // namespace engine

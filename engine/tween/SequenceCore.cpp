/*
 * Plays child tweens and callbacks along one timeline measured in seconds. The editing calls place
 * items and grow duration while the sequence is still unlocked; CaptureValues then sorts the items
 * and lists their starts and ends in boundaries_. Render turns the loop fraction into seconds and
 * walks playhead_ there boundary by boundary, moving children through Goto. A callback can rewind
 * or kill the sequence during a walk, so the walk checks the serial after each item and stops
 * without storing its own playhead.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

bool SequenceCore::CanChange() const {
    if (!Locked() && !IsKilled()) return true;
    Log::Warning("A sequence cannot change once it has started or been nested");
    return false;
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    if (!CanChange()) return false;
    if (!tween || tween->IsKilled() || tween.get() == this) {
        Log::Warning("Sequence: only a live tween can be added");
        return false;
    }
    if (tween->IsStarted() || tween->IsSequenced()) {
        Log::Warning("Sequence: a tween that has started or already belongs to a sequence cannot be added");
        return false;
    }
    // An endless tween has an infinite FullDuration, which would make the sequence's own duration
    // infinite too.
    if (tween->loops < 0) {
        Log::Warning("Sequence: an endless tween plays one loop inside a sequence");
        tween->loops = 1;
    }
    if (tween->speedBased) {
        Log::Warning("Sequence: speed-based mode is ignored inside a sequence; the speed is used as the duration");
        tween->speedBased = false;
    }
    tween->MarkSequenced();
    at = std::max(0.0, at);
    items_.push_back({at, tween, nullptr});
    lastStart_ = at;
    // The length grows only as far as the new item needs: a 3 second tween placed at 1 turns a
    // length of 2 into 4, but leaves a length of 6 alone.
    duration = float(std::max(double(duration), at + tween->FullDuration()));
    return true;
}

void SequenceCore::InsertCallback(double at, Callback callback) {
    if (!CanChange()) return;
    at = std::max(0.0, at);
    items_.push_back({at, nullptr, std::move(callback)});
    lastStart_ = at;
    duration = float(std::max(double(duration), at));
}

void SequenceCore::AppendInterval(double seconds) {
    if (!CanChange()) return;
    lastStart_ = duration;
    duration = float(duration + std::max(0.0, seconds));
}

void SequenceCore::PrependInterval(double seconds) {
    if (!CanChange()) return;
    seconds = std::max(0.0, seconds);
    for (auto& item : items_) item.start += seconds;
    lastStart_ += seconds;
    duration = float(duration + seconds);
}

bool SequenceCore::CaptureValues() {
    // Stable, so items with the same start keep the order in which they were added, which is also
    // the order ForwardTo runs them in.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
    boundaries_.clear();
    for (const auto& item : items_) {
        boundaries_.push_back(item.start);
        if (item.tween) boundaries_.push_back(item.start + item.tween->FullDuration());
    }
    std::sort(boundaries_.begin(), boundaries_.end());
    boundaries_.erase(std::unique(boundaries_.begin(), boundaries_.end()), boundaries_.end());
    SetSpeedDistance(-1);
    return true;
}

void SequenceCore::Render(float fraction, int, bool callbacks) {
    double position = double(fraction) * duration;
    uint64_t serial = Serial();
    // A Yoyo loop running back gives falling fractions and so takes the Backward branch. After a
    // loop restart playhead_ is -1, so position 0 counts as forward.
    if (position >= playhead_)
        Forward(position, callbacks, serial);
    else
        Backward(position, callbacks, serial);
}

void SequenceCore::Forward(double position, bool callbacks, uint64_t serial) {
    // Looks strictly past the playhead, as the boundary it stands on is done. With boundaries 0, 1
    // and 3, a move from 0.5 to 2 stops at 1 and then at 2.
    auto next = std::upper_bound(boundaries_.begin(), boundaries_.end(), playhead_);
    for (; next != boundaries_.end() && *next < position; ++next) {
        ForwardTo(*next, callbacks, serial);
        if (SerialChanged(serial) || IsKilled()) return;
    }
    ForwardTo(position, callbacks, serial);
}

void SequenceCore::Backward(double position, bool callbacks, uint64_t serial) {
    auto next = std::lower_bound(boundaries_.begin(), boundaries_.end(), playhead_);
    while (next != boundaries_.begin() && *(next - 1) > position) {
        --next;
        BackwardTo(*next, callbacks, serial);
        if (SerialChanged(serial) || IsKilled()) return;
    }
    BackwardTo(position, callbacks, serial);
}

bool SequenceCore::MoveChild(TweenCore& child, double local, bool callbacks) {
    if (child.IsKilled()) return false;
    double target = std::clamp(local, 0.0, child.FullDuration());
    // A child that has not started goes on to Goto even for time 0, since that call is what starts
    // it.
    if (child.IsStarted() && target == child.Time()) return false;
    child.Goto(target, callbacks);
    return true;
}

void SequenceCore::ForwardTo(double position, bool callbacks, uint64_t serial) {
    for (size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (item.tween) {
            if (position >= item.start) MoveChild(*item.tween, position - item.start, callbacks);
        } else if (callbacks && playhead_ < item.start && item.start <= position) {
            // The old playhead is excluded and the new position included, so a callback at 2 fires
            // on the step from 1.5 to 2 and not again from 2 to 2.5.
            Invoke(item.callback);
        }
        if (SerialChanged(serial) || IsKilled()) return;
    }
    playhead_ = position;
}

void SequenceCore::BackwardTo(double position, bool callbacks, uint64_t serial) {
    for (size_t i = items_.size(); i-- > 0;) {
        Item& item = items_[i];
        if (item.tween) {
            // Children that have not started are left alone, so moving back reads no start values.
            if (item.tween->IsStarted()) MoveChild(*item.tween, position - item.start, callbacks);
        } else if (callbacks && position <= item.start && item.start < playhead_) {
            Invoke(item.callback);
        }
        if (SerialChanged(serial) || IsKilled()) return;
    }
    playhead_ = position;
}

void SequenceCore::OnLoopRestart() {
    // Undone from last to first, so a property shared by several children ends at the start value
    // of the earliest one.
    for (size_t i = items_.size(); i-- > 0;)
        if (items_[i].tween) items_[i].tween->Rewind();
    playhead_ = -1;
}

}  // namespace engine

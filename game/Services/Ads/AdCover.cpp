/*
 * Tells the game's time-scale writes from its own by comparing the write counter with the value
 * noted after its last write. A difference means the game has set a scale, which is saved to be
 * handed back by the last End.
 */
#include "Services/Ads/AdCover.h"

#include "engine/time/Time.h"

namespace Tollvar {

using engine::Time;

void AdCover::TakeForeignWrite() {
    if (Time::TimeScaleWrites() != ownWrite_) resumeScale_ = Time::TimeScale();
}

void AdCover::Begin(Source source) {
    if (sources_ == 0) resumeScale_ = Time::TimeScale();
    else TakeForeignWrite();
    sources_ |= source;
    Time::SetTimeScale(0);
    ownWrite_ = Time::TimeScaleWrites();
}

void AdCover::Keep() {
    if (sources_ == 0 || Time::TimeScaleWrites() == ownWrite_) return;
    TakeForeignWrite();
    Time::SetTimeScale(0);
    ownWrite_ = Time::TimeScaleWrites();
}

void AdCover::End(Source source) {
    if ((sources_ & source) == 0) return;
    // Catches a scale set since the last Keep, before the writes below replace it.
    TakeForeignWrite();
    sources_ &= ~unsigned(source);
    if (sources_ != 0) {
        Time::SetTimeScale(0);
        ownWrite_ = Time::TimeScaleWrites();
        return;
    }
    Time::SetTimeScale(resumeScale_);
}

}  // namespace Tollvar

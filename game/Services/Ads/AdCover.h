#pragma once

namespace Tollvar {

// Holds the game's clock still while a full-screen ad covers the game, and gives it back as the
// game would have had it without the ad. An ad is on real time (its countdown, the loading
// overlay and the rewarded answer all wait in real time), so nothing of the ad stops with it.
//
// Whatever the game sets the time scale to while the ad covers it (a pause by the settings popup
// or the no-internet popup, a resume, a slow motion) is remembered and held back, and becomes the
// time scale when the last covering ad leaves; an ad never resumes a game that was paused before
// or during it. Several ads may overlap (an app-open ad over an interstitial): the clock comes
// back when the last one leaves. Main thread only.
class AdCover {
public:
    enum Source : unsigned { AppOpen = 1, Interstitial = 2, Rewarded = 4 };

    // An ad of that kind covers the game (a second Begin of the same kind changes nothing).
    void Begin(Source source);
    // That kind of ad has left (nothing when it did not cover).
    void End(Source source);
    // Once a frame, after the game's own updates: a time scale set meanwhile is kept for later and
    // the clock is held at 0 again.
    void Keep();

    bool Covering() const { return sources_ != 0; }
    // The time scale the game gets back when the cover ends.
    float ResumeScale() const { return resumeScale_; }

private:
    void TakeForeignWrite();

    unsigned sources_ = 0;
    float resumeScale_ = 1;
    unsigned long ownWrite_ = 0;
};

}  // namespace Tollvar

#pragma once

namespace Modes {

// The strip maths of one challenge reel. The strip holds the n pictures of the playable modes,
// then a copy of picture 0 (position n) and a copy of picture 1 above it, each `step` tall. The
// strip's y at position k shows picture k in the reel's window; a spin runs from position 0 to
// position n and jumps back to 0, which looks the same, so the loop is seamless.
struct ReelStrip {
    float step = 0;    // one picture's height
    int pictures = 0;  // n

    // The strip's height: n pictures and the two copies.
    float Height() const { return step * float(pictures + 2); }
    // The strip's y showing picture k (k = 0 .. n; n is the copy of picture 0).
    float PositionY(int k) const { return Height() / 2 - step * float(k); }
    // Where a picture sits on the strip (k = 0 .. n + 1), the strip's y at position k undone.
    float PictureY(int k) const { return -PositionY(k); }
    // Where a reel drawn on picture k comes to rest: picture 0 is reached at the end of a pass,
    // on its copy, so the reel settles going on in its spinning direction instead of running back.
    float SettleY(int k) const { return PositionY(k == 0 ? pictures : k); }
    // The strip's y at the end of a pass (the copy of picture 0).
    float EndY() const { return PositionY(pictures); }
};

}  // namespace Modes

#pragma once
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

// Offset keys for shakes and punches, evaluated one after another over equal slices of time.
// Shakes draw their directions from the shared engine::Random, so a seeded run repeats them.
// The last key is always zero, so the property ends where it started.
class Vibration {
public:
    // `vibrato` keys per second, each pointing roughly away from the last: the direction turns by
    // 180 degrees plus a random angle of up to `randomness` degrees (0..180) in the xy plane;
    // z alternates in sign. With fade-out the keys shrink steadily toward the end.
    static std::vector<Vector3> Shake(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut);
    // A kick to `punch` that swings back and forth, shrinking; `elasticity` (0..1) is how far
    // each swing goes past the start compared with the swing before.
    static std::vector<Vector3> Punch(Vector3 punch, float duration, int vibrato, float elasticity);
    // The offset at a time fraction in [0, 1], moving straight from one key to the next (from zero).
    static Vector3 OffsetAt(const std::vector<Vector3>& keys, float fraction);

private:
    static int KeyCount(float duration, int vibrato);
};

}  // namespace engine

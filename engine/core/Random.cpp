/*
 * Wraps one process-wide Mersenne Twister, so every draw advances the sequence that all callers
 * share.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {
struct RandomState {
    // Must match the generator's initial seed, or CurrentSeed would misreport an unseeded run.
    uint32_t seed = 12345;
    std::mt19937 gen{12345};
};
RandomState& State() {
    static RandomState s;
    return s;
}
}  // namespace

void Random::Seed(uint32_t seed) {
    State().seed = seed;
    State().gen.seed(seed);
}
uint32_t Random::CurrentSeed() { return State().seed; }
std::mt19937& Random::Generator() { return State().gen; }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range draws nothing, so the sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int64_t> d(minInclusive, int64_t(maxExclusive) - 1);
    return int(d(State().gen));
}

float Random::Value() {
    // 24 random bits mapped onto [0, 1] with both ends reachable.
    uint32_t bits = State().gen() >> 8;
    // Dividing by 16777215, the largest 24-bit value, makes exactly 1 reachable.
    return float(double(bits) / double((1u << 24) - 1));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace engine

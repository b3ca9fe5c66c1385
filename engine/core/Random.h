#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The one shared random generator. Seeded from the command line (--seed) or by tests.
class Random {
public:
    static void Seed(uint32_t seed);
    static uint32_t CurrentSeed();
    // Integer in [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [min, max], both ends included.
    static float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1], both ends included.
    static float Value();
    static std::mt19937& Generator();
};

}  // namespace engine

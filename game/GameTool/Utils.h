#pragma once
#include <iterator>
#include <ranges>

#include "engine/core/Random.h"

namespace GameTool {

class Utils {
public:
    // An element at a uniformly drawn position of the collection (enumeration order), from the
    // shared generator; the element type's default for an empty collection.
    template <std::ranges::forward_range C>
    static std::ranges::range_value_t<C> GetRandom(const C& collection) {
        auto count = std::ranges::distance(collection);
        if (count <= 0) return {};
        int n = engine::Random::Range(0, static_cast<int>(count));
        return *std::next(std::ranges::begin(collection), n);
    }
    // The same; no collection at all gives the default too.
    template <std::ranges::forward_range C>
    static std::ranges::range_value_t<C> GetRandom(const C* collection) {
        if (!collection) return {};
        return GetRandom(*collection);
    }
};

}  // namespace GameTool

#pragma once
#include <tuple>

#include "engine/json/JsonCodec.h"

namespace GameTool {

// How many rewards of one personal card were opened.
struct PersonalCardOpenedRewardCountData {
    int id = 0;
    int count = 0;

    bool operator==(const PersonalCardOpenedRewardCountData&) const = default;

    static constexpr auto JsonFields() {
        using R = PersonalCardOpenedRewardCountData;
        return std::make_tuple(engine::Field("id", &R::id), engine::Field("count", &R::count));
    }
};

}  // namespace GameTool

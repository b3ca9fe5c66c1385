#pragma once
#include <tuple>

#include "engine/json/JsonCodec.h"

namespace GameTool {

// The level a skill of the skill table has reached.
struct SkillData {
    int id = 0;
    int level = 0;

    bool operator==(const SkillData&) const = default;

    static constexpr auto JsonFields() {
        return std::make_tuple(engine::Field("id", &SkillData::id), engine::Field("level", &SkillData::level));
    }
};

}  // namespace GameTool

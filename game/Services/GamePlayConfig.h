#pragma once
#include <tuple>

#include "engine/json/JsonCodec.h"

namespace Tollvar::FirebaseService {

// Remote record "GamePlayConfig": reserved for night tuning; no values yet.
struct GamePlayConfig {
    static constexpr const char* kKey = "GamePlayConfig";

    bool operator==(const GamePlayConfig&) const = default;

    static constexpr auto JsonFields() { return std::make_tuple(); }
};

}  // namespace Tollvar::FirebaseService

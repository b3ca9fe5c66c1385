#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/JsonCodec.h"

namespace Tollvar::FirebaseService {

// Remote record "DataConfig": bot names (separated by ";") and the order of the mode cards.
struct DataConfig {
    static constexpr const char* kKey = "DataConfig";

    std::string ListNamePlayer;
    std::vector<int> OderOfMode;

    bool operator==(const DataConfig&) const = default;

    static constexpr auto JsonFields() {
        using R = DataConfig;
        using engine::Field;
        return std::make_tuple(Field("ListNamePlayer", &R::ListNamePlayer), Field("OderOfMode", &R::OderOfMode));
    }
};

}  // namespace Tollvar::FirebaseService

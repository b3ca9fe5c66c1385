#pragma once
#include <tuple>

#include "engine/json/JsonCodec.h"

namespace GameTool {

// One stored key/value pair of a SerializedDict.
template <class TKey, class TValue>
struct _SerialKVPair {
    TKey key{};
    TValue value{};

    // Clears the key to its type's default; the value stays.
    _SerialKVPair& Reset() {
        key = TKey{};
        return *this;
    }

    bool operator==(const _SerialKVPair&) const = default;

    static constexpr auto JsonFields() {
        return std::make_tuple(engine::Field("key", &_SerialKVPair::key), engine::Field("value", &_SerialKVPair::value));
    }
};

}  // namespace GameTool

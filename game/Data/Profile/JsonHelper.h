#pragma once
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/JsonCodec.h"

namespace GameTool {

// JSON arrays and lists at the top level, through one-member wrapper objects. Malformed text is
// logged and gives an empty list.
class JsonHelper {
public:
    template <class T>
    struct Wrapper {
        std::vector<T> Items;
        static constexpr auto JsonFields() { return std::make_tuple(engine::Field("Items", &Wrapper::Items)); }
    };
    template <class T>
    struct WrapperArray {
        std::vector<T> array;
        static constexpr auto JsonFields() { return std::make_tuple(engine::Field("array", &WrapperArray::array)); }
    };
    template <class T>
    struct WrappeList {
        std::vector<T> list;
        static constexpr auto JsonFields() { return std::make_tuple(engine::Field("list", &WrappeList::list)); }
    };

    // {"Items":[...]} -> the items.
    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        return ParseOr<Wrapper<T>>(json).Items;
    }
    // The items -> {"Items":[...]}, compact or indented.
    template <class T>
    static std::string ToJson(const std::vector<T>& items, bool prettyPrint = false) {
        return engine::JsonCodec::Dump(engine::JsonCodec::Write(Wrapper<T>{items}), prettyPrint ? 4 : -1);
    }
    // A bare JSON array -> its elements.
    template <class T>
    static std::vector<T> getJsonArray(std::string_view json) {
        return ParseOr<WrapperArray<T>>("{ \"array\": " + std::string(json) + "}").array;
    }
    template <class T>
    static std::vector<T> getJsonList(std::string_view json) {
        return ParseOr<WrappeList<T>>("{ \"list\": " + std::string(json) + "}").list;
    }

private:
    template <class W>
    static W ParseOr(std::string_view json) {
        try {
            return engine::JsonCodec::Parse<W>(json);
        } catch (const engine::JsonCodec::Error& e) {
            engine::Log::Error(std::string("JsonHelper: ") + e.what());
            return W{};
        }
    }
};

}  // namespace GameTool

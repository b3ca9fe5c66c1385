#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/BoundedJson.h"

namespace engine {

// One member of a plain record as the JSON serializer sees it.
template <class C, class M>
struct JsonField {
    const char* name;
    M C::*member;
};

template <class C, class M>
constexpr JsonField<C, M> Field(const char* name, M C::*member) {
    return {name, member};
}

// The JSON serializer for plain records. A record lists its members, in declared order:
//
//   struct SkillData {
//       int id = 0; int level = 0;
//       static constexpr auto JsonFields() {
//           return std::make_tuple(engine::Field("id", &SkillData::id), engine::Field("level", &SkillData::level));
//       }
//   };
//
// Writing gives an object with the members in that order. Reading is strict about types (a
// text where a number belongs is an error naming the member's path) and leaves members that the
// JSON lacks as they were, so reading into a fresh record gives them their constructor values.
// Unknown members are ignored. bool, whole numbers, enumerations (as their numbers), float,
// double, std::string, std::vector, std::shared_ptr (written as what it points to, null as null;
// read into a new object) and records nest freely. A record may define
// `void OnBeforeSerialize() const` and `void OnAfterDeserialize()`, called around the member walk.
class JsonCodec {
public:
    using Json = nlohmann::ordered_json;

    // A value that does not fit its type; `what()` starts with the member path ("a.b[2]").
    class Error : public std::runtime_error {
    public:
        Error(std::string path, std::string problem)
            : std::runtime_error(path.empty() ? problem : path + ": " + problem),
              path_(std::move(path)),
              problem_(std::move(problem)) {}
        const std::string& Path() const { return path_; }
        const std::string& Problem() const { return problem_; }
        Error Within(const std::string& outer) const {
            std::string joined = path_.empty() ? outer : (path_.front() == '[' ? outer + path_ : outer + "." + path_);
            return Error(joined, problem_);
        }

    private:
        std::string path_;
        std::string problem_;
    };

    template <class T>
    static Json Write(const T& value);
    template <class T>
    static void Read(const Json& json, T& out);
    // Parses the text and reads it into a fresh T. Throws Error for malformed text too.
    template <class T>
    static T Parse(std::string_view text);

    // The double to store for a float: the shortest decimal that reads back as the same float,
    // so 0.7f is written as 0.7 rather than 0.699999988079071.
    static double FloatToJson(float value);
    // Compact text; invalid UTF-8 in texts is replaced rather than thrown.
    static std::string Dump(const Json& json, int indent = -1);

    template <class T>
    static constexpr bool IsRecord = requires { T::JsonFields(); };

private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};
    template <class T>
    struct IsShared : std::false_type {};
    template <class T>
    struct IsShared<std::shared_ptr<T>> : std::true_type {};

    template <class T>
    static void ReadWhole(const Json& json, T& out);
};

template <class T>
JsonCodec::Json JsonCodec::Write(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        return Json(FloatToJson(value));
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& item : value) array.push_back(Write(item));
        return array;
    } else if constexpr (IsShared<T>::value) {
        return value ? Write(*value) : Json(nullptr);
    } else {
        static_assert(IsRecord<T>, "JsonCodec: the type is neither a basic type, a vector nor a record");
        if constexpr (requires { value.OnBeforeSerialize(); }) value.OnBeforeSerialize();
        Json object = Json::object();
        std::apply([&](const auto&... field) { ((object[field.name] = Write(value.*(field.member))), ...); },
                   T::JsonFields());
        return object;
    }
}

template <class T>
void JsonCodec::ReadWhole(const Json& json, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) throw Error("", "expected true or false");
        out = json.get<bool>();
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        using N = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
        if (!json.is_number_integer()) throw Error("", "expected a whole number");
        constexpr auto lowest = std::numeric_limits<N>::min();
        constexpr auto highest = static_cast<uint64_t>(std::numeric_limits<N>::max());
        if (json.is_number_unsigned()) {
            auto u = json.get<uint64_t>();
            if (u > highest) throw Error("", "number out of range");
            out = static_cast<T>(static_cast<N>(u));
        } else {
            auto s = json.get<int64_t>();
            if (s < static_cast<int64_t>(lowest) || (s > 0 && static_cast<uint64_t>(s) > highest))
                throw Error("", "number out of range");
            out = static_cast<T>(static_cast<N>(s));
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) throw Error("", "expected a number");
        double d = json.get<double>();
        if constexpr (std::is_same_v<T, float>) {
            // Beyond half a step above the largest float the value would round to infinity.
            const double limit = static_cast<double>(std::numeric_limits<float>::max()) + std::ldexp(1.0, 103);
            if (std::fabs(d) >= limit) throw Error("", "number out of range");
        }
        out = static_cast<T>(d);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) throw Error("", "expected a text");
        out = json.get<std::string>();
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) throw Error("", "expected an array");
        T list;
        list.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            typename T::value_type item{};
            try {
                ReadWhole(json[i], item);
            } catch (const Error& e) {
                throw e.Within("[" + std::to_string(i) + "]");
            }
            list.push_back(std::move(item));
        }
        out = std::move(list);
    } else if constexpr (IsShared<T>::value) {
        auto fresh = std::make_shared<typename T::element_type>();
        ReadWhole(json, *fresh);
        out = std::move(fresh);
    } else {
        static_assert(IsRecord<T>, "JsonCodec: the type is neither a basic type, a vector nor a record");
        if (!json.is_object()) throw Error("", "expected an object");
        auto readField = [&](const auto& field) {
            auto it = json.find(field.name);
            if (it == json.end()) return;
            try {
                ReadWhole(*it, out.*(field.member));
            } catch (const Error& e) {
                throw e.Within(field.name);
            }
        };
        std::apply([&](const auto&... field) { (readField(field), ...); }, T::JsonFields());
        if constexpr (requires { out.OnAfterDeserialize(); }) out.OnAfterDeserialize();
    }
}

template <class T>
void JsonCodec::Read(const Json& json, T& out) {
    ReadWhole(json, out);
}

template <class T>
T JsonCodec::Parse(std::string_view text) {
    Json json;
    try {
        json = BoundedJson::Parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw Error("", std::string("malformed JSON: ") + e.what());
    }
    T value{};
    Read(json, value);
    return value;
}

}  // namespace engine

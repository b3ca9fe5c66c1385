#pragma once
#include <string>
#include <variant>

namespace engine {

// The id of a tween for kill, complete, pause and restart by id: none, a number or a text.
// A number and a text never match each other (7 is not "7").
class TweenId {
public:
    TweenId() = default;
    TweenId(int id) : value_(id) {}
    TweenId(const char* id) : value_(std::string(id ? id : "")) {}
    TweenId(std::string id) : value_(std::move(id)) {}

    bool IsSet() const { return !std::holds_alternative<std::monostate>(value_); }
    std::string ToString() const;
    bool operator==(const TweenId&) const = default;

private:
    std::variant<std::monostate, int, std::string> value_;
};

inline std::string TweenId::ToString() const {
    if (auto* i = std::get_if<int>(&value_)) return std::to_string(*i);
    if (auto* s = std::get_if<std::string>(&value_)) return *s;
    return "";
}

}  // namespace engine

#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Sprite;

// A sprite held by its name in the sprite table, looked up on first use and again whenever the
// table is replaced.
class NamedSprite {
public:
    const std::string& Name() const { return name_; }
    bool Empty() const { return name_.empty(); }
    void Set(const std::string& name);
    // Null for an empty name; the placeholder for a name the table lacks (logged once).
    std::shared_ptr<const Sprite> Get() const;

private:
    std::string name_;
    mutable std::shared_ptr<const Sprite> sprite_;
    mutable uint64_t generation_ = 0;
};

}  // namespace engine

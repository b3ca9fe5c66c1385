#pragma once
#include <map>
#include <string>

#include "engine/core/Color.h"

namespace engine {

// What a slot shows: a sprite of content/sprites.json (usually a drawn shape) centred at (x, y)
// in its bone's space, of that size, turned and tinted.
struct RigAttachment {
    std::string sprite;
    float x = 0, y = 0, rotation = 0, width = 0, height = 0;
    Color color = Color::White();
};

// A named set of attachments by slot index ("default", "Char/B12", "Bird/I3"). Adding another skin
// copies its attachments over this one's: the later skin wins where both fill a slot.
class Skin {
public:
    explicit Skin(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    void SetAttachment(int slot, RigAttachment attachment) { attachments_[slot] = std::move(attachment); }
    void AddSkin(const Skin& other);
    const RigAttachment* Find(int slot) const;
    const std::map<int, RigAttachment>& Attachments() const { return attachments_; }

private:
    std::string name_;
    std::map<int, RigAttachment> attachments_;
};

}  // namespace engine

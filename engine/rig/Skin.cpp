/*
 * Merges and looks up attachments by slot; slots the other skin lacks keep what they have.
 */
#include "engine/rig/Skin.h"

namespace engine {

void Skin::AddSkin(const Skin& other) {
    for (const auto& [slot, attachment] : other.attachments_) attachments_[slot] = attachment;
}

const RigAttachment* Skin::Find(int slot) const {
    auto it = attachments_.find(slot);
    return it == attachments_.end() ? nullptr : &it->second;
}

}  // namespace engine

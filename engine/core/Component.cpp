/*
 * Answers for a component's name, tag and transform by forwarding to its game object, with fixed
 * fallbacks while it has none. Changes of the enabled flag go through Lifecycle.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"

namespace engine {
namespace {
// Name and Tag return references, so their fallbacks need storage that outlives the call.
const std::string kEmpty;
const std::string kUntagged = "Untagged";
}  // namespace

const std::string& Component::Name() const { return gameObject_ ? gameObject_->Name() : kEmpty; }
void Component::SetName(std::string name) {
    // Without an object the new name is dropped.
    if (gameObject_) gameObject_->SetName(std::move(name));
}

Transform* Component::GetTransform() const { return gameObject_ ? gameObject_->GetTransform() : nullptr; }

void Component::SetEnabled(bool enabled) { Lifecycle::SetEnabled(this, enabled); }

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !pendingDestroy_ && gameObject_ && gameObject_->ActiveInHierarchy() &&
           !gameObject_->IsPendingDestroy();
}

const std::string& Component::Tag() const { return gameObject_ ? gameObject_->Tag() : kUntagged; }
bool Component::CompareTag(const std::string& tag) const { return Tag() == tag; }

}  // namespace engine

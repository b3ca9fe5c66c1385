#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

class GameObject;

// Controls a whole subtree of the UI: its alpha multiplies the alpha of everything drawn under
// it (nested groups multiply), interactable off makes every widget under it non-interactable,
// and blocksRaycasts off lets touches pass through its graphics to whatever lies beneath.
// A disabled group has no effect. Animatable as "CanvasGroup.alpha".
class CanvasGroup : public Behaviour {
public:
    CanvasGroup();

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);  // clamped to 0..1
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    // Ignores the groups above it (their alpha, interactable and raycast settings).
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // Whether widgets on `object` may be used: every enabled group at and above it is
    // interactable (up to a group that ignores its parents).
    static bool AllowsInteraction(const GameObject* object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine

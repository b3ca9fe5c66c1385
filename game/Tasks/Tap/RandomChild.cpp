/*
 * Rearranges an object's children in one pass of pairwise position swaps, so the same set of
 * places stays occupied and the child order is unchanged.
 */
#include "Tasks/Tap/RandomChild.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace Tasks {

void RandomChild::Awake() {
    engine::Transform* t = GetTransform();
    const int count = t->ChildCount();
    for (int i = 0; i < count; ++i) {
        int j = engine::Random::Range(0, count);
        engine::Transform *a = t->GetChild(i), *b = t->GetChild(j);
        engine::Vector3 pa = a->Position();
        a->SetPosition(b->Position());
        b->SetPosition(pa);
    }
}

}  // namespace Tasks

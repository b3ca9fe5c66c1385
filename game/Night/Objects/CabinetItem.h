#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Night {

// A cabinet (tag "Cabinet") a crew figure can hide in.
class CabinetItem : public engine::Behaviour {
public:
    bool occupied = false;      // someone hides inside
    bool stateCabinet = false;  // the same, under the name the figures read
    engine::Ref<engine::Collider2D> mybox;  // the trigger, enabled while the cabinet is free
    engine::Ref<engine::GameObject> openCabinet, closeCabinet;  // the free and taken looks

    virtual void OpenCabinet() { Init(true); }
    virtual void CloseCabinet() { Init(false); }
    // true frees the cabinet (open look, trigger on), false takes it (closed look with a lock).
    void Init(bool state);

    static engine::Ref<CabinetItem> Create(engine::Transform* parent, engine::Vector2 at);
};

}  // namespace Night

#pragma once
#include "Night/Objects/Pickups/ItemIngameCollectBase.h"

namespace Night {

// A diamond (value 1). The night credits nothing for it; only the runner counts diamonds.
class DiamondIngameController : public ItemIngameCollectBase {
public:
    const char* Kind() const override { return "diamond"; }
    void SetupStart() override { SetValue(1); }
    static engine::Ref<DiamondIngameController> Create(engine::Transform* parent, engine::Vector2 at);

protected:
    void CollectPrivate() override {}
};

}  // namespace Night

#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "GameTool/Pooling/ePrefabPool.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace GameTool {

// A pooled object. It returns itself to the pool whenever its object is deactivated.
class BasePooling : public engine::Behaviour {
public:
    ePrefabPool poolName = ePrefabPool::None;
    std::string poolNameString;
    int index = 0;
    engine::Ref<engine::Transform> parrentTrans;

    // Called on every hand-out, with an empty argument list.
    virtual void Init(const std::vector<std::any>& args) {}
    // Deactivates this object if it still exists.
    virtual void Disable();
    // Deactivates after that many seconds of scaled time (stops with the object).
    virtual void Disable(float time);

    // The key's name is what counts: a poolName that disagrees with it is set from the name.
    void CheckEnum();
    void SetParrentTrans(engine::Transform* parent);
    void ResetToParrent();

protected:
    void OnDisable() override;

private:
    engine::Routine DisableAfter(float time);

    // The pool's bookkeeping of this instance: its template's own rotation, and the pool and the
    // keys whose instance lists hold it (pool 0: none).
    float templateRotation_ = 0;
    uint64_t listedBy_ = 0;
    std::vector<ePrefabPool> listedAs_;
    friend class PoolingManager;
};

}  // namespace GameTool

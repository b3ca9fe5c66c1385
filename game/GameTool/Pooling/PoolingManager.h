#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "GameTool/Pooling/BasePooling.h"
#include "GameTool/Pooling/PoolingTable.h"
#include "GameTool/SingletonComponent.h"
#include "engine/core/Vector3.h"

namespace GameTool {

// The object pool: per key, template variants, queues of disabled instances and every instance
// made. Instances are reused, never destroyed by the pool, and nothing bounds the pool.
class PoolingManager : public SingletonComponent<PoolingManager> {
public:
    PoolingTable Serialpizers;
    std::map<ePrefabPool, std::vector<std::string>> dictPoolItem;
    std::map<ePrefabPool, std::vector<std::deque<engine::Ref<BasePooling>>>> DisPoolers;
    std::map<ePrefabPool, std::vector<engine::Ref<BasePooling>>> ListObj;
    std::map<ePrefabPool, engine::Ref<engine::Transform>> parentPoolers;

    // A ready instance of one of the key's variants, placed and active; null when the key has no
    // variant ("Prefab of <key> is empty") or the template cannot be built. A zero scale keeps
    // scale 1 and a zero rotation keeps the template's rotation.
    engine::Ref<BasePooling> GetObject(ePrefabPool objectName, engine::Transform* parent, engine::Vector3 position,
                                       engine::Vector3 scale = {}, engine::Vector3 rotation = {});
    void PushToPooler(BasePooling* item);
    void DisableAllObject();

protected:
    void Awake() override;

private:
    engine::Ref<BasePooling> TakeQueued(ePrefabPool key, int variant);
    engine::Ref<BasePooling> Create(ePrefabPool key, int variant);
    // Adds the instance to the key's list unless it is there already (each instance knows).
    void List(BasePooling& item, ePrefabPool key);
    // The rotation of the first instance built from each template.
    std::map<std::string, float> templateRotation_;
};

}  // namespace GameTool

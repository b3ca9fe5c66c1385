#include "GameTool/Pooling/BasePooling.h"

#include "GameTool/Pooling/PoolingManager.h"
#include "engine/core/GameObject.h"

namespace GameTool {

void BasePooling::Disable() {
    if (IsAlive()) GetGameObject()->SetActive(false);
}

void BasePooling::Disable(float time) { StartRoutine("IEDisable", DisableAfter(time)); }

engine::Routine BasePooling::DisableAfter(float time) {
    co_await engine::Wait(time);
    Disable();
}

void BasePooling::CheckEnum() {
    // Every return comes here: the names are compared in the table, without building a string.
    for (auto& [value, name] : engine::EnumEntries<ePrefabPool>())
        if (value == poolName) {
            if (name == poolNameString) return;
            break;
        }
    if (auto parsed = engine::EnumParse<ePrefabPool>(poolNameString)) poolName = *parsed;
}

void BasePooling::SetParrentTrans(engine::Transform* parent) { parrentTrans = engine::Ref<engine::Transform>(parent); }

void BasePooling::ResetToParrent() {
    if (parrentTrans != nullptr) GetTransform()->SetParent(parrentTrans.Get());
}

void BasePooling::OnDisable() {
    if (PoolingManager::IsInstanceValid() && IsAlive()) PoolingManager::Instance()->PushToPooler(this);
}

}  // namespace GameTool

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
    // Every return comes here. The table lists the keys in value order, so the key's name is
    // read at its value and compared without building a string.
    const auto& entries = engine::EnumEntries<ePrefabPool>();
    auto at = static_cast<size_t>(poolName);
    if (at < std::size(entries) && entries[at].first == poolName && entries[at].second == poolNameString) return;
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

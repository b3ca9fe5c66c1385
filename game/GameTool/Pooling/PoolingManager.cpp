/*
 * Hands out reusable objects by key and takes them back when they are deactivated. GetObject draws
 * a variant, takes an idle instance from that variant's queue or creates one, then places,
 * activates and initialises it. Deactivation leads through BasePooling::OnDisable to PushToPooler,
 * which queues the instance again. ListObj remembers the instances under their keys, idle or in
 * use, so that DisableAllObject can reach them.
 */
#include "GameTool/Pooling/PoolingManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"

namespace GameTool {

void PoolingManager::Awake() {
    SingletonComponent::Awake();
    if (IsDuplicate()) return;
    // A table that is already filled is kept; only an empty one is loaded.
    if (Serialpizers.Serializers.empty()) Serialpizers = PoolingTable::Load();
    dictPoolItem = Serialpizers.ByKey();
    for (auto& [key, variants] : dictPoolItem) {
        // One queue per variant, so an item's index picks its queue directly.
        DisPoolers[key].assign(variants.size(), {});
        ListObj[key].clear();
        auto holder = engine::GameObject::Create(engine::EnumName(key) + "Parent", GetTransform());
        holder->GetTransform()->SetLocalPosition({});
        holder->GetTransform()->SetPosition({});
        parentPoolers[key] = engine::Ref<engine::Transform>(holder->GetTransform());
    }
}

engine::Ref<BasePooling> PoolingManager::TakeQueued(ePrefabPool key, int variant) {
    auto& queue = DisPoolers[key][variant];
    while (!queue.empty()) {
        engine::Ref<BasePooling> item = std::move(queue.front());
        // Popped before the check, so a stale entry leaves the queue for good.
        queue.pop_front();
        // A destroyed instance, or one that was activated again behind the pool's back, is skipped.
        if (item != nullptr && !item->GetGameObject()->ActiveSelf()) return item;
    }
    return {};
}

engine::Ref<BasePooling> PoolingManager::Create(ePrefabPool key, int variant) {
    const std::string& templateName = dictPoolItem[key][variant];
    engine::Transform* holder = parentPoolers[key].Get();
    auto root = engine::Templates::Instantiate(templateName, holder ? holder : GetTransform());
    if (root == nullptr) return {};
    auto item = root->GetComponent<BasePooling>();
    if (item == nullptr) {
        engine::Log::Error("Template " + templateName + " of pool key " + engine::EnumName(key) +
                           " has no pooled component");
        engine::Object::Destroy(root);
        return {};
    }
    // Only the first instance of a template records the rotation; try_emplace ignores later ones.
    // This must precede List, which copies the value into the item.
    templateRotation_.try_emplace(templateName, root->GetTransform()->LocalRotation());
    // Key, name and index are what PushToPooler uses to find the way back. The name has to match
    // the key, because CheckEnum lets the name win.
    item->poolName = key;
    item->poolNameString = engine::EnumName(key);
    item->index = variant;
    item->parrentTrans = parentPoolers[key];
    List(*item, key);
    return item;
}

engine::Ref<BasePooling> PoolingManager::GetObject(ePrefabPool objectName, engine::Transform* parent,
                                                   engine::Vector3 position, engine::Vector3 scale,
                                                   engine::Vector3 rotation) {
    auto found = dictPoolItem.find(objectName);
    if (found == dictPoolItem.end() || found->second.empty()) {
        engine::Log::Error("Prefab of " + engine::EnumName(objectName) + " is empty");
        return {};
    }
    // The upper end is excluded, so three variants give 0, 1 or 2. The draw comes before the queue
    // is looked at: an idle instance of another variant is not used in its place.
    int variant = engine::Random::Range(0, int(found->second.size()));
    auto item = TakeQueued(objectName, variant);
    if (item == nullptr) item = Create(objectName, variant);
    if (item == nullptr) return {};

    // Does nothing for an instance Create has just listed; it matters for one that was queued
    // without having been built by this pool.
    List(*item, item->poolName);

    engine::Transform* t = item->GetTransform();
    // The parent comes first because the scale set below is relative to it. Without a live parent
    // the item stays under its current one.
    if (parent && parent->IsAlive()) t->SetParent(parent, true);
    t->SetPosition(position);
    // A zero scale stands for "not given" and becomes (1, 1, 1).
    t->SetLocalScale(scale == engine::Vector3{} ? engine::Vector3{1, 1, 1} : scale);
    // A zero rotation likewise means the template's own, which also undoes a turn left by the last
    // use. A template at 90 degrees comes out at 90, not 0.
    if (rotation == engine::Vector3{}) {
        t->SetRotation(item->templateRotation_);
    } else {
        t->SetRotation(rotation.z);
    }
    // Activated only once it is placed, so code that runs on activation sees the final pose. Init
    // follows on the active object.
    item->GetGameObject()->SetActive(true);
    item->Init({});
    return item;
}

void PoolingManager::List(BasePooling& item, ePrefabPool key) {
    if (item.listedBy_ != InstanceId()) {
        // First seen by this pool (built here, or queued from elsewhere under one of its keys).
        item.listedBy_ = InstanceId();
        item.listedAs_.clear();
        auto variants = dictPoolItem.find(key);
        // An item queued from elsewhere may carry an index this pool has no variant for, so it is
        // checked before use.
        if (variants != dictPoolItem.end() && item.index >= 0 && item.index < int(variants->second.size())) {
            auto rotation = templateRotation_.find(variants->second[item.index]);
            if (rotation != templateRotation_.end()) item.templateRotation_ = rotation->second;
        }
    }
    // An item enters a key's list once, however often it is handed out; otherwise the list would
    // grow with every reuse.
    if (std::find(item.listedAs_.begin(), item.listedAs_.end(), key) != item.listedAs_.end()) return;
    item.listedAs_.push_back(key);
    ListObj[key].push_back(engine::Ref<BasePooling>(&item));
}

void PoolingManager::PushToPooler(BasePooling* item) {
    if (!item || !item->IsAlive()) return;
    // Has to come first, since it may correct the poolName that selects the queue below.
    item->CheckEnum();
    auto it = DisPoolers.find(item->poolName);
    if (it == DisPoolers.end() || item->index < 0 || item->index >= int(it->second.size())) {
        engine::Log::Warning("Pooled object " + item->Name() + " names no pool queue (" + item->poolNameString + ")");
        return;
    }
    // Added at the back and taken from the front, so the instance idle longest goes out first.
    it->second[item->index].push_back(engine::Ref<BasePooling>(item));
}

void PoolingManager::DisableAllObject() {
    for (auto& [key, items] : ListObj) {
        // Disable runs code of the object, which may call GetObject and grow this list; looping
        // over a copy keeps the iteration valid.
        auto snapshot = items;
        for (auto& item : snapshot)
            if (item != nullptr && item->GetGameObject()->ActiveSelf()) item->Disable();
    }
}

}  // namespace GameTool

#include "engine/core/Lifecycle.h"

#include <algorithm>
#include <exception>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {
namespace {
struct LifecycleState {
    int batchDepth = 0;
    std::vector<Ref<Component>> awakeQueue;
    std::vector<Ref<Behaviour>> startQueue;
    std::vector<Ref<Behaviour>> behaviours;
    std::vector<Ref<Object>> destroyQueue;
    std::vector<std::unique_ptr<GameObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
};
LifecycleState& S() {
    static LifecycleState s;
    return s;
}

std::string Describe(const Component* c) {
    return (c->GetGameObject() ? c->GetGameObject()->Name() : std::string("?")) + " (" +
           std::string(typeid(*c).name()) + ")";
}

template <class F>
void Call(const Component* c, const char* hook, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string(hook) + " of " + Describe(c) + ": " + e.what());
    } catch (...) {
        Log::Error(std::string(hook) + " of " + Describe(c) + " failed");
    }
}
}  // namespace

void Lifecycle::Guard(const Component* c, const char* hook, const std::function<void()>& fn) { Call(c, hook, fn); }

void Lifecycle::BeginBatch() { ++S().batchDepth; }

void Lifecycle::EndBatch() {
    auto& s = S();
    if (s.batchDepth == 0) return;
    if (--s.batchDepth > 0) return;
    while (!s.awakeQueue.empty()) {
        auto queue = std::move(s.awakeQueue);
        s.awakeQueue.clear();
        for (auto& ref : queue) {
            Component* c = ref.Get();
            if (!c) continue;
            c->awakeQueued_ = false;
            GameObject* go = c->GetGameObject();
            if (go->ActiveInHierarchy() && !go->IsPendingDestroy()) WakeComponent(c);
        }
    }
}

bool Lifecycle::InBatch() { return S().batchDepth > 0; }

void Lifecycle::Register(Behaviour* b) { S().behaviours.emplace_back(b); }

void Lifecycle::OnComponentAdded(Component* c) {
    if (auto* b = dynamic_cast<Behaviour*>(c)) Register(b);
    GameObject* go = c->GetGameObject();
    if (!go->ActiveInHierarchy() || go->IsPendingDestroy()) return;
    if (InBatch()) {
        c->awakeQueued_ = true;
        S().awakeQueue.emplace_back(c);
    } else {
        WakeComponent(c);
    }
}

void Lifecycle::WakeComponent(Component* c) {
    if (c->awoken_) return;
    c->awoken_ = true;
    Call(c, "Awake", [c] { c->Awake(); });
    if (c->IsAlive() && c->enabled_ && c->IsActiveAndEnabled()) EnableComponent(c);
}

void Lifecycle::EnableComponent(Component* c) {
    if (c->enabledCalled_) return;
    c->enabledCalled_ = true;
    Call(c, "OnEnable", [c] { c->OnEnable(); });
    if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->started_) QueueStart(b);
}

void Lifecycle::DisableComponent(Component* c) {
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    Call(c, "OnDisable", [c] { c->OnDisable(); });
}

void Lifecycle::QueueStart(Behaviour* b) {
    if (b->startQueued_ || b->started_) return;
    b->startQueued_ = true;
    S().startQueue.emplace_back(b);
}

void Lifecycle::CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (auto& child : go->transform_->children_) CollectSubtree(child.get(), out);
}

void Lifecycle::Activate(GameObject* go) {
    // Flags of the whole newly active subtree first, then the hooks, parents before children.
    std::vector<GameObject*> nodes;
    std::function<void(GameObject*)> mark = [&](GameObject* g) {
        g->activeInHierarchy_ = true;
        nodes.push_back(g);
        for (auto& child : g->transform_->children_)
            if (child->activeSelf_) mark(child.get());
    };
    mark(go);
    for (GameObject* g : nodes) {
        Ref<GameObject> alive(g);
        if (!alive || !g->activeInHierarchy_ || g->IsPendingDestroy()) continue;
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (!c->IsAlive() || !g->activeInHierarchy_) continue;
            if (!c->awoken_) {
                if (InBatch()) {
                    if (!c->awakeQueued_) {
                        c->awakeQueued_ = true;
                        S().awakeQueue.emplace_back(c);
                    }
                } else {
                    WakeComponent(c);
                }
            } else if (c->enabled_ && !c->pendingDestroy_) {
                EnableComponent(c);
            }
        }
    }
}

void Lifecycle::Deactivate(GameObject* go) {
    std::vector<GameObject*> nodes;
    std::function<void(GameObject*)> mark = [&](GameObject* g) {
        if (!g->activeInHierarchy_) return;
        g->activeInHierarchy_ = false;
        nodes.push_back(g);
        for (auto& child : g->transform_->children_) mark(child.get());
    };
    mark(go);
    for (GameObject* g : nodes) {
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (!c->IsAlive()) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c)) b->StopAllRoutines();
            DisableComponent(c);
        }
    }
}

void Lifecycle::RefreshActive(GameObject* go, bool parentActive) {
    bool now = parentActive && go->activeSelf_;
    if (now == go->activeInHierarchy_) return;
    if (now)
        Activate(go);
    else
        Deactivate(go);
}

void Lifecycle::SetActive(GameObject* go, bool active) {
    if (go->activeSelf_ == active) return;
    go->activeSelf_ = active;
    Transform* parent = go->transform_->Parent();
    RefreshActive(go, parent ? parent->GetGameObject()->activeInHierarchy_ : true);
}

void Lifecycle::OnParentChanged(GameObject* go) {
    Transform* parent = go->transform_->Parent();
    RefreshActive(go, parent ? parent->GetGameObject()->activeInHierarchy_ : true);
    std::vector<GameObject*> nodes;
    CollectSubtree(go, nodes);
    for (GameObject* g : nodes)
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->awoken_) Call(c, "OnTransformParentChanged", [c] { c->OnTransformParentChanged(); });
        }
}

void Lifecycle::SetEnabled(Component* c, bool enabled) {
    if (!c->CanBeDisabled() || c->enabled_ == enabled) return;
    c->enabled_ = enabled;
    GameObject* go = c->GetGameObject();
    if (!c->awoken_ || !go->activeInHierarchy_ || c->pendingDestroy_ || go->IsPendingDestroy()) return;
    if (enabled)
        EnableComponent(c);
    else
        DisableComponent(c);
}

void Lifecycle::QueueDestroy(Object* o) {
    if (!o || !o->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        if (go->pendingDestroy_) return;
        go->pendingDestroy_ = true;
    } else if (auto* c = dynamic_cast<Component*>(o)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("A transform cannot be destroyed on its own; destroy its game object (" + c->Name() + ")");
            return;
        }
        if (c->pendingDestroy_) return;
        c->pendingDestroy_ = true;
    }
    S().destroyQueue.emplace_back(o);
}

void Lifecycle::DestroyNow(GameObject* go) {
    if (!go || !go->IsAlive()) return;
    std::vector<GameObject*> nodes;
    CollectSubtree(go, nodes);
    if (go->activeInHierarchy_) Deactivate(go);
    for (GameObject* g : nodes)
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->IsAlive() && c->awoken_) Call(c, "OnDestroy", [c] { c->OnDestroy(); });
        }
    // The subtree may have changed in the hooks: mark whatever hangs under the object now.
    nodes.clear();
    CollectSubtree(go, nodes);
    for (GameObject* g : nodes) {
        for (auto& c : g->components_) c->MarkDead();
        g->MarkDead();
    }
    std::unique_ptr<GameObject> owned;
    if (Transform* parent = go->transform_->Parent()) {
        auto& siblings = parent->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == go; });
        if (it != siblings.end()) {
            owned = std::move(*it);
            siblings.erase(it);
        }
    } else if (Scene* scene = go->scene_) {
        owned = scene->Release(go);
    }
    go->scene_ = nullptr;
    if (owned) S().deadObjects.push_back(std::move(owned));
}

void Lifecycle::ProcessDestroyQueue() {
    auto& s = S();
    while (!s.destroyQueue.empty()) {
        auto queue = std::move(s.destroyQueue);
        s.destroyQueue.clear();
        for (auto& ref : queue) {
            Object* o = ref.Get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyNow(go);
                continue;
            }
            auto* c = static_cast<Component*>(o);
            GameObject* go = c->GetGameObject();
            if (auto* b = dynamic_cast<Behaviour*>(c)) b->StopAllRoutines();
            DisableComponent(c);
            if (c->awoken_) Call(c, "OnDestroy", [c] { c->OnDestroy(); });
            c->MarkDead();
            auto& list = go->components_;
            auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
            if (it != list.end()) {
                s.deadComponents.push_back(std::move(*it));
                list.erase(it);
            }
        }
    }
}

void Lifecycle::FreeGraveyard() {
    auto& s = S();
    // Freeing may run destructors that drop further objects; loop until settled.
    while (!s.deadObjects.empty() || !s.deadComponents.empty()) {
        auto objects = std::move(s.deadObjects);
        auto components = std::move(s.deadComponents);
        s.deadObjects.clear();
        s.deadComponents.clear();
        components.clear();
        objects.clear();
    }
    auto dead = [](auto& r) { return r == nullptr; };
    std::erase_if(s.behaviours, dead);
    std::erase_if(s.startQueue, dead);
    std::erase_if(s.awakeQueue, dead);
}

void Lifecycle::RunPendingStarts() {
    auto& s = S();
    while (!s.startQueue.empty()) {
        auto queue = std::move(s.startQueue);
        s.startQueue.clear();
        // Children start after their parents; otherwise in the order they were queued.
        std::stable_sort(queue.begin(), queue.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
            int da = a ? a->GetTransform()->Depth() : 0;
            int db = b ? b->GetTransform()->Depth() : 0;
            return da < db;
        });
        for (auto& ref : queue) {
            Behaviour* b = ref.Get();
            if (!b) continue;
            b->startQueued_ = false;
            if (b->started_ || !b->IsActiveAndEnabled()) continue;
            b->started_ = true;
            Call(b, "Start", [b] { b->Start(); });
        }
    }
}

namespace {
template <class F>
void ForEachUpdating(const char* hook, F&& fn) {
    auto& list = S().behaviours;
    size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        Behaviour* b = list[i].Get();
        if (!b || !b->HasStarted() || !b->IsActiveAndEnabled()) continue;
        Call(b, hook, [&] { fn(b); });
    }
}
}  // namespace

void Lifecycle::RunFixedUpdates() { ForEachUpdating("FixedUpdate", [](Behaviour* b) { b->FixedUpdate(); }); }
void Lifecycle::RunUpdates() { ForEachUpdating("Update", [](Behaviour* b) { b->Update(); }); }
void Lifecycle::RunLateUpdates() { ForEachUpdating("LateUpdate", [](Behaviour* b) { b->LateUpdate(); }); }

void Lifecycle::BroadcastFocus(bool focused) {
    ForEachUpdating("OnApplicationFocus", [focused](Behaviour* b) { b->OnApplicationFocus(focused); });
}
void Lifecycle::BroadcastPause(bool paused) {
    ForEachUpdating("OnApplicationPause", [paused](Behaviour* b) { b->OnApplicationPause(paused); });
}
void Lifecycle::BroadcastQuit() { ForEachUpdating("OnApplicationQuit", [](Behaviour* b) { b->OnApplicationQuit(); }); }

void Lifecycle::RunRoutines(int phase) {
    RoutineScheduler::SetPhase(RoutineScheduler::Phase(phase));
    auto& list = S().behaviours;
    size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        Behaviour* b = list[i].Get();
        if (!b || !b->HasPendingWork()) continue;
        b->StepRoutines(phase);
        if (phase == RoutineScheduler::Routines && b->IsAlive()) b->StepInvokes();
    }
    RoutineScheduler::SetPhase(RoutineScheduler::Other);
}

size_t Lifecycle::BehaviourCount() {
    size_t n = 0;
    for (auto& b : S().behaviours) n += b != nullptr;
    return n;
}

void Lifecycle::Reset() {
    auto& s = S();
    s.batchDepth = 0;
    s.awakeQueue.clear();
    s.startQueue.clear();
    s.destroyQueue.clear();
    s.behaviours.clear();
    FreeGraveyard();
}

}  // namespace engine

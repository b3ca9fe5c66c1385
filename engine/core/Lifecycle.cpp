#include "engine/core/Lifecycle.h"

#include <algorithm>
#include <exception>

#include "engine/core/Behaviour.h"
#include "engine/core/BehaviourHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {
namespace {
// The lists the frame walks. Each holds live behaviours in registration order; a behaviour
// knows its place in each (Behaviour::slots_). Walks go by index and never copy: a removal
// leaves a hole, so a walk under way never shifts, and holes are closed between frames.
enum WalkList { kAll, kFixedUpdate, kUpdate, kLateUpdate, kWalkLists };

struct BehaviourList {
    std::vector<Behaviour*> items;
    // Beside items: 1 where that behaviour is updating (Lifecycle::Updating), kept up to date by
    // every change of the flags it depends on, so that a walk reads no behaviour it skips.
    std::vector<unsigned char> updating;
    size_t holes = 0;
};

struct LifecycleState {
    int batchDepth = 0;
    int walking = 0;  // walks under way; holes are only closed when none is
    std::vector<Ref<Component>> awakeQueue;
    std::vector<Ref<Behaviour>> startQueue;
    BehaviourList lists[kWalkLists];
    // Beside the all-behaviours list: 1 where that behaviour has routines or delayed calls.
    std::vector<unsigned char> routineWork;
    // Beside it: the behaviour's routine record when it has that one routine and no delayed
    // call, the common case, which the walk then steps without reading the behaviour.
    std::vector<RoutineRecord*> soleRoutine;
    std::vector<Ref<Object>> destroyQueue;
    // The subtrees activations and deactivations under way are visiting, innermost on top.
    std::vector<GameObject*> visiting;
    std::vector<std::unique_ptr<GameObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
};
// Never destroyed: behaviours freed during static destruction still unregister themselves.
LifecycleState& S() {
    static LifecycleState* s = new LifecycleState;
    return *s;
}

struct WalkScope {
    WalkScope() { ++S().walking; }
    ~WalkScope() { --S().walking; }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;
};

void AddTo(int list, Behaviour* b, int& slot) {
    auto& l = S().lists[list];
    slot = int(l.items.size());
    l.items.push_back(b);
    l.updating.push_back(Lifecycle::Updating(b));
    if (list == kAll) {
        S().routineWork.push_back(0);
        S().soleRoutine.push_back(nullptr);
    }
}

void RemoveFrom(int list, Behaviour* b, int& slot) {
    auto& l = S().lists[list];
    if (slot >= 0 && size_t(slot) < l.items.size() && l.items[slot] == b) {
        l.items[slot] = nullptr;
        l.updating[slot] = 0;
        if (list == kAll) {
            S().routineWork[slot] = 0;
            S().soleRoutine[slot] = nullptr;
        }
        ++l.holes;
    }
    slot = -1;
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

void Lifecycle::Register(Behaviour* b, unsigned hooks) {
    static_assert(kWalkLists == Behaviour::kWalkLists, "a behaviour keeps one place per walked list");
    b->hooks_ = hooks;
    AddTo(kAll, b, b->slots_[kAll]);
    if (hooks & BehaviourHooks::FixedUpdate) AddTo(kFixedUpdate, b, b->slots_[kFixedUpdate]);
    if (hooks & BehaviourHooks::Update) AddTo(kUpdate, b, b->slots_[kUpdate]);
    if (hooks & BehaviourHooks::LateUpdate) AddTo(kLateUpdate, b, b->slots_[kLateUpdate]);
}

void Lifecycle::Unregister(Behaviour* b) {
    for (int list = 0; list < kWalkLists; ++list) RemoveFrom(list, b, b->slots_[list]);
}

void Lifecycle::WatchRoutines(Behaviour* b) {
    int slot = b->slots_[kAll];
    if (slot < 0 || size_t(slot) >= S().routineWork.size() || S().lists[kAll].items[slot] != b) return;
    S().routineWork[slot] = b->HasPendingWork();
    S().soleRoutine[slot] = b->routines_.size() == 1 && b->invokes_.empty() ? b->routines_.front().get() : nullptr;
}

void Lifecycle::Kill(Component* c) {
    c->MarkDead();
    if (auto* b = c->AsBehaviour()) Unregister(b);
}

void Lifecycle::RefreshUpdating(Behaviour* b) {
    unsigned char now = Updating(b);
    for (int list = 0; list < kWalkLists; ++list) {
        int slot = b->slots_[list];
        auto& l = S().lists[list];
        if (slot >= 0 && size_t(slot) < l.items.size() && l.items[slot] == b) l.updating[slot] = now;
    }
}

void Lifecycle::RefreshUpdating(GameObject* go) {
    for (auto& c : go->components_)
        if (auto* b = c->AsBehaviour()) RefreshUpdating(b);
}

void Lifecycle::OnComponentAdded(Component* c, unsigned hooks) {
    if (auto* b = c->AsBehaviour()) Register(b, hooks);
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
    if (auto* b = c->AsBehaviour(); b && !b->started_) QueueStart(b);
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

void Lifecycle::CollectActivating(GameObject* go, std::vector<GameObject*>& out) {
    go->activeInHierarchy_ = true;
    out.push_back(go);
    for (auto& child : go->transform_->children_)
        if (child->activeSelf_) CollectActivating(child.get(), out);
}

void Lifecycle::CollectDeactivating(GameObject* go, std::vector<GameObject*>& out) {
    if (!go->activeInHierarchy_) return;
    go->activeInHierarchy_ = false;
    out.push_back(go);
    for (auto& child : go->transform_->children_) CollectDeactivating(child.get(), out);
}

void Lifecycle::Activate(GameObject* go) {
    // Flags of the whole newly active subtree first, then the hooks, parents before children.
    // The subtree sits on the shared visiting stack; activations from inside the hooks stack
    // their own subtrees above it and take them off again before returning.
    auto& nodes = S().visiting;
    const size_t from = nodes.size();
    CollectActivating(go, nodes);
    const size_t to = nodes.size();
    for (size_t n = from; n < to; ++n) RefreshUpdating(nodes[n]);
    for (size_t n = from; n < to; ++n) {
        GameObject* g = nodes[n];
        if (!g->IsAlive() || !g->activeInHierarchy_ || g->IsPendingDestroy()) continue;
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
    nodes.resize(from);
}

void Lifecycle::Deactivate(GameObject* go) {
    auto& nodes = S().visiting;
    const size_t from = nodes.size();
    CollectDeactivating(go, nodes);
    const size_t to = nodes.size();
    for (size_t n = from; n < to; ++n) RefreshUpdating(nodes[n]);
    for (size_t n = from; n < to; ++n) {
        GameObject* g = nodes[n];
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (!c->IsAlive()) continue;
            if (auto* b = c->AsBehaviour()) b->StopAllRoutines();
            DisableComponent(c);
        }
    }
    nodes.resize(from);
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
    RefreshPending(go, parent && parent->GetGameObject()->pendingInHierarchy_);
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
    if (auto* b = c->AsBehaviour()) RefreshUpdating(b);
    GameObject* go = c->GetGameObject();
    if (!c->awoken_ || !go->activeInHierarchy_ || c->pendingDestroy_ || go->IsPendingDestroy()) return;
    if (enabled)
        EnableComponent(c);
    else
        DisableComponent(c);
}

void Lifecycle::MarkSubtreePending(GameObject* go) {
    go->pendingInHierarchy_ = true;
    RefreshUpdating(go);
    for (auto& child : go->transform_->children_)
        if (!child->pendingInHierarchy_) MarkSubtreePending(child.get());
}

void Lifecycle::RefreshPending(GameObject* go, bool parentPending) {
    bool now = parentPending || go->pendingDestroy_;
    if (now == go->pendingInHierarchy_) return;
    go->pendingInHierarchy_ = now;
    RefreshUpdating(go);
    for (auto& child : go->transform_->children_) RefreshPending(child.get(), now);
}

void Lifecycle::QueueDestroy(Object* o) {
    if (!o || !o->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        if (go->pendingDestroy_) return;
        go->pendingDestroy_ = true;
        MarkSubtreePending(go);
    } else if (auto* c = dynamic_cast<Component*>(o)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("A transform cannot be destroyed on its own; destroy its game object (" + c->Name() + ")");
            return;
        }
        if (c->pendingDestroy_) return;
        c->pendingDestroy_ = true;
        if (auto* b = c->AsBehaviour()) RefreshUpdating(b);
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
        for (auto& c : g->components_) Kill(c.get());
        g->MarkDead();
    }
    std::unique_ptr<GameObject> owned;
    if (Transform* parent = go->transform_->Parent()) {
        auto& siblings = parent->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == go; });
        if (it != siblings.end()) {
            owned = std::move(*it);
            siblings.erase(it);
            parent->RelinkChildren();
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
            if (auto* b = c->AsBehaviour()) b->StopAllRoutines();
            DisableComponent(c);
            if (c->awoken_) Call(c, "OnDestroy", [c] { c->OnDestroy(); });
            Kill(c);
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
    if (s.walking == 0)
        for (int list = 0; list < kWalkLists; ++list) CloseHoles(list);
}

void Lifecycle::CloseHoles(int list) {
    auto& s = S();
    auto& l = s.lists[list];
    // Holes cost a skipped slot per walk; closing them touches every behaviour, so wait for a few.
    if (l.holes == 0 || l.holes * 4 < l.items.size()) return;
    size_t kept = 0;
    for (size_t i = 0; i < l.items.size(); ++i) {
        Behaviour* b = l.items[i];
        if (!b) continue;
        l.items[kept] = b;
        l.updating[kept] = l.updating[i];
        b->slots_[list] = int(kept);
        if (list == kAll) {
            s.routineWork[kept] = s.routineWork[i];
            s.soleRoutine[kept] = s.soleRoutine[i];
        }
        ++kept;
    }
    l.items.resize(kept);
    l.updating.resize(kept);
    if (list == kAll) {
        s.routineWork.resize(kept);
        s.soleRoutine.resize(kept);
    }
    l.holes = 0;
}

void Lifecycle::RunPendingStarts() {
    auto& s = S();
    while (!s.startQueue.empty()) {
        auto queue = std::move(s.startQueue);
        s.startQueue.clear();
        // Children start after their parents; otherwise in the order they were queued.
        std::vector<std::pair<int, size_t>> byDepth;  // depth, place in the queue
        byDepth.reserve(queue.size());
        for (size_t i = 0; i < queue.size(); ++i)
            if (Behaviour* b = queue[i].Get()) byDepth.emplace_back(b->GetTransform()->Depth(), i);
        std::stable_sort(byDepth.begin(), byDepth.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& entry : byDepth) {
            Behaviour* b = queue[entry.second].Get();  // an earlier start may have destroyed it
            if (!b) continue;
            b->startQueued_ = false;
            if (b->started_ || !b->IsActiveAndEnabled()) continue;
            b->started_ = true;
            RefreshUpdating(b);
            Call(b, "Start", [b] { b->Start(); });
        }
    }
}

bool Lifecycle::Updating(const Behaviour* b) {
    // Component::IsActiveAndEnabled and HasStarted, read in place.
    const GameObject* go = b->gameObject_;
    return b->started_ && b->enabled_ && !b->pendingDestroy_ && go && go->activeInHierarchy_ &&
           !go->pendingInHierarchy_;
}

namespace {
// Calls the hook on every started, active and enabled behaviour of the list. Behaviours added
// meanwhile wait for the next frame; removed ones leave holes. The handler sits outside the
// loop: a hook that throws is logged and the walk goes on with the next behaviour.
template <class F>
void ForEachUpdating(int list, const char* hook, F&& fn) {
    WalkScope walk;
    auto& l = S().lists[list];
    const size_t count = l.items.size();
    size_t i = 0;
    while (i < count && i < l.items.size()) {
        Behaviour* b = nullptr;
        try {
            for (; i < count && i < l.items.size(); ++i) {
                if (!l.updating[i]) continue;
                b = l.items[i];
                fn(b);
            }
        } catch (const std::exception& e) {
            Log::Error(std::string(hook) + " of " + Describe(b) + ": " + e.what());
            ++i;
        } catch (...) {
            Log::Error(std::string(hook) + " of " + Describe(b) + " failed");
            ++i;
        }
    }
}
}  // namespace

void Lifecycle::RunFixedUpdates() { ForEachUpdating(kFixedUpdate, "FixedUpdate", [](Behaviour* b) { b->FixedUpdate(); }); }
void Lifecycle::RunUpdates() { ForEachUpdating(kUpdate, "Update", [](Behaviour* b) { b->Update(); }); }
void Lifecycle::RunLateUpdates() { ForEachUpdating(kLateUpdate, "LateUpdate", [](Behaviour* b) { b->LateUpdate(); }); }

void Lifecycle::BroadcastFocus(bool focused) {
    ForEachUpdating(kAll, "OnApplicationFocus", [focused](Behaviour* b) { b->OnApplicationFocus(focused); });
}
void Lifecycle::BroadcastPause(bool paused) {
    ForEachUpdating(kAll, "OnApplicationPause", [paused](Behaviour* b) { b->OnApplicationPause(paused); });
}
void Lifecycle::BroadcastQuit() {
    ForEachUpdating(kAll, "OnApplicationQuit", [](Behaviour* b) { b->OnApplicationQuit(); });
}

// Inlined into the walk: it runs for every behaviour with routines, every frame. Returns true
// when a routine ended (and the list was pruned).
template <int Phase>
[[gnu::always_inline]] inline bool Lifecycle::StepRoutines(Behaviour* b) {
    constexpr auto when = RoutineScheduler::Phase(Phase);
    auto& routines = b->routines_;
    ++b->stepping_;
    bool ended = false;
    // Routines started by these steps join the list behind `count` and first run next time.
    const size_t count = routines.size();
    for (size_t i = 0; i < count && i < routines.size(); ++i) {
        RoutineRecord& r = *routines[i];
        if (r.stopped || r.running) {
            ended |= r.stopped;
            continue;
        }
        if (r.routine.Done()) {
            ended = true;
            continue;
        }
        if (!RoutineScheduler::IsReady(r, when)) continue;
        // A step that destroys the behaviour stops its routines first, so the walk ends on its own.
        if (!RoutineScheduler::Resume(r, b)) ended = true;
    }
    --b->stepping_;
    if (ended && b->IsAlive()) b->PruneRoutines();
    return ended;
}

template <int Phase>
void Lifecycle::RunRoutinePhase() {
    RoutineScheduler::SetPhase(RoutineScheduler::Phase(Phase));
    WalkScope walk;
    auto& s = S();
    auto& items = s.lists[kAll].items;
    const size_t count = items.size();
    for (size_t i = 0; i < count && i < items.size(); ++i) {
        RoutineRecord* r = s.soleRoutine[i];
        if (!r && !s.routineWork[i]) continue;
        if (r && !r->stopped && !r->running) {
            if (!RoutineScheduler::IsReady(*r, RoutineScheduler::Phase(Phase))) continue;
            if (!r->routine.Done() && RoutineScheduler::Resume(*r, items[i]) && s.soleRoutine[i] == r) continue;
            // It ended, started more work or destroyed its behaviour: the general path sorts it
            // out (a routine just stepped is not ready again in this phase).
            if (i >= items.size() || !s.routineWork[i]) continue;
        }
        Behaviour* b = items[i];
        bool changed = b->routines_.empty() || StepRoutines<Phase>(b);
        // A step may have destroyed the behaviour at once (a scene load), which unregisters it.
        if (i >= items.size() || items[i] != b) continue;
        if (Phase == RoutineScheduler::Routines && !b->invokes_.empty()) {
            b->StepInvokes();
            if (i >= items.size() || items[i] != b) continue;
            changed = true;
        }
        if (changed) WatchRoutines(b);
    }
    RoutineScheduler::SetPhase(RoutineScheduler::Other);
}

void Lifecycle::RunRoutines(int phase) {
    if (phase == RoutineScheduler::Routines) {
        RunRoutinePhase<RoutineScheduler::Routines>();
    } else if (phase == RoutineScheduler::EndOfFrame) {
        if (RoutineScheduler::TakeEndOfFrameWaits()) RunRoutinePhase<RoutineScheduler::EndOfFrame>();
    } else {
        RunRoutinePhase<RoutineScheduler::Other>();
    }
}

size_t Lifecycle::BehaviourCount() {
    auto& l = S().lists[kAll];
    return l.items.size() - l.holes;
}

void Lifecycle::Reset() {
    auto& s = S();
    s.batchDepth = 0;
    s.awakeQueue.clear();
    s.startQueue.clear();
    s.destroyQueue.clear();
    FreeGraveyard();
    // Behaviours that outlive the reset (held outside every scene) are no longer walked.
    for (int list = 0; list < kWalkLists; ++list) {
        for (Behaviour* b : s.lists[list].items)
            if (b) b->slots_[list] = -1;
        s.lists[list] = {};
    }
    s.routineWork.clear();
    s.soleRoutine.clear();
}

}  // namespace engine

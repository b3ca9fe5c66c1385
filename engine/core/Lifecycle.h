#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Object;

// The engine's bookkeeping of creation, activation, start, updates and destruction.
// Game code does not call it; it is the contract between core classes and the frame loop.
class Lifecycle {
public:
    // Creation hooks of everything created inside a batch run together when the outermost
    // batch ends (scene builds and template instantiation).
    static void BeginBatch();
    static void EndBatch();
    static bool InBatch();

    // `hooks`: the BehaviourHooks bits of the component's class (all when unknown).
    static void OnComponentAdded(Component* c, unsigned hooks = ~0u);
    // A behaviour has routines or delayed calls: the routine steps visit it from now on.
    static void WatchRoutines(Behaviour* b);
    // Drops a behaviour from every list the frame walks (it is dying or freed).
    static void Unregister(Behaviour* b);
    static void OnParentChanged(GameObject* go);
    static void SetActive(GameObject* go, bool active);
    static void SetEnabled(Component* c, bool enabled);

    static void QueueDestroy(Object* o);
    // Runs on-disable and on-destroy for the subtree now; memory is freed at the end of the frame.
    static void DestroyNow(GameObject* go);
    static void ProcessDestroyQueue();
    static void FreeGraveyard();

    static void RunPendingStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RunRoutines(int phase);
    static void BroadcastFocus(bool focused);
    static void BroadcastPause(bool paused);
    static void BroadcastQuit();

    // Started, enabled, its object active in the hierarchy and nothing pending destroy.
    static bool Updating(const Behaviour* b);

    static size_t BehaviourCount();
    static void Reset();

    // Runs a callback of a component; an exception is logged with the component and hook names.
    static void Guard(const Component* c, const char* hook, const std::function<void()>& fn);

private:
    static void Activate(GameObject* go);
    static void Deactivate(GameObject* go);
    // Set the active-in-hierarchy flags of a subtree and list what changed, parents first.
    static void CollectActivating(GameObject* go, std::vector<GameObject*>& out);
    static void CollectDeactivating(GameObject* go, std::vector<GameObject*>& out);
    static void RefreshActive(GameObject* go, bool parentActive);
    static void WakeComponent(Component* c);
    static void EnableComponent(Component* c);
    static void DisableComponent(Component* c);
    static void QueueStart(Behaviour* b);
    static void Register(Behaviour* b, unsigned hooks);
    static void MarkSubtreePending(GameObject* go);
    static void RefreshPending(GameObject* go, bool parentPending);
    static void Kill(Component* c);
    static void CloseHoles(int list);
    // Recomputes the updating flag of a behaviour, or of every behaviour of an object, in the
    // lists; called wherever a flag Updating reads changes.
    static void RefreshUpdating(Behaviour* b);
    static void RefreshUpdating(GameObject* go);
    template <int Phase>
    static bool StepRoutines(Behaviour* b);
    template <int Phase>
    static void RunRoutinePhase();
    static void CollectSubtree(GameObject* go, std::vector<GameObject*>& out);
};

}  // namespace engine

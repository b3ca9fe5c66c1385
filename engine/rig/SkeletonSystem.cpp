/*
 * Keeps a process-wide list of skeleton instances and ticks the live ones from a system that the
 * first registration adds to the animation phase. An entry leaves the list once its owner
 * reference reads null, which each update and count checks first, or when the application's reset
 * hook clears the list.
 */
#include "engine/rig/SkeletonSystem.h"

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Lifecycle.h"
#include "engine/rig/SkeletonInstance.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
struct Entry {
    Ref<Component> owner;
    SkeletonInstance* instance;  // lives inside the owner
    const bool* unscaled;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
}  // namespace

void SkeletonSystem::Install() {
    static const bool installed = [] {
        Application::AddSystem(FramePhase::Animation, UpdateAll, kOrder);
        Application::AddResetHook([] { Entries().clear(); });
        return true;
    }();
    (void)installed;
}

void SkeletonSystem::Register(Component* owner, SkeletonInstance* instance, const bool* unscaledTime) {
    Install();
    Entries().push_back({Ref<Component>(owner), instance, unscaledTime});
}

void SkeletonSystem::UpdateAll() {
    std::erase_if(Entries(), [](const Entry& e) { return e.owner == nullptr; });
    // Looping over a copy stays valid when a Tick registers a skeleton, which may reallocate the
    // shared vector; the newcomer first ticks on the next call.
    auto entries = Entries();  // callbacks may create or destroy skeletons
    float scaled = Time::DeltaTime(), unscaled = Time::UnscaledDeltaTime();
    for (const Entry& e : entries) {
        Component* c = e.owner.Get();
        // An earlier Tick in this pass may have destroyed the owner, and the instance inside it,
        // so the owner is looked up again here.
        if (!c || !c->IsActiveAndEnabled()) continue;
        float delta = *e.unscaled ? unscaled : scaled;
        SkeletonInstance* instance = e.instance;
        Lifecycle::Guard(c, "Skeleton.Update", [instance, delta] { instance->Tick(delta); });
    }
}

size_t SkeletonSystem::Count() {
    std::erase_if(Entries(), [](const Entry& e) { return e.owner == nullptr; });
    return Entries().size();
}

}  // namespace engine

/*
 * Keeps one process-wide list of animator references in order of registration and steps it each
 * frame, choosing the delta by each animator's clock. References whose animator is gone are
 * dropped at the next update or count.
 */
#include "engine/anim/AnimatorSystem.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Lifecycle.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
std::vector<Ref<Animator>>& Animators() {
    static std::vector<Ref<Animator>> animators;
    return animators;
}

void Forget() {
    Animators().clear();
    AnimatorControllerLoader::ClearCache();
}
}  // namespace

void AnimatorSystem::Install() {
    // The static's initialiser runs once, so Load and Register can both call Install without
    // hooking the stage twice.
    static const bool installed = [] {
        Application::AddSystem(FramePhase::Animation, UpdateAll, kOrder);
        Application::AddResetHook(Forget);
        return true;
    }();
    (void)installed;
}

void AnimatorSystem::Register(Animator* animator) {
    Install();
    Animators().emplace_back(animator);
}

void AnimatorSystem::UpdateAll() {
    std::erase_if(Animators(), [](auto& a) { return a == nullptr; });
    auto animators = Animators();  // events may create or destroy animators
    float scaled = Time::DeltaTime();
    float unscaled = Time::UnscaledDeltaTime();
    for (auto& ref : animators) {
        Animator* a = ref.Get();
        // Checked at each animator's turn, since an earlier one's event may have destroyed or
        // disabled it. Animators registered during the loop wait for the next frame.
        if (!a || !a->IsActiveAndEnabled()) continue;
        float delta = a->UpdateMode() == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled;
        Lifecycle::Guard(a, "Animator.Update", [a, delta] { a->Update(delta); });
    }
}

size_t AnimatorSystem::Count() {
    std::erase_if(Animators(), [](auto& a) { return a == nullptr; });
    return Animators().size();
}

}  // namespace engine

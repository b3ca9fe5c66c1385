/*
 * Changes skins, animations, colours and sorting of skeletons that may not have loaded yet. The
 * changing methods wrap their work in a function and pass it to Deferred, which starts a routine
 * that waits until the skeleton is valid and then runs it, or drops it if the skeleton is gone.
 * The same templates serve world and canvas skeletons, and most of the rig work itself is done by
 * RigController. The routines belong to this behaviour, so StopAllPending cancels waiting changes
 * and running fades alike. The queries at the end do not wait.
 */
#include "Presentation/Rig/MixSkinManager.h"

#include <algorithm>
#include <cmath>

#include "Presentation/Rig/RigController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/RendererComponent.h"
#include "engine/time/Time.h"

namespace GameTool {
namespace {
using engine::SkeletonAnimation;
using engine::SkeletonGraphic;

// True for the world skeleton and false for the canvas one, so the templates can choose their
// branch at compile time.
template <class T>
constexpr bool kWorld = std::is_same_v<T, SkeletonAnimation>;

// The world renderer on the skeleton's object, if any.
template <class T>
engine::RendererComponent* RendererOf(T& skeleton) {
    // A world skeleton is itself a renderer. A canvas skeleton may have none on its object; the
    // result is then null and the sorting methods do nothing.
    if constexpr (kWorld<T>) return &skeleton;
    else return skeleton.GetGameObject()->template GetComponent<engine::RendererComponent>().Get();
}
}  // namespace

void MixSkinManager::Defer(std::function<bool()> ready, std::function<bool()> gone, std::function<void()> op) {
    StartRoutine("MixSkinPending", WaitAndRun(std::move(ready), std::move(gone), std::move(op)));
}

// The functions are taken by value because the coroutine outlives the call that started it;
// references to the caller's temporaries would dangle after the first wait.
engine::Routine MixSkinManager::WaitAndRun(std::function<bool()> ready, std::function<bool()> gone,
                                           std::function<void()> op) {
    while (true) {
        // A destroyed target is tested for first, since it would never become ready and the
        // routine would wait for ever.
        if (gone()) co_return;
        if (ready()) {
            op();
            co_return;
        }
        // There is no time limit: a skeleton that exists but never becomes valid keeps its routine
        // waiting.
        co_await engine::NextFrame();
    }
}

template <class T>
void MixSkinManager::Deferred(const engine::Ref<T>& skeleton, std::function<void(T&)> op) {
    // With a null skeleton the change is dropped silently, and a callback passed along with it is
    // not called.
    if (skeleton == nullptr) return;
    engine::Ref<T> target = skeleton;
    // The lambdas hold the Ref rather than a plain pointer, so they can notice that the skeleton
    // was destroyed during the wait.
    Defer([target] { return target != nullptr && target->IsValid(); }, [target] { return target == nullptr; },
          [target, op] {
              if (target != nullptr) op(*target);
          });
}

template <class T>
void MixSkinManager::SetSkinSkeleton(const engine::Ref<T>& skeleton, std::vector<std::string> nameSkins) {
    Deferred<T>(skeleton, [nameSkins](T& s) {
        // The first name also serves as the name of the mixed skin. The empty test is needed
        // because front() on an empty vector is undefined.
        RigController::BuildMixedSkin(s.Instance(), nameSkins.empty() ? "" : nameSkins.front(), nameSkins, true);
    });
}

// Swaps the skeleton's data and dresses it again, since the skin has to be built from the new
// data. Initialize has to come after SetDataAsset, and the skin after both.
template <class T>
void MixSkinManager::SetSkeletonDataAsset(const engine::Ref<T>& skeleton, std::string asset,
                                          std::vector<std::string> skinName) {
    engine::Ref<MixSkinManager> self(this);
    engine::Ref<T> target = skeleton;
    Deferred<T>(skeleton, [asset, skinName, self, target](T& s) {
        if constexpr (kWorld<T>) {
            // Tracks are cleared before the swap, so no animation of the old data is still playing
            // when the new data comes in.
            if (auto* state = s.GetState()) state->ClearTracks();
            s.Instance().SetDataAsset(asset);
            s.Instance().Initialize(true);
            RigController::BuildMixedSkin(s.Instance(), skinName.empty() ? "" : skinName.front(), skinName, true);
        } else {
            s.Instance().Clear();
            s.Instance().SetDataAsset(asset);
            s.Instance().Initialize(true);
            s.SetMaterialDirty();
            // The canvas skeleton gets its skin through a second deferred step, which waits again
            // if the skeleton is not valid straight after the swap; the world branch builds it at
            // once.
            if (self != nullptr) self->SetSkinSkeleton(target, skinName);
        }
    });
}

template <class T>
void MixSkinManager::SetAnimation(const engine::Ref<T>& skeleton, std::string name, bool loop, float timeScale,
                                  Callback callBack) {
    Deferred<T>(skeleton, [name, loop, timeScale, callBack](T& s) {
        // Plays on track 0, the main track, which ClearTrackAdd keeps and SetTimeScaleCurrentAnim
        // changes.
        RigController::Play(s.Instance(), 0, name, loop, timeScale, callBack);
    });
}

template <class T>
void MixSkinManager::SetAnimationLoopCount(const engine::Ref<T>& skeleton, std::string name, int loopCount,
                                           float timeScale, Callback callBack) {
    Deferred<T>(skeleton, [name, loopCount, timeScale, callBack](T& s) {
        // The counter is shared because a std::function may be copied; a plain captured int would
        // give each copy its own count.
        auto count = std::make_shared<int>(0);
        Callback counted = [count, loopCount, callBack] {
            // With loopCount 3 the first two calls only count, and the third and later ones reach
            // callBack. The animation itself goes on looping.
            if (++*count >= loopCount && callBack) callBack();
        };
        RigController::Play(s.Instance(), 0, name, true, timeScale, counted);
    });
}

template <class T>
void MixSkinManager::AddAnimation(const engine::Ref<T>& skeleton, std::string animation, bool loop, int trackIndex,
                                  float timeScale, Callback callBack) {
    Deferred<T>(skeleton, [animation, loop, trackIndex, timeScale, callBack](T& s) {
        // The caller chooses the track here, so an animation can be added on top of the main one.
        RigController::AddAnimation(s, animation, loop, trackIndex, timeScale, callBack, 0);
    });
}

template <class T>
void MixSkinManager::SetAnimationStateEvent(const engine::Ref<T>& skeleton, const engine::Ref<engine::Object>& owner,
                                            EventHandler handleAnimationStateEvent, std::string key) {
    Deferred<T>(skeleton, [owner, handleAnimationStateEvent, key](T& s) {
        // GetState is used without a null test: Deferred runs this only once the skeleton is
        // valid.
        s.GetState()->AddEventHandler(handleAnimationStateEvent, owner, key);
    });
}

template <class T>
void MixSkinManager::ClearAllTrack(const engine::Ref<T>& skeleton) {
    Deferred<T>(skeleton, [](T& s) { RigController::ClearAllTrack(s); });
}

template <class T>
void MixSkinManager::ClearTrack(const engine::Ref<T>& skeleton, int id) {
    Deferred<T>(skeleton, [id](T& s) { s.GetState()->ClearTrack(id); });
}

template <class T>
void MixSkinManager::ClearTrackAdd(const engine::Ref<T>& skeleton) {
    Deferred<T>(skeleton, [](T& s) {
        // Clears from the highest track down to 1 and leaves the main track 0 playing. With a
        // track count of 3 it clears 2 and 1; with 0 or 1 it does nothing.
        for (int id = s.GetState()->TrackCount() - 1; id >= 1; --id) s.GetState()->ClearTrack(id);
    });
}

template <class T>
void MixSkinManager::SetTimeScaleMain(const engine::Ref<T>& skeleton, float value) {
    // Changes the speed of the whole skeleton, so it also holds for animations started later.
    Deferred<T>(skeleton, [value](T& s) { s.SetTimeScale(value); });
}

template <class T>
void MixSkinManager::SetTimeScaleCurrentAnim(const engine::Ref<T>& skeleton, float value) {
    Deferred<T>(skeleton, [value](T& s) {
        // Changes only the entry now on track 0; an animation that replaces it brings its own
        // speed. With an empty track nothing happens.
        if (auto entry = s.GetState()->GetCurrent(0)) entry->SetTimeScale(value);
    });
}

template <class T>
void MixSkinManager::SetOrderLayer(const engine::Ref<T>& skeleton, int value) {
    Deferred<T>(skeleton, [value](T& s) {
        if (auto* r = RendererOf(s)) r->SetSortingOrder(value);
    });
}

template <class T>
void MixSkinManager::SetSortingLayer(const engine::Ref<T>& skeleton, std::string value) {
    Deferred<T>(skeleton, [value](T& s) {
        if (auto* r = RendererOf(s)) r->SetSortingLayerName(value);
    });
}

template <class T>
void MixSkinManager::SetOpacity(const engine::Ref<T>& skeleton, float value) {
    // Only alpha is replaced; the red, green and blue of the skeleton's tint stay.
    Deferred<T>(skeleton, [value](T& s) { s.GetSkeleton()->SetColor(s.GetSkeleton()->GetColor().WithAlpha(value)); });
}

engine::Routine MixSkinManager::FadeOpacity(std::function<bool()> ready, std::function<engine::Skeleton*()> skeleton,
                                            float value, float speed, Callback callBack) {
    // `ready` also holds once the target is gone; the loop below then ends at once.
    while (!ready()) co_await engine::NextFrame();
    // The skeleton is fetched anew each frame, because a data swap or the object's end between
    // frames would leave a kept pointer stale.
    while (engine::Skeleton* s = skeleton()) {
        engine::Color c = s->GetColor();
        // The fade ends here on the frame after arrival. A skeleton that already has the wanted
        // alpha also ends here, and then callBack does not run.
        if (c.a == value) co_return;
        // Moves by a share of the remaining gap: speed 5 at 0.02 s gives 0.1, so a fade from 1 to
        // 0 goes 0.9, 0.81 and so on. The clamp stops a long frame from going past the target.
        float t = engine::Mathf::Clamp01(speed * engine::Time::DeltaTime());
        c.a = c.a + (value - c.a) * t;
        // The steps keep getting smaller, so within 0.05 the alpha is set to the exact value; the
        // equality test above relies on that.
        bool arrived = std::fabs(c.a - value) <= 0.05f;
        if (arrived) c.a = value;
        s->SetColor(c);
        if (arrived && callBack) callBack();
        co_await engine::NextFrame();
    }
}

// Does not use Deferred, whose work runs once; a fade needs a routine of its own that lasts over
// many frames.
template <class T>
void MixSkinManager::SetFadeOpacity(const engine::Ref<T>& skeleton, float value, float speed, Callback callBack) {
    if (skeleton == nullptr) return;
    engine::Ref<T> target = skeleton;
    StartRoutine("FadeOpacity",
                 FadeOpacity([target] { return target == nullptr || target->IsValid(); },
                             [target]() -> engine::Skeleton* { return target != nullptr ? target->GetSkeleton() : nullptr; },
                             value, speed, std::move(callBack)));
}

template <class T>
void MixSkinManager::SetScaleSkeleton(const engine::Ref<T>& skeleton, engine::Vector2 scale) {
    Deferred<T>(skeleton, [scale](T& s) {
        // Sets the scale on the skeleton, not on the object's transform, so child objects and
        // layout are not scaled by it.
        s.GetSkeleton()->SetScaleX(scale.x);
        s.GetSkeleton()->SetScaleY(scale.y);
    });
}

template <class T>
void MixSkinManager::SetScaleSkeletonX(const engine::Ref<T>& skeleton, float scale) {
    // The vertical scale stays as it is; a negative value mirrors the figure left to right.
    Deferred<T>(skeleton, [scale](T& s) { s.GetSkeleton()->SetScaleX(scale); });
}

template <class T>
void MixSkinManager::SetScaleSkeletonY(const engine::Ref<T>& skeleton, float scale) {
    Deferred<T>(skeleton, [scale](T& s) { s.GetSkeleton()->SetScaleY(scale); });
}

// The two overloads differ because the renderers mask differently: a world skeleton takes a sprite
// mask mode, a canvas one is maskable or not.
void MixSkinManager::SetMask(const engine::Ref<SkeletonAnimation>& skeleton, engine::SpriteMaskInteraction mode) {
    Deferred<SkeletonAnimation>(skeleton, [mode](SkeletonAnimation& s) { s.SetMaskInteraction(mode); });
}

void MixSkinManager::SetMask(const engine::Ref<SkeletonGraphic>& skeleton, bool value) {
    Deferred<SkeletonGraphic>(skeleton, [value](SkeletonGraphic& s) { s.SetMaskable(value); });
}

template <class T>
void MixSkinManager::SetColorSkeletonSlot(const engine::Ref<T>& skeleton, std::vector<std::string> nameSlots,
                                          engine::Color color) {
    Deferred<T>(skeleton, [nameSlots, color](T& s) {
        for (const std::string& name : nameSlots) {
            // Slots are looked up when the change runs, so the names are matched against the data
            // loaded by then. Unknown names give a negative index and are skipped.
            int slot = s.GetSkeleton()->Data().FindSlot(name);
            if (slot >= 0) s.GetSkeleton()->SetSlotColor(slot, color);
        }
    });
}

// Answers at once for the data held now, so while a SetSkeletonDataAsset is still waiting, the old
// data is asked. A null skeleton gives false.
template <class T>
bool MixSkinManager::HasAnimation(const engine::Ref<T>& skeleton, const std::string& name) {
    return skeleton != nullptr && RigController::HasAnimation(skeleton->Instance(), name);
}

template <class T>
bool MixSkinManager::IsCurrentAnimation(const engine::Ref<T>& skeleton, const std::string& name) {
    return skeleton != nullptr && RigController::IsCurrentAnimation(skeleton->Instance(), name);
}

template <class T>
float MixSkinManager::GetDurationOfAnimation(const engine::Ref<T>& skeleton, const std::string& name) {
    // A null skeleton gives 0, which a caller that waits for this long should expect.
    return skeleton != nullptr ? RigController::GetDurationOfAnimation(skeleton->Instance(), name) : 0.f;
}

template <class T>
bool MixSkinManager::IsSameSkeletonDataAsset(const engine::Ref<T>& skeleton, const engine::SkeletonDataPtr& dataAsset) {
    // Compares the data handle itself, not the asset name that SetSkeletonDataAsset takes.
    return skeleton != nullptr && skeleton->Instance().DataAsset() == dataAsset;
}

// Cancelled changes are not applied and their callbacks do not run; a fade stopped midway leaves
// the alpha where it was.
void MixSkinManager::StopAllPending() { StopAllRoutines(); }

// The template bodies are only in this source file, so other files can link only to the versions
// instantiated here. A new template method that others call needs its line in this list.
#define NC_MIX_SKIN_FOR(T)                                                                                         \
    template void MixSkinManager::SetSkinSkeleton<T>(const engine::Ref<T>&, std::vector<std::string>);            \
    template void MixSkinManager::SetSkeletonDataAsset<T>(const engine::Ref<T>&, std::string,                      \
                                                          std::vector<std::string>);                               \
    template void MixSkinManager::SetAnimation<T>(const engine::Ref<T>&, std::string, bool, float, Callback);      \
    template void MixSkinManager::SetAnimationLoopCount<T>(const engine::Ref<T>&, std::string, int, float,         \
                                                           Callback);                                              \
    template void MixSkinManager::AddAnimation<T>(const engine::Ref<T>&, std::string, bool, int, float, Callback); \
    template void MixSkinManager::SetAnimationStateEvent<T>(const engine::Ref<T>&, const engine::Ref<engine::Object>&, \
                                                            EventHandler, std::string);                            \
    template void MixSkinManager::ClearAllTrack<T>(const engine::Ref<T>&);                                         \
    template void MixSkinManager::ClearTrack<T>(const engine::Ref<T>&, int);                                       \
    template void MixSkinManager::ClearTrackAdd<T>(const engine::Ref<T>&);                                         \
    template void MixSkinManager::SetTimeScaleMain<T>(const engine::Ref<T>&, float);                               \
    template void MixSkinManager::SetTimeScaleCurrentAnim<T>(const engine::Ref<T>&, float);                        \
    template void MixSkinManager::SetOrderLayer<T>(const engine::Ref<T>&, int);                                    \
    template void MixSkinManager::SetSortingLayer<T>(const engine::Ref<T>&, std::string);                          \
    template void MixSkinManager::SetOpacity<T>(const engine::Ref<T>&, float);                                     \
    template void MixSkinManager::SetFadeOpacity<T>(const engine::Ref<T>&, float, float, Callback);                \
    template void MixSkinManager::SetScaleSkeleton<T>(const engine::Ref<T>&, engine::Vector2);                     \
    template void MixSkinManager::SetScaleSkeletonX<T>(const engine::Ref<T>&, float);                              \
    template void MixSkinManager::SetScaleSkeletonY<T>(const engine::Ref<T>&, float);                              \
    template void MixSkinManager::SetColorSkeletonSlot<T>(const engine::Ref<T>&, std::vector<std::string>,         \
                                                          engine::Color);                                          \
    template bool MixSkinManager::HasAnimation<T>(const engine::Ref<T>&, const std::string&);                      \
    template bool MixSkinManager::IsCurrentAnimation<T>(const engine::Ref<T>&, const std::string&);                \
    template float MixSkinManager::GetDurationOfAnimation<T>(const engine::Ref<T>&, const std::string&);           \
    template bool MixSkinManager::IsSameSkeletonDataAsset<T>(const engine::Ref<T>&, const engine::SkeletonDataPtr&);

// One use for each supported skeleton type. SetMask is not in the list because its overloads are
// ordinary functions.
NC_MIX_SKIN_FOR(SkeletonAnimation)
NC_MIX_SKIN_FOR(SkeletonGraphic)
#undef NC_MIX_SKIN_FOR

}  // namespace GameTool

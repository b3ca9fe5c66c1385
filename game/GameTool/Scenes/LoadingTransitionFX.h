#pragma once
#include <functional>
#include <string>

#include "GameTool/SingletonComponent.h"
#include "engine/anim/Animator.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace GameTool {

enum class TransitionType { Type1 = 0, Type2 = 1 };

// The loading curtain over a scene change: it comes in (with a progress bar filling in real time
// and a running crew figure for Type2), covers the load and goes out. Its animations call
// EndLoadingInAnimEvent and EndLoadingOutAnimEvent at their ends. Lives under the persistent root.
class LoadingTransitionFX : public SingletonComponent<LoadingTransitionFX> {
public:
    using Action = std::function<void()>;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> fillProgressImage;
    engine::Ref<engine::SkeletonGraphic> mainSkeleton;
    // What the curtain shows while it is not idle (hidden again at the end of the out-animation).
    engine::Ref<engine::GameObject> content;
    Action callBackEndAnimInEvent;
    Action callBackEndAnimOutEvent;
    TransitionType transitionType = TransitionType::Type2;

    std::string nameAnimIdle = "LoadingTransitionIdle";
    std::string nameAnimInType1 = "LoadingTransitionInType1";
    std::string nameAnimOutType1 = "LoadingTransitionOutType1";
    std::string nameAnimInType2 = "LoadingTransitionInType2";
    std::string nameAnimOutType2 = "LoadingTransitionOutType2";

    LoadingTransitionFX();

    void TransitionType2(float percent, float speed, Action callBackEndFill, Action callBackEndAnimIn);
    void TransitionType1(Action callBackEndAnimIn);
    void ActiveLoading(TransitionType type, Action callBack);
    void FillLoading(float percent, float speed, Action callBack);
    void DisableLoading(Action callBack);
    // Dresses the running figure in a random crew skin and run clip.
    void RandomSkinCharacter();
    // How the figure is dressed: installed by the game's wiring, which knows the skins.
    static inline std::function<void(engine::Ref<engine::SkeletonGraphic>)> dressFigure;
    void EndLoadingInAnimEvent();
    void EndLoadingOutAnimEvent();

    // The curtain is in, covering or going out.
    bool IsShowing() const;

    // Registers the template "LoadingTransition": a canvas above every screen with the curtain.
    static void RegisterTemplate();

private:
    void Play(const std::string& state);
    void StopFill();

    engine::Tween fillTween_;
};

}  // namespace GameTool

/*
 * Drives the loading curtain as a small cycle: a transition call shows the content and plays an
 * in-animation, DisableLoading plays the matching out-animation, and the end of that one returns
 * to idle and hides the content. The chosen type is remembered between the two calls so that the
 * way out matches the way in. Callers continue through callbacks, which are stored here and run
 * when the animations report their ends or the progress fill completes. RegisterTemplate builds
 * the object tree and hands this component its references.
 */
#include "GameTool/Scenes/LoadingTransitionFX.h"

#include "GameTool/Palette.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {
namespace {
constexpr int kSortingOrder = 200;  // above the screens, the toast and the reward effects
}  // namespace

// The animations reach these methods by name, so the strings must equal the event names used in
// the clips.
LoadingTransitionFX::LoadingTransitionFX() {
    RegisterMethod("EndLoadingInAnimEvent", [this] { EndLoadingInAnimEvent(); });
    RegisterMethod("EndLoadingOutAnimEvent", [this] { EndLoadingOutAnimEvent(); });
}

void LoadingTransitionFX::Play(const std::string& state) {
    if (content != nullptr) content->SetActive(true);
    if (animator != nullptr) animator->Play(state);
}

// Also called before any fill has started, when the handle is still empty.
void LoadingTransitionFX::StopFill() {
    fillTween_.Kill(false);
    fillTween_ = {};
}

// The order matters: ActiveLoading stops any running fill and resets the bar to 0, so starting the
// new fill first would cancel it at once.
void LoadingTransitionFX::TransitionType2(float percent, float speed, Action callBackEndFill, Action callBackEndAnimIn) {
    ActiveLoading(TransitionType::Type2, std::move(callBackEndAnimIn));
    FillLoading(percent, speed, std::move(callBackEndFill));
}

void LoadingTransitionFX::TransitionType1(Action callBackEndAnimIn) {
    ActiveLoading(TransitionType::Type1, std::move(callBackEndAnimIn));
}

// The callback is stored before the animation starts, so it is in place when the end event
// arrives. A callback still waiting from an earlier call is replaced without being run.
void LoadingTransitionFX::ActiveLoading(TransitionType type, Action callBack) {
    callBackEndAnimInEvent = std::move(callBack);
    transitionType = type;
    if (type == TransitionType::Type2) {
        StopFill();
        if (fillProgressImage != nullptr) fillProgressImage->SetFillAmount(0);
        RandomSkinCharacter();
        Play(nameAnimInType2);
    } else {
        Play(nameAnimInType1);
    }
}

void LoadingTransitionFX::FillLoading(float percent, float speed, Action callBack) {
    StopFill();
    if (fillProgressImage == nullptr) {
        // Without a bar there is nothing to wait for, so the callback runs at once and the
        // caller's sequence still moves on.
        if (callBack) callBack();
        return;
    }
    // Being speed based, the tween treats speed as fill per second rather than a duration: from 0
    // to 0.8 at 0.4 takes 2 seconds. Ignoring the time scale keeps the bar moving while the game
    // is paused.
    fillTween_ = engine::Tweens::DOFillAmount(fillProgressImage, percent, speed)
                     .SetSpeedBased()
                     .SetEase(engine::Ease::InOutQuad)
                     .SetIgnoreTimeScale()
                     .OnComplete([callBack] {
                         if (callBack) callBack();
                     });
}

// Uses the type set by the last ActiveLoading call. For Type2 a fill still in progress is stopped
// and the bar emptied before the curtain leaves.
void LoadingTransitionFX::DisableLoading(Action callBack) {
    callBackEndAnimOutEvent = std::move(callBack);
    if (transitionType == TransitionType::Type2) {
        StopFill();
        if (fillProgressImage != nullptr) fillProgressImage->SetFillAmount(0);
        Play(nameAnimOutType2);
    } else {
        Play(nameAnimOutType1);
    }
}

void LoadingTransitionFX::RandomSkinCharacter() {
    // Until the game installs dressFigure, the figure keeps the look it was built with.
    if (mainSkeleton != nullptr && dressFigure) dressFigure(mainSkeleton);
}

void LoadingTransitionFX::EndLoadingInAnimEvent() {
    // Taken out and cleared before the call, because the callback may start another transition
    // that stores a new callback in this member; clearing afterwards would erase it.
    auto callBack = std::move(callBackEndAnimInEvent);
    callBackEndAnimInEvent = nullptr;
    if (callBack) callBack();
}

void LoadingTransitionFX::EndLoadingOutAnimEvent() {
    auto callBack = std::move(callBackEndAnimOutEvent);
    callBackEndAnimOutEvent = nullptr;
    // The callback runs while the content is still active, so IsShowing is true inside it; going
    // idle and hiding come after.
    if (callBack) callBack();
    if (animator != nullptr) animator->Play(nameAnimIdle);
    if (content != nullptr) content->SetActive(false);
}

bool LoadingTransitionFX::IsShowing() const { return content != nullptr && content->ActiveSelf(); }

void LoadingTransitionFX::RegisterTemplate() {
    engine::Templates::Register("LoadingTransition", [](engine::Transform* parent) {
        using engine::UiAnchors;
        auto canvas = engine::ui::MakeCanvas("LoadingCanvas", kSortingOrder, parent);
        auto root = engine::ui::Group(canvas, "LoadingTransition");
        auto content = engine::ui::Blocker(root, "Content", Palette::Night);
        content.Add<engine::CanvasGroup>();
        engine::ui::Label(engine::ui::Group(content, "TitleBox").Anchor(UiAnchors::Center()).Size({900, 140}).At({0, 420}),
                          "Title", "Night Crew", 88, Palette::Gold);
        auto figure = engine::ui::Group(content, "Figure").Anchor(UiAnchors::Center()).Size({400, 400}).At({0, -60});
        auto skeleton = figure.Add<engine::SkeletonGraphic>("Crew/Character");
        // Matches the bar's tween, so the figure also keeps running when game time is stopped.
        skeleton->SetUnscaledTime(true);
        skeleton->SetRaycastTarget(false);
        auto bar =
            engine::ui::Panel(content, "ProgressBar", UiAnchors::Center(), {760, 56}, "", Palette::Panel).At({0, -420});
        // Centred in the 760 by 56 bar, this leaves a border of 10 at the sides and 8 above and
        // below.
        auto fill = engine::ui::Panel(bar, "Fill", UiAnchors::Center(), {740, 40}, "", Palette::Green);
        auto image = fill.Get<engine::Image>();
        // The fill amount shows only on a Filled image, so the type and direction are set along
        // with it.
        image->SetType(engine::Image::Type::Filled);
        image->SetFillMethod(engine::Image::FillMethod::Horizontal);
        image->SetFillAmount(0);
        engine::ui::Label(engine::ui::Group(content, "LabelBox").Anchor(UiAnchors::Center()).Size({760, 80}).At({0, -510}),
                          "Label", "Loading...", 40, engine::Color::White());

        auto fx = root.Add<LoadingTransitionFX>();
        fx->fillProgressImage = image;
        fx->mainSkeleton = skeleton;
        fx->content = content.Handle();
        fx->animator = root.Add<engine::Animator>("LoadingTransition");
        // Hides only the content. The root, which holds the animator and this component, stays
        // active so that Play can bring the curtain up later.
        content.Active(false);
        return canvas.Handle();
    });
}

}  // namespace GameTool

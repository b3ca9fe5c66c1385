#pragma once
#include "Data/Types/BossType.h"
#include "GameTool/Screens/BasePopup.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Button;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace Night {

// The defeat popup ("LosePopup"): shows the player's figure in its skin and, when a monster
// caused the defeat, first that monster's full-screen "fear" shot. It counts the defeat, reports
// the end of the game, and its one button leads through an interstitial back home.
class LosePopup : public GameTool::BasePopup {
public:
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Text> loseTitle;
    // Why the night was lost: a monster's catch, or the clock running out.
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::GameObject> contentObj;
    engine::Ref<engine::GameObject> currencyObj;
    engine::Ref<engine::SkeletonGraphic> characterSkeleton;
    engine::Ref<engine::SkeletonGraphic> bossSkeleton;
    engine::Ref<engine::SkeletonGraphic> fearBossSkeleton;
    // The kind whose fear shot plays (None: the plain path); set by ShowBossFear.
    GameTool::BossType fearKind = GameTool::BossType::None;
    bool fearShowing = false;

    void Init(const Args& args) override;
    void ShowBossFear();
    void CloseButtonClick();
    void EventEndAnimClosePopup();

    // The kind that defeated the player in this scene: the night's player killer, else None.
    static GameTool::BossType KillerKind();
    // The line under the title for a defeat by `killer` (None: the time ran out).
    static const char* MessageFor(GameTool::BossType killer);

    static void RegisterTemplate();

protected:
    void BuildContent(engine::UiNode content) override;

private:
    void SetupEnable();
    engine::Routine DelayShowBossFear();
    // The content shown over the dimmed background, the defeat sound.
    void ShowContent();

    bool asked_ = false;
};

}  // namespace Night

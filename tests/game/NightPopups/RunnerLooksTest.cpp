/*
 * Plays short runner levels and checks what ends up on screen: where the controls lie, which
 * figure is drawn on top, and what the victory popup shows. Each test starts its own straight
 * level through the fixture and reads live objects rather than settings. Lengths from the canvas
 * and from the world meet only after both are turned into screen pixels. The victory test has to
 * let the run play to its end, because the popup appears only then.
 */
#include <gtest/gtest.h>

#include <string>

#include "Night/Popups/WinPopupController.h"
#include "Presentation/Rig/MixSkinManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Skeleton.h"
#include "engine/rig/Skin.h"
#include "engine/render/TextMesh.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/Modes/RunnerFixture.h"
#include "support/UiRects.h"

using Modes::TypeGamePlayStatus;

namespace {

// The runner as a player sees it: the controls, the runner's name, the victory's title.
class RunnerLooksTest : public RunnerFixture {};

// The jump and slide buttons sit on the floor below the running line, where nothing of the run
// passes behind them.
TEST_F(RunnerLooksTest, TheJumpAndSlideButtonsStayBelowTheRunningLine) {
    Start(Setup().Play(Straight(60)));
    Play();
    auto* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    auto* edge = Level()->GetTransform()->Find("Map/Ground/Edge");
    ASSERT_NE(edge, nullptr);
    auto edgeBox = edge->GetGameObject()->GetComponent<engine::SpriteRenderer>()->Bounds();
    // The top of the ground's edge sprite (y plus height) becomes a height in screen pixels, the
    // unit the buttons are brought to below.
    float line = camera->WorldToScreenPoint({0, edgeBox.y + edgeBox.height, 0}).y;
    for (const char* name : {"JumpButton", "SlideButton"}) {
        auto* button = Hud()->GetTransform()->Find(std::string("GameplayContent/") + name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->GetGameObject()->ActiveInHierarchy()) << name;
        // The rectangle is in canvas units, so its edges are multiplied by the root canvas's scale
        // before they meet the line: at a scale of 2, a top edge at 150 counts as 300 px.
        float k = engine::Canvas::Of(button->GetGameObject())->RootCanvas()->ScaleFactor();
        UiRect r = UiRect::Of(*button->GetGameObject()->GetRectTransform());
        EXPECT_LT(r.y1 * k, line) << name << " " << r.y0 * k << ".." << r.y1 * k << " reaches " << r.y1 * k - line << " px over the running line at " << line;
        EXPECT_GE(r.y0 * k, 0.f) << name;
    }
}

// The runner's name is drawn over the chaser closing in, not hidden behind it.
TEST_F(RunnerLooksTest, TheRunnersNameDrawsOverTheChaser) {
    Start(Setup().Play(Straight(60)));
    auto name = Runner()->GetGameObject()->GetComponentInChildren<engine::TextMesh>(true);
    ASSERT_NE(name, nullptr);
    // Pairs compare by their first member, then by their second: a higher sorting layer wins
    // whatever the order, so (2, 0) is above (1, 50), and the order decides only within one layer.
    auto key = [](const engine::RendererComponent& r) { return std::pair{r.SortingLayerRank(), r.SortingOrder()}; };
    for (auto& mesh : Runner()->GetGameObject()->GetComponentsInChildren<engine::TextMesh>(true))
        for (auto& part : Chaser()->GetGameObject()->GetComponentsInChildren<engine::SkeletonAnimation>(true))
            EXPECT_GT(key(*mesh), key(*part)) << mesh->GetGameObject()->Name() << " under " << part->GetGameObject()->Name();
}

// The runner's victory shows the crew's title: the player's figure in the skin worn.
TEST_F(RunnerLooksTest, TheVictoryShowsTheCrewTitleInThePlayersSkin) {
    Start(Setup().Play(Straight(12)));
    auto data = GameTool::GameData::Instance();
    data->SetSkinSelectedID(3);
    Play();
    // At most 900 frames are spent waiting. The loop ends quietly when they run out, and the
    // assertion after it reports the failure.
    for (int i = 0; i < 900 && !Showing(GameTool::eUIName::VictoryPopup); ++i) Frames(1);
    ASSERT_TRUE(Showing(GameTool::eUIName::VictoryPopup));
    Seconds(0.5f);
    auto win = GameTool::CanvasManager::Instance()->FindEnabling(GameTool::eUIName::VictoryPopup).As<Night::WinPopupController>();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(Night::WinPopupController::ShowsCrewTitle());
    EXPECT_EQ(win->titleText->GetText(), "VICTORY!");
    ASSERT_TRUE(win->winCharacter->GetGameObject()->ActiveInHierarchy());
    auto* skeleton = win->winCharacter->GetSkeleton();
    ASSERT_NE(skeleton, nullptr);
    ASSERT_NE(skeleton->GetSkin(), nullptr);
    // Skin 3, selected before the run was played, must come out as this named skin on the popup's
    // own skeleton.
    EXPECT_EQ(skeleton->GetSkin()->Name(), "Char/B3");
}

}  // namespace

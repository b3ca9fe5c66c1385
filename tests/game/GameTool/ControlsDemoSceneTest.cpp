/*
 * Loads the controls demo scene and checks it from outside: steering keys are fed through
 * InputFeed, frames are run, and the marker's sprite bounds are compared with the camera's world
 * rectangle. A second test measures the hint text against the screen margins. Both start from the
 * scene that SetUp loads.
 */
#include <gtest/gtest.h>

#include "GameTool/Demo/ControlsDemoScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPainter.h"
#include "support/EngineTest.h"

using namespace engine;

class ControlsDemoSceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameTool::ControlsDemoScene::RegisterScene();
        ASSERT_TRUE(SceneManager::LoadScene("ControlsDemoScene"));
        auto demo = Object::FindObjectOfType<GameTool::ControlsDemoScene>();
        ASSERT_TRUE(demo != nullptr);
        // The demo component sits on the marker itself, so its object is the one to measure.
        marker = Ref<GameObject>(demo->GetGameObject());
    }
    Ref<GameObject> marker;
};

TEST_F(ControlsDemoSceneTest, TheMarkerStopsAtEveryEdgeOfTheView) {
    struct Case {
        KeyCode key;
        Vector2 direction;  // the edge it ends against
    };
    const Case cases[] = {{KeyCode::RightArrow, {1, 0}}, {KeyCode::UpArrow, {0, 1}},
                          {KeyCode::LeftArrow, {-1, 0}}, {KeyCode::DownArrow, {0, -1}}};
    // The cases share one scene, so each starts where the last ended: after the right edge, the
    // left key has to cross the full width.
    for (const Case& c : cases) {
        InputFeed::KeyDown(c.key);
        Frames(6 * 60);  // long enough to cross the whole view
        InputFeed::KeyUp(c.key);
        Frames(2);
        Rect view = Camera::Main()->WorldRect();
        Rect body = marker->GetComponent<SpriteRenderer>()->Bounds();
        EXPECT_GE(body.x, view.x - 1e-3f) << int(c.key);
        EXPECT_GE(body.y, view.y - 1e-3f) << int(c.key);
        EXPECT_LE(body.x + body.width, view.x + view.width + 1e-3f) << int(c.key);
        EXPECT_LE(body.y + body.height, view.y + view.height + 1e-3f) << int(c.key);
        // Pressed against the edge it was steered to.
        float reached = c.direction.x > 0   ? body.x + body.width - (view.x + view.width)
                        : c.direction.x < 0 ? body.x - view.x
                        : c.direction.y > 0 ? body.y + body.height - (view.y + view.height)
                                            : body.y - view.y;
        // The limits above would also pass for a marker that stayed in the middle. With a view
        // from -5 to 5 and a body 1 wide at x = 4, the gap is 4 + 1 - 5 = 0.
        EXPECT_NEAR(reached, 0, 1e-3f) << int(c.key);
    }
}

TEST_F(ControlsDemoSceneTest, TheHintFitsInsideTheSafeMargins) {
    Ref<Text> text;
    for (auto& t : Object::FindObjectsOfType<Text>())
        if (t->GetGameObject()->Name() == "Hint") text = t;
    ASSERT_TRUE(text != nullptr);
    GameObject* hint = text->GetGameObject();
    EXPECT_FALSE(text->Overflows());
    Rect box = UiPainter::WorldBounds(*hint->GetRectTransform());
    EXPECT_GE(box.x, 40.f);
    // On a canvas 1080 wide the right edge may reach 1040.
    EXPECT_LE(box.x + box.width, 1080.f - 40.f);
    EXPECT_LE(box.y + box.height, 1920.f - 40.f);
    EXPECT_LE(text->LayoutFor(1).Size().x, box.width);
}

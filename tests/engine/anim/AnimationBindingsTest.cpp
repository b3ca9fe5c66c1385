/*
 * Checks how animation curves are evaluated and how their values reach the objects they name. The
 * first part samples a bare curve between, on and beyond its keys. The second plays a one-state
 * controller over a small object tree, where a curve names a child path, a component and a
 * property, and the component may be one the engine learns of only through registration. Curves
 * without a usable target must be reported and must not hold up the others.
 */
#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "engine/anim/AnimationBindings.h"
#include "engine/anim/AnimationCurve.h"

using namespace engine;

namespace {
struct CurveCase {
    CurveInterpolation interpolation;
    float time;
    float expected;
};

class CurveEvaluation : public ::testing::TestWithParam<CurveCase> {};
}  // namespace

// The curve rises from 0 to 10 in the first second, stays at 10 for the next and falls back to 0
// at 3. Outside the keys the nearest end value holds, so -1 and 9 both give 0. Step keeps the left
// key's value until the next key's time: 0 at 0.99, 10 at 1. Smooth eases by 3t²-2t³: at 0.25 that
// is 0.1875 - 0.03125 = 0.15625, times 10 is 1.5625.
TEST_P(CurveEvaluation, KeysAreJoinedByTheirInterpolation) {
    const CurveCase& c = GetParam();
    AnimationCurve curve({{0, 0}, {1, 10}, {2, 10}, {3, 0}}, c.interpolation);
    EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Cases, CurveEvaluation,
                         ::testing::Values(CurveCase{CurveInterpolation::Linear, -1, 0},
                                           CurveCase{CurveInterpolation::Linear, 0.25f, 2.5f},
                                           CurveCase{CurveInterpolation::Linear, 1.5f, 10},
                                           CurveCase{CurveInterpolation::Linear, 2.5f, 5},
                                           CurveCase{CurveInterpolation::Linear, 9, 0},
                                           CurveCase{CurveInterpolation::Step, 0.99f, 0},
                                           CurveCase{CurveInterpolation::Step, 1, 10},
                                           CurveCase{CurveInterpolation::Step, 2.99f, 10},
                                           CurveCase{CurveInterpolation::Smooth, 0.25f, 1.5625f},
                                           CurveCase{CurveInterpolation::Smooth, 0.5f, 5},
                                           CurveCase{CurveInterpolation::Smooth, 3, 0}));

namespace {
// A component of some other module, animated only through the registry.
class Fader : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    Color color = Color::White();
    float glow = 0;
};

// The last three curves cannot be bound, each for a different reason: no such child, a child
// without the component, and a component without the property. The missing-target test counts one
// warning for each.
const char* kPose = R"({
  "defaultState": "Pose",
  "states": [{"name": "Pose", "clip": "Pose"}],
  "clips": {"Pose": {"duration": 1, "curves": [
    {"property": "Transform.localPosition.x", "keys": [[0, 0], [1, 4]]},
    {"path": "Body", "property": "Transform.localScale.y", "keys": [[0, 1], [1, 3]]},
    {"path": "Body/Arm", "property": "Transform.localRotation.z", "keys": [[0, 0], [1, 90]]},
    {"path": "Body/Arm", "property": "GameObject.active", "interpolation": "step", "keys": [[0, 1], [0.5, 0]]},
    {"path": "Panel", "property": "RectTransform.anchoredPosition.y", "keys": [[0, 0], [1, -200]]},
    {"path": "Panel", "property": "RectTransform.sizeDelta.x", "keys": [[0, 100], [1, 300]]},
    {"path": "Panel", "property": "Fader.color.a", "keys": [[0, 1], [1, 0]]},
    {"path": "Panel", "property": "Fader.glow", "keys": [[0, 0], [1, 2]]},
    {"path": "Missing", "property": "Transform.localScale.x", "keys": [[0, 2]]},
    {"path": "Body", "property": "Fader.glow", "keys": [[0, 1]]},
    {"property": "Transform.wobble", "keys": [[0, 1]]}
  ]}}
})";

class AnimationBindingsScene : public AnimatorTest {
protected:
    void SetUp() override {
        AnimatorTest::SetUp();
        // Colour needs a getter as well as a setter, because a curve drives a single channel and
        // the other three must be kept; a plain float is simply overwritten.
        AnimationBindings::RegisterColor<Fader>("color", &Fader::GetColor, &Fader::SetColor);
        AnimationBindings::RegisterFloat<Fader>("glow", [](Fader& f, float v) { f.glow = v; });
        log = std::make_unique<LogCapture>();
        animator = MakeAnimator(kPose);
        // The children are created after the controller was set and must still be found, so curve
        // targets cannot be fixed at SetController.
        body = GameObject::Create("Body", actor->GetTransform());
        arm = GameObject::Create("Arm", body->GetTransform());
        panel = GameObject::CreateUI("Panel", actor->GetTransform());
        fader = panel->AddComponent<Fader>();
        fader->color = Color(0.2f, 0.4f, 0.6f, 1);
    }
    std::unique_ptr<LogCapture> log;
    Ref<Animator> animator;
    Ref<GameObject> body, arm, panel;
    Ref<Fader> fader;
};
}  // namespace

TEST_F(AnimationBindingsScene, ClipsDriveBuiltInAndRegisteredPropertiesByPath) {
    // Update(0) enters the default state; the next call moves a quarter of the way between the
    // keys. Width, for example, goes from 100 towards 300 and reaches 100 + 200 * 0.25 = 150.
    animator->Update(0);
    animator->Update(0.25f);
    EXPECT_FLOAT_EQ(actor->GetTransform()->LocalPosition().x, 1);
    EXPECT_FLOAT_EQ(body->GetTransform()->LocalScale().y, 1.5f);
    EXPECT_FLOAT_EQ(arm->GetTransform()->LocalRotation(), 22.5f);
    EXPECT_TRUE(arm->ActiveSelf());
    EXPECT_FLOAT_EQ(panel->GetRectTransform()->AnchoredPosition().y, -50);
    EXPECT_FLOAT_EQ(panel->GetRectTransform()->SizeDelta().x, 150);
    EXPECT_FLOAT_EQ(fader->color.a, 0.75f);
    EXPECT_FLOAT_EQ(fader->color.g, 0.4f) << "one channel leaves the others alone";
    EXPECT_FLOAT_EQ(fader->glow, 0.5f);

    // Now at 0.75, past the step key at 0.5 that switches Arm off; its rotation curve goes on to
    // 90 * 0.75 = 67.5.
    animator->Update(0.5f);
    EXPECT_FALSE(arm->ActiveSelf());
    EXPECT_FLOAT_EQ(arm->GetTransform()->LocalRotation(), 67.5f) << "an inactive child is still posed";
}

TEST_F(AnimationBindingsScene, MissingTargetsAreSkippedWithOneWarningEach) {
    // The curves are applied over several updates, yet the counts stay at one: the warning belongs
    // to the curve, not to the frame.
    for (int i = 0; i < 5; ++i) animator->Update(0.1f);
    EXPECT_EQ(log->CountContaining("there is no object 'Missing'"), 1);
    EXPECT_EQ(log->CountContaining("animates Body/Fader.glow but the object has no such component"), 1);
    EXPECT_EQ(log->CountContaining("Transform.wobble, an unknown property"), 1);
    EXPECT_EQ(log->Count(LogLevel::Warning), 3);
    EXPECT_GT(actor->GetTransform()->LocalPosition().x, 0) << "the other curves still play";

    // A target that appears later is found on the next Rebind.
    GameObject::Create("Missing", actor->GetTransform());
    // Rebind leaves the animator without a state, so Update(0) is needed to enter Pose again and
    // apply its key at 0, which sets the scale to 2.
    animator->Rebind();
    animator->Update(0);
    EXPECT_EQ(actor->GetTransform()->Find("Missing")->LocalScale().x, 2);
    EXPECT_EQ(log->CountContaining("there is no object 'Missing'"), 1);
}

/*
 * Checks tweens whose value follows a shape, such as shakes, punches, jumps and paths, along with
 * colour, fill, rotation and UI tweens and the TweenAnimation component. Apart from the test that
 * samples a curve directly, each one sets up a target, starts tweens on it, steps frames at 60 to
 * the second and reads the target back. Landing values are mostly compared exactly, values in mid
 * flight with a tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TweenTestSupport.h"
#include "engine/core/Component.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {
// Stands in for a sprite, image or text: the colour and fill accessors the shortcuts need.
class Swatch : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    float GetFillAmount() const { return fill; }
    void SetFillAmount(float f) { fill = f; }
    // Public so that a test can change one channel in the middle of a tween.
    Color color{1, 0, 0, 1};
    float fill = 1;
};

float Offset(const Ref<Transform>& t, Vector3 from) { return (t->LocalPosition() - from).Magnitude(); }
}  // namespace

TEST_F(TweenTest, ShakeWithFadeOutReturnsToTheStartAndDiesDown) {
    Vector3 start{3, 4, 0};
    auto t = MakeTransform(start);
    Tweens::DOShakePosition(t, 1.f, Vector3{30, 30, 0}, 10, 90, false, true);
    float early = 0, late = 0;
    for (int f = 1; f <= 60; ++f) {
        Frames(1);
        // With a strength of 30 on both x and y, the offset can be at most 30 times the root of 2,
        // about 42.4.
        EXPECT_LE(Offset(t, start), 30 * std::sqrt(2.f) + 1e-3);
        // early is the peak of the first 20 frames and late that of the last 15. Peaks are
        // compared because a shake may pass close to its start in any single frame.
        if (f <= 20) early = std::max(early, Offset(t, start));
        if (f > 45) late = std::max(late, Offset(t, start));
    }
    EXPECT_EQ(t->LocalPosition(), start);
    EXPECT_GT(early, 10.f);
    EXPECT_LT(late, early / 2);
}

TEST_F(TweenTest, ShakesOfRotationScaleAndAnchorEndOnTheStart) {
    auto t = MakeTransform();
    t->SetLocalRotation(15);
    auto ui = GameObject::CreateUI("Panel")->GetRectTransform();
    ui->SetAnchoredPosition({5, 5});
    Tweens::DOShakeRotation(t, 0.5f, 40);
    Tweens::DOShakeScale(t, 0.5f, 0.5f);
    Tween anchor = Tweens::DOShakeAnchorPos(ui, 0.5f, Vector2{30, 0}, 10, 90, true, true);
    bool moved = false;
    // Stops one frame short of the 0.5 s, so these checks see the shake in motion; the frame after
    // the loop has to bring everything back to the start.
    for (int f = 0; f < 29; ++f) {
        Frames(1);
        // Remembered over all frames, since x may be at 5 in some of them.
        moved = moved || ui->AnchoredPosition().x != 5.f;
        EXPECT_FLOAT_EQ(ui->AnchoredPosition().y, 5);  // no strength on y
        EXPECT_FLOAT_EQ(ui->AnchoredPosition().x, std::round(ui->AnchoredPosition().x));  // snapping
    }
    Frames(1);
    EXPECT_TRUE(moved);
    EXPECT_FLOAT_EQ(t->LocalRotation(), 15);
    EXPECT_EQ(t->LocalScale(), Vector3::One());
    EXPECT_EQ(ui->AnchoredPosition(), (Vector2{5, 5}));
    EXPECT_FALSE(anchor.IsActive());
}

TEST_F(TweenTest, PunchSwingsAndSettles) {
    auto t = MakeTransform();
    Tweens::DOPunchScale(t, Vector3{0.5f, 0.5f, 0}, 0.5f, 10, 1);
    // 0.05 s in, the punch is still on its outward swing; the other 27 frames complete the 0.5 s.
    Frames(3);
    EXPECT_GT(t->LocalScale().x, 1.f);
    Frames(27);
    EXPECT_EQ(t->LocalScale(), Vector3::One());
}

TEST_F(TweenTest, JumpHopsAndLandsOnTheEnd) {
    auto t = MakeTransform();
    // Two hops of height 2 in one second: each takes 30 frames and covers 5 along x, so the first
    // top is at x 2.5 after 15 frames.
    Tweens::DOJump(t, {10, 0, 0}, 2, 2, 1.f).SetEase(Ease::Linear);
    Frames(15);  // top of the first hop
    EXPECT_NEAR(t->Position().x, 2.5f, 1e-3);
    EXPECT_NEAR(t->Position().y, 2, 1e-3);
    Frames(15);  // between the hops
    EXPECT_NEAR(t->Position().y, 0, 1e-3);
    Frames(30);
    EXPECT_EQ(t->Position(), (Vector3{10, 0, 0}));
}

TEST_F(TweenTest, LinearPathReportsEachWaypointAndKeepsAnEvenSpeed) {
    auto t = MakeTransform();
    std::vector<int> reached;
    // With SetSpeedBased the 20 is a speed. The path is 10 + 10 long and so lasts 1 s, with the
    // corner at frame 30 and the middle of the second leg at frame 45.
    Tween path = Tweens::DOPath(t, {{10, 0, 0}, {10, 10, 0}}, 20.f)
                     .SetSpeedBased()
                     .SetEase(Ease::Linear)
                     .OnWaypointChange([&](int i) { reached.push_back(i); });
    Frames(30);
    EXPECT_NEAR(t->Position().x, 10, 1e-3);
    EXPECT_NEAR(t->Position().y, 0, 1e-3);
    Frames(15);
    EXPECT_NEAR(t->Position().y, 5, 1e-3);
    Frames(15);
    EXPECT_EQ(t->Position(), (Vector3{10, 10, 0}));
    // Two points were given but three are reported: index 0 is the position the target started
    // from.
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(path.IsActive());
}

TEST_F(TweenTest, CatmullRomPathPassesThroughItsWaypoints) {
    TweenPath curve({{0, 0, 0}, {5, 3, 0}, {10, 0, 0}, {12, 6, 0}}, PathType::CatmullRom, 10);
    for (int i = 0; i < 4; ++i) {
        // Turns the waypoint's index into a distance along the curve and that distance back into a
        // point, which must be the waypoint again.
        Vector3 p = curve.PointAtDistance(curve.DistanceOfPoint(i));
        EXPECT_NEAR((p - curve.Points()[i]).Magnitude(), 0, 1e-4) << i;
    }
    // The straight lengths are the roots of 34, 34 and 40.
    EXPECT_GT(curve.Length(), 5.83f + 5.83f + 6.32f);  // longer than the straight segments
    // Even speed: equal distance steps give nearly equal chords.
    float step = curve.Length() / 40;
    for (int k = 1; k < 40; ++k) {
        float chord = (curve.PointAtDistance(step * k) - curve.PointAtDistance(step * (k - 1))).Magnitude();
        // A chord cuts across the bend and is a little shorter than the distance along the curve,
        // hence the 5 percent.
        EXPECT_NEAR(chord, step, step * 0.05f);
    }
}

TEST_F(TweenTest, ColourFadeAndFillOnAnyColouredComponent) {
    auto go = GameObject::Create("Sprite");
    Ref<Swatch> swatch = go->AddComponent<Swatch>();
    Tweens::DOFade(swatch, 0.f, 0.5f);
    Frames(10);
    swatch->color.g = 1;  // a colour change during a fade is kept
    Frames(20);
    // Red and blue are as they began, green is the change made at frame 10, and alpha is the only
    // channel the fade wrote.
    EXPECT_EQ(swatch->color, (Color{1, 1, 0, 0}));
    Tweens::DOColor(swatch, Color{0, 0, 1, 1}, 0.5f).SetEase(Ease::Linear);
    Tweens::DOFillAmount(swatch, 0.f, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(swatch->color.b, 0.5f, 1e-3);
    EXPECT_NEAR(swatch->fill, 0.5f, 1e-3);
    // Both tweens are only halfway and have the component itself as their target, so the call
    // finds two.
    EXPECT_EQ(Tweens::KillByTarget(swatch), 2);
}

TEST_F(TweenTest, AnchoredPositionAxesAndSizeDelta) {
    auto ui = GameObject::CreateUI("Bar")->GetRectTransform();
    ui->SetSizeDelta({0, 40});
    Tweens::DOSizeDelta(ui, {335, 40}, 0.5f);
    Tweens::DOAnchorPosX(ui, -500, 0.5f);
    // No ease is set above, so the values are read only at the end, where the ease makes no
    // difference.
    Frames(30);
    EXPECT_EQ(ui->SizeDelta(), (Vector2{335, 40}));
    EXPECT_EQ(ui->AnchoredPosition(), (Vector2{-500, 0}));
}

TEST_F(TweenTest, TypedPropertyTweensWriteWorldRotationAndAnchoredPositionHalfway) {
    auto parent = MakeTransform();
    parent->SetLocalRotation(30);
    auto child = MakeTransform();
    child->SetParent(parent.Get());  // keeps its world rotation 0: local -30
    Tweens::DORotate(child, 90, 0.5f).SetEase(Ease::Linear);  // world 0 -> 90: local -30 -> 60
    auto ui = GameObject::CreateUI("Badge")->GetRectTransform();
    Tweens::DOAnchorPos(ui, {100, 50}, 0.5f).SetEase(Ease::Linear);
    auto bar = GameObject::CreateUI("Bar")->GetRectTransform();
    bar->SetAnchoredPosition({7, 0});
    Tweens::DOAnchorPosY(bar, -40, 0.5f).SetEase(Ease::Linear);
    // Halfway, the world rotation is 45; less the parent's 30 that leaves a local 15.
    Frames(15);
    EXPECT_NEAR(child->Rotation(), 45, 1e-3);
    EXPECT_NEAR(child->LocalRotation(), 15, 1e-3);
    EXPECT_NEAR(ui->AnchoredPosition().x, 50, 1e-3);
    EXPECT_NEAR(ui->AnchoredPosition().y, 25, 1e-3);
    EXPECT_NEAR(bar->AnchoredPosition().x, 7, 1e-6);  // the other axis is left as it is
    EXPECT_NEAR(bar->AnchoredPosition().y, -20, 1e-3);
    Object::Destroy(child->GetGameObject());
    // Destroy does not end the tween at once: the object goes at the end of the next frame, and
    // the tween notices when it is next stepped. All three still count here.
    EXPECT_EQ(Tweens::ActiveCount(), 3);
    Frames(2);  // a destroyed target ends its tween silently
    EXPECT_EQ(Tweens::ActiveCount(), 2);
}

TEST_F(TweenTest, TweenAnimationPlaysPausesAndRestartsById) {
    auto go = GameObject::Create("Badge");
    auto anim = go->AddComponent<TweenAnimation>();
    anim->SetId("0");
    // The recipe is handed the object and builds the tween for it, so the component can make the
    // tween when it starts to play.
    anim->SetRecipe([](GameObject& g) { return Tweens::DOScale(g.GetTransform(), 2.f, 0.5f).SetEase(Ease::Linear); });
    Frames(31);  // starts on the first frame, plays 30
    Transform* t = go->GetTransform();
    EXPECT_FLOAT_EQ(t->LocalScale().x, 2);
    EXPECT_TRUE(anim->GetTween().IsActive());  // kept for restarts
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_EQ(Tweens::RestartById("0"), 1);
    // A restart writes the start value at once, before another frame runs.
    EXPECT_FLOAT_EQ(t->LocalScale().x, 1);
    Frames(15);
    anim->Pause();
    Frames(10);
    EXPECT_NEAR(t->LocalScale().x, 1.5f, 1e-3);
    Object::Destroy(go);
    // One frame is enough to remove the tween, although it is paused.
    Frames(1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, TweenAnimationWithoutAutoPlayWaitsForPlay) {
    auto go = GameObject::Create("Marker");
    auto anim = go->AddComponent<TweenAnimation>();
    // Has to be set before the first frame, on which the component would otherwise start by
    // itself.
    anim->SetAutoPlay(false);
    anim->SetRecipe([](GameObject& g) { return Tweens::DOMoveX(g.GetTransform(), 4, 0.5f); });
    Frames(10);
    EXPECT_FLOAT_EQ(go->GetTransform()->Position().x, 0);
    anim->Play();
    // Play starts the tween at once, so 30 frames cover its 0.5 s, without the extra frame that
    // auto play takes.
    Frames(30);
    EXPECT_FLOAT_EQ(go->GetTransform()->Position().x, 4);
}

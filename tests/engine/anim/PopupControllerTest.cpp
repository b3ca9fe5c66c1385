#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "engine/anim/AnimationBindings.h"

using namespace engine;

namespace {
// Stands in for the interface's group fade, registered under the name the popup clips use.
class FadeGroup : public Component {
public:
    float alpha = 1;
};

// The popup as the screen manager builds it: the animator on the root, the content below it.
class PopupController : public AnimatorTest {
protected:
    void SetUp() override {
        AnimatorTest::SetUp();
        AnimationBindings::RegisterFloat<FadeGroup>("alpha", [](FadeGroup& g, float v) { g.alpha = v; }, "CanvasGroup");
        popup = GameObject::CreateUI("Popup");
        content = GameObject::CreateUI("Content", popup->GetTransform());
        group = popup->AddComponent<FadeGroup>();
        recorder = popup->AddComponent<CallRecorder>();
        for (const char* m : {"StartEventAnimOpenPopup", "EndEventAnimOpenPopup", "StartEventAnimClosePopup",
                              "EndEventAnimClosePopup"})
            recorder->Listen(m);
        animator = popup->AddComponent<Animator>("Popup");
        ASSERT_NE(animator->Controller(), nullptr);
    }
    // What the popup driver does to open or close: back to Idle at once, then the booleans.
    void Drive(bool open) {
        animator->Rebind();
        animator->Update(0);
        animator->SetBool("open", open);
        animator->SetBool("close", !open);
    }
    long FramesUntil(const std::string& method) {
        for (long n = 1; n <= 120; ++n) {
            Frames(1);
            if (!recorder->calls.empty() && recorder->calls.back().method == method) return n;
        }
        return -1;
    }
    float Scale() const { return content->GetTransform()->LocalScale().x; }

    Ref<GameObject> popup, content;
    Ref<FadeGroup> group;
    Ref<Animator> animator;
};
}  // namespace

TEST_F(PopupController, OpenAndCloseRunInRealTimeWithTheirEvents) {
    EXPECT_EQ(animator->UpdateMode(), AnimatorUpdateMode::UnscaledTime);
    Time::SetTimeScale(0);  // popups open over a paused game

    Drive(true);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_EQ(FramesUntil("StartEventAnimOpenPopup"), 1);
    EXPECT_FLOAT_EQ(Scale(), 0.8f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_EQ(FramesUntil("EndEventAnimOpenPopup"), 18) << "0.3 s at 60 frames a second";
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FLOAT_EQ(group->alpha, 1);

    Drive(false);
    EXPECT_EQ(FramesUntil("StartEventAnimClosePopup"), 1);
    EXPECT_EQ(FramesUntil("EndEventAnimClosePopup"), 12) << "0.2 s";
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_LT(Scale(), 1);

    Frames(30);
    EXPECT_EQ(recorder->Methods(), (std::vector<std::string>{"StartEventAnimOpenPopup", "EndEventAnimOpenPopup",
                                                             "StartEventAnimClosePopup", "EndEventAnimClosePopup"}));
}

/*
 * Checks that the currency bar switches an animator flag on and off in a fixed rhythm, by sampling
 * the flag at chosen times.
 */
#include <gtest/gtest.h>

#include "Presentation/Effects/CurrencyManager.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace GameTool;

class CurrencyManagerTest : public EngineTest {};

TEST_F(CurrencyManagerTest, ThePlusButtonsPulseForTwoSecondsInEveryTwelve) {
    auto go = GameObject::Create("CurrencyBar");
    auto animator = go->AddComponent<Animator>();
    animator->SetController(AnimatorControllerLoader::Parse(
        R"({"parameters": [{"name": "ScaleButton", "type": "bool"}], "defaultState": "Idle", "states": [{"name": "Idle"}]})",
        "test.json", "Bar"));
    auto bar = go->AddComponent<CurrencyManager>();
    bar->animator = animator;
    std::vector<bool> samples;
    // The flag is on during 0 to 2 s, 12 to 14 s and 24 to 26 s, so samples at 1, 13 and 25 s are
    // true and the others fall in the pauses.
    for (double t : {1.0, 3.0, 11.0, 13.0, 15.0, 25.0}) {
        while (Time::Now() < t) Frames(1);
        samples.push_back(animator->GetBool("ScaleButton"));
    }
    EXPECT_EQ(samples, (std::vector<bool>{true, false, false, true, false, true}));
}

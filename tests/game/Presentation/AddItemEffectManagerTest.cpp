/*
 * Checks the coin and diamond flights against two separate amounts in the profile: the saved
 * balance, which a flight leaves alone, and the shown counter, which steps as icons land or
 * depart. The fixture builds the profile, the pool and the effect manager, then Run plays frames
 * and records how a shown counter changes. Times are read from the unscaled clock relative to
 * start, so a test that checks them must set start just before it launches the flight. Callbacks,
 * the count of running effects and icon scales are checked alongside.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Data/Profile/GameData.h"
#include "GameTool/Pooling/PoolingManager.h"
#include "Presentation/Effects/AddItemEffectManager.h"
#include "Presentation/Effects/ItemShowUIController.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/GameTool/SaveFixture.h"

using namespace engine;
using namespace GameTool;

namespace {
class AddItemEffectManagerTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        profile = GameObject::Create("GameData")->AddComponent<GameData>();
        GameObject::Create("PoolingManager")->AddComponent<PoolingManager>();
        effects = GameObject::Create("AddItemEffectManager")->AddComponent<AddItemEffectManager>();
        profile->SetCoin(100);
        profile->SetDiamond(10);
        // Copies the saved amounts into the shown counters, so it has to follow SetCoin and
        // SetDiamond; the tests count from 100 and 10.
        profile->SetDataFake();
        Frames(1);
    }
    // Steps frame by frame, noting when the shown coins change.
    struct Change {
        // Seconds since start on the unscaled clock, taken after the frame in which the counter
        // changed.
        double time;
        int shown;
    };
    // Compares the counter once per frame, so two landings within one frame would show up as a
    // single, larger change. A flight's own launch call happens before Run, so a change made
    // inside that call is not recorded.
    std::vector<Change> Run(double seconds, ItemResourceType type = ItemResourceType::Coin) {
        std::vector<Change> changes;
        int last = Shown(type);
        // Unscaled time keeps this loop moving at time scale 0; with scaled time the paused test
        // would never leave it.
        double end = Time::UnscaledNow() + seconds;
        while (Time::UnscaledNow() < end) {
            Frames(1);
            if (Shown(type) != last) changes.push_back({Time::UnscaledNow() - start, (last = Shown(type))});
        }
        return changes;
    }
    int Shown(ItemResourceType type) const {
        return type == ItemResourceType::Diamond ? profile->DiamondFake : profile->CoinFake;
    }
    // Stays 0 in tests that look at amounts and ignore the times.
    double start = 0;
    Ref<GameData> profile;
    Ref<AddItemEffectManager> effects;
};
}  // namespace

TEST_F(AddItemEffectManagerTest, AGainOfThreeCoinsOnlyCountsUpTheShownCounterWithTheEndCallbackBeforeTheLastLanding) {
    double ended = -1;
    int arrivals = 0;
    start = Time::UnscaledNow();
    effects->ShowItemsUI(ItemResourceType::Coin, 3, {}, [&] { ++arrivals; }, [&] { ended = Time::UnscaledNow() - start; });
    EXPECT_EQ(profile->Coin(), 100);  // the ledger credits; a flight only shows the coins landing
    EXPECT_EQ(profile->CoinFake, 100);
    EXPECT_EQ(effects->countShowUI, 1);
    auto changes = Run(3);
    // One change per coin, giving 101, 102 and 103; a share landing twice or two landing together
    // would break the count.
    ASSERT_EQ(changes.size(), 3u);
    for (size_t i = 0; i < changes.size(); ++i) EXPECT_EQ(changes[i].shown, 101 + int(i));
    EXPECT_EQ(profile->CoinFake, 103);
    EXPECT_EQ(profile->Coin(), 100);
    EXPECT_EQ(arrivals, 3);
    // Badge 0.2 s; launches 0.1 s apart; an icon lands 1.5 s after its launch; the end comes
    // 0.1 + 1 s after the last launch and 0.2 s of shrinking, before the last icon lands.
    EXPECT_NEAR(changes[0].time, 1.7, 0.05);
    // Launches fall at 0.2, 0.3 and 0.4 s, so the landings come at 1.7, 1.8 and 1.9 s.
    EXPECT_NEAR(changes[2].time, 1.9, 0.05);
    // The last launch at 0.4 s plus 1.1 s and 0.2 s gives 1.7 s, which is why code run by the end
    // callback can still see the counter one or two coins short.
    EXPECT_NEAR(ended, 1.7, 0.05);
    EXPECT_LT(ended, changes[2].time);
    EXPECT_EQ(effects->countShowUI, 0);
}

// Shares are whole numbers: 25 over ten icons is 2 each, nine of them bring 18 and the last brings
// the remaining 7. A value of 3 sends three icons of 1, so no icon carries an empty share.
TEST_F(AddItemEffectManagerTest, SharesSplitTheValueAndTheLastArrivalTakesTheRemainder) {
    struct Case {
        ItemResourceType type;
        int value;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {ItemResourceType::Coin, 25, {2, 2, 2, 2, 2, 2, 2, 2, 2, 7}},
        {ItemResourceType::Diamond, 3, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        int before = Shown(c.type);
        start = Time::UnscaledNow();
        effects->ShowItemsUI(c.type, c.value);
        // Ten icons need about 2.6 s (last launch at 1.1 s, then 1.5 s of flight), so 4 s covers
        // the whole flight before the next case starts.
        auto changes = Run(4, c.type);
        std::vector<int> steps;
        // Moving before along with each change turns running totals into the separate shares.
        for (const Change& ch : changes) steps.push_back(ch.shown - before), before = ch.shown;
        // Every icon takes the same time, so they land in launch order.
        EXPECT_EQ(steps, c.steps);
    }
}

// The end callback stays silent here, so a caller cannot wait on it when the amount may be zero or
// negative.
TEST_F(AddItemEffectManagerTest, NothingAtAllForAValueOfZeroOrLess) {
    bool called = false;
    effects->ShowItemsUI(ItemResourceType::Coin, 0, {}, nullptr, [&] { called = true; });
    effects->ShowItemsUI(ItemResourceType::Coin, -4, {}, nullptr, [&] { called = true; });
    Run(3);
    EXPECT_FALSE(called);
    EXPECT_EQ(profile->Coin(), 100);
    EXPECT_EQ(effects->countShowUI, 0);
}

// Both flights are still running when they are cut off: with ten icons the end would come at about
// 2.4 s, and the reset happens at 1.75 s. The one call in liveEnds therefore comes from
// EndAllEffects, not from a natural end.
TEST_F(AddItemEffectManagerTest, EndingEveryEffectAtAResetStopsCounterChangesAndCallsOnlyLiveOwners) {
    auto liveOwner = GameObject::Create("Screen");
    auto goneOwner = GameObject::Create("OldScreen");
    int liveEnds = 0, goneEnds = 0, goneArrivals = 0;
    effects->ShowItemsUI(ItemResourceType::Coin, 10, {}, nullptr, [&] { ++liveEnds; }, liveOwner);
    effects->ShowItemsUI(ItemResourceType::Coin, 10, {}, [&] { ++goneArrivals; }, [&] { ++goneEnds; }, goneOwner);
    // The owner passed with a flight guards its callbacks: once it is destroyed, neither arrivals
    // nor the end are reported, although the icons have landed.
    Object::Destroy(goneOwner);
    Run(1.75);  // the first icons have landed
    EXPECT_EQ(goneArrivals, 0);
    // A scene load: the shown counters go back to the saved amounts, the effects end.
    profile->SetDataFake();
    effects->EndAllEffects();
    EXPECT_EQ(liveEnds, 1);
    EXPECT_EQ(goneEnds, 0);
    EXPECT_EQ(effects->countShowUI, 0);
    // Icons still in the air must not land later, or they would push the counter above the amount
    // just restored.
    auto changes = Run(3);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(profile->CoinFake, 100);  // the saved balance: a flight never credits
    EXPECT_EQ(liveEnds, 1);
}

// A negative amount counts down when icons leave, where a gain counts up when they land. With 10
// diamonds and -5, the counter reads 9 on return from the call and reaches 5 after four more
// departures.
TEST_F(AddItemEffectManagerTest, ASpendLowersTheShownCounterAtEachDeparture) {
    auto target = GameObject::CreateUI("Card", effects->canvasUI.Get());
    bool ended = false;
    int departures = 0;
    start = Time::UnscaledNow();
    effects->ShowItemFromDefaultUIToEndUI(ItemResourceType::Diamond, Ref<Transform>(target->GetTransform()), -5,
                                          ItemEffectDef::Spend(5), [&] { ++departures; }, nullptr, [&] { ended = true; });
    EXPECT_EQ(profile->Diamond(), 10);   // the ledger charges; the flight only shows it
    EXPECT_EQ(profile->DiamondFake, 9);  // no badge: the first icon leaves inside the call
    auto changes = Run(3, ItemResourceType::Diamond);
    ASSERT_EQ(changes.size(), 4u);
    // The first recorded change is the second icon, 0.1 s after the one that left inside the call.
    EXPECT_NEAR(changes.front().time, 0.1, 0.03);
    EXPECT_EQ(changes.back().shown, 5);
    EXPECT_EQ(departures, 5);
    EXPECT_TRUE(ended);
}

// Peaks are 1 + 0.2 = 1.2 for a gain and 0.8 + 0.2 = 1.0 for a spend.
TEST_F(AddItemEffectManagerTest, ArrivingIconsGrowToTheirEndScalePlusAFifth) {
    struct Case {
        const char* what;
        bool spend;
        float endScale;
    };
    for (const Case& c : {Case{"gain", false, 1.f}, Case{"spend", true, 0.8f}}) {
        SCOPED_TRACE(c.what);
        auto target = GameObject::CreateUI("Card", effects->canvasUI.Get());
        if (c.spend)
            effects->ShowItemFromDefaultUIToEndUI(ItemResourceType::Diamond, Ref<Transform>(target->GetTransform()), -3,
                                                  ItemEffectDef::Spend(3), nullptr, nullptr, nullptr);
        else
            effects->ShowItemsUI(ItemResourceType::Coin, 3, {});
        // The largest scale any icon reaches: the end scale on landing, then 0.2 more as it fades.
        float largest = 0;
        // The peak lasts briefly, so scales are sampled after each of the 240 frames, about 4 s,
        // instead of once at the end.
        for (int i = 0; i < 240; ++i) {
            Frames(1);
            for (int k = 0; k < effects->canvasUI->ChildCount(); ++k) {
                Transform* child = effects->canvasUI->GetChild(k);
                // Inactive icons and other canvas children, such as the card, must not count
                // towards the maximum.
                if (child->GetGameObject()->ActiveSelf() && child->GetGameObject()->GetComponent<ItemShowUIController>())
                    largest = std::max(largest, child->LocalScale().x);
            }
        }
        EXPECT_NEAR(largest, c.endScale + 0.2f, 0.02f);
    }
}

// Screen flights run on unscaled time and world sprites on scaled time, so 3 s at time scale 0
// finish the first and leave the second untouched.
TEST_F(AddItemEffectManagerTest, WhilePausedScreenFlightsPlayOnAndWorldSpritesWait) {
    int screenArrivals = 0, spriteArrivals = 0, spriteEnds = 0;
    Time::SetTimeScale(0);
    effects->ShowItemsUI(ItemResourceType::Coin, 3, {}, [&] { ++screenArrivals; });
    ItemEffectDef world;
    // The path from (0, 0) to (3, 4) is 5 units long, so at this speed it takes 0.625 s once time
    // runs again.
    world.timeMove = 8;  // units per second
    effects->ShowItemsSpriteToPos(ItemResourceType::Coin, {0, 0, 0}, {3, 4, 0}, 2, world, [&] { ++spriteArrivals; },
                                  [&] { ++spriteEnds; });
    effects->ShowItemsSpriteToPos(ItemResourceType::Coin, {0, 0, 0}, {3, 4, 0}, 0, world, nullptr, [&] { ++spriteEnds; });
    Run(3);
    EXPECT_EQ(screenArrivals, 3);
    EXPECT_EQ(spriteArrivals, 0);
    EXPECT_EQ(spriteEnds, 0);
    Time::SetTimeScale(1);
    Run(3);
    EXPECT_EQ(spriteArrivals, 2);
    EXPECT_EQ(spriteEnds, 1);  // the call with no sprite never calls back
    EXPECT_EQ(profile->CoinFake, 103);
}

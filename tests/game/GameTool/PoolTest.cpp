/*
 * Exercises the object pool with two small templates and a table written by the fixture. GetObject
 * hands out an instance for a key, Disable puts it back in the queue for its key and variant, and
 * later requests take it from there. The tests look directly into DisPoolers, the waiting
 * instances, and ListObj, the created ones, to see what was reused. They also cover bad table
 * rows, instances changed or destroyed outside the pool, and the shipped table.
 */
#include <gtest/gtest.h>

#include <set>

#include "GameTool/Pooling/PoolingManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "support/EngineTest.h"

using namespace engine;
using GameTool::BasePooling;
using GameTool::ePrefabPool;
using GameTool::PoolingManager;

namespace {
class CountingFx : public BasePooling {
public:
    int inits = 0;
    // Counts hand-outs, so a test can tell a reused instance that was set up again from one that
    // was merely reactivated.
    void Init(const std::vector<std::any>&) override { ++inits; }
};

void RegisterFx(const std::string& name, float rotation) {
    // Name and rotation are captured by value because the template runs long after this function
    // has returned.
    Templates::Register(name, [name, rotation](Transform* parent) {
        auto go = GameObject::Create(name, parent);
        go->GetTransform()->SetLocalRotation(rotation);
        // A scale other than 1 lets a test see whether the pool overwrites it.
        go->GetTransform()->SetLocalScale({3, 3, 1});
        go->AddComponent<CountingFx>();
        return go;
    });
}

class PoolTest : public EngineTest {
protected:
    Ref<PoolingManager> pool;

    void SetUp() override {
        EngineTest::SetUp();
        RegisterFx("Test/FxA", 30);
        RegisterFx("Test/FxB", 60);
        auto go = GameObject::Create("Pool");
        // Kept inactive until the table is filled, so the manager first wakes with its rows in
        // place.
        go->SetActive(false);
        pool = go->AddComponent<PoolingManager>();
        // Covers a key with two variants, one with a single variant, one with none, and a name
        // that is no key and must not disturb the others. Pet has no row at all.
        pool->Serialpizers.Serializers = {{"Blood", {"Test/FxA", "Test/FxB"}},
                                          {"CoinItemIngame", {"Test/FxA"}},
                                          {"KeyLevel", {}},
                                          {"NotAKey", {"Test/FxA"}}};
        go->SetActive(true);
    }
};
}  // namespace

TEST_F(PoolTest, BothVariantsAreHandedOutAndReturnToTheirOwnQueue) {
    std::set<int> seen;
    // Each item goes back before the next request, so forty rounds need just one instance per
    // variant while leaving ample room for both to turn up.
    for (int i = 0; i < 40; ++i) {
        auto item = pool->GetObject(ePrefabPool::Blood, nullptr, {0, 0, 0});
        ASSERT_TRUE(item != nullptr);
        seen.insert(item->index);
        item->Disable();
        auto& queue = pool->DisPoolers[ePrefabPool::Blood][item->index];
        ASSERT_FALSE(queue.empty());
        // Queues are kept per variant; the item must land at the back of the one matching its
        // index.
        EXPECT_TRUE(queue.back() == item);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
    EXPECT_EQ(pool->ListObj[ePrefabPool::Blood].size(), 2u) << "one instance per variant, reused";
}

TEST_F(PoolTest, ReuseGivesTheSameInstanceAtTheNewPlaceWithInitAgain) {
    auto first = pool->GetObject(ePrefabPool::CoinItemIngame, nullptr, {1, 2, 0});
    auto fx = first.As<CountingFx>();
    EXPECT_EQ(fx->inits, 1);
    first->Disable();
    auto second = pool->GetObject(ePrefabPool::CoinItemIngame, nullptr, {5, 6, 0});
    EXPECT_TRUE(second == first);
    EXPECT_TRUE(second->GetGameObject()->ActiveSelf());
    EXPECT_EQ(second->GetTransform()->Position(), Vector3(5, 6, 0));
    // Init runs on each hand-out, not once per instance.
    EXPECT_EQ(fx->inits, 2);
}

TEST_F(PoolTest, ZeroScaleAndRotationKeepTheTemplatesRotationAndScaleOne) {
    // Zero means "not given": scale becomes 1 rather than the template's 3, while rotation stays
    // at the template's 30.
    auto item = pool->GetObject(ePrefabPool::CoinItemIngame, nullptr, {}, {}, {});
    EXPECT_EQ(item->GetTransform()->LocalScale(), Vector3(1, 1, 1));
    EXPECT_FLOAT_EQ(item->GetTransform()->Rotation(), 30);
    item->Disable();
    auto again = pool->GetObject(ePrefabPool::CoinItemIngame, nullptr, {}, {2, 2, 1}, {0, 0, 90});
    EXPECT_EQ(again->GetTransform()->LocalScale(), Vector3(2, 2, 1));
    EXPECT_FLOAT_EQ(again->GetTransform()->Rotation(), 90);
    again->Disable();
    // The instance still carries the 90 degrees of its last use, so the pool must put the
    // template's angle back itself.
    auto third = pool->GetObject(ePrefabPool::CoinItemIngame, nullptr, {}, {}, {});
    EXPECT_FLOAT_EQ(third->GetTransform()->Rotation(), 30) << "back to the template's rotation";
}

TEST_F(PoolTest, EmptyOrMissingKeysLogAndReturnNull) {
    LogCapture log;
    // A row without prefabs and a missing row are treated alike: a log line and null.
    EXPECT_TRUE(pool->GetObject(ePrefabPool::KeyLevel, nullptr, {}) == nullptr);
    EXPECT_TRUE(pool->GetObject(ePrefabPool::Pet, nullptr, {}) == nullptr);
    EXPECT_TRUE(log.Contains("Prefab of KeyLevel is empty"));
    EXPECT_TRUE(log.Contains("Prefab of Pet is empty"));
}

TEST_F(PoolTest, TheKeyNameDecidesTheQueueAndReactivatedInstancesAreSkipped) {
    auto item = pool->GetObject(ePrefabPool::CoinItemIngame, nullptr, {});
    item->poolName = ePrefabPool::Blood;  // disagrees with its name string
    item->Disable();
    // Disable takes the key from the name string and corrects the field, so the item is not filed
    // under Blood.
    EXPECT_EQ(item->poolName, ePrefabPool::CoinItemIngame);
    EXPECT_EQ(pool->DisPoolers[ePrefabPool::CoinItemIngame][0].size(), 1u);

    // The item is still in the queue while active. Handing it out would give one instance to two
    // users.
    item->GetGameObject()->SetActive(true);  // activated behind the pool's back
    auto other = pool->GetObject(ePrefabPool::CoinItemIngame, nullptr, {});
    EXPECT_FALSE(other == item);
}

TEST_F(PoolTest, TimedDisableAndDisableAllQueueEachInstanceOnce) {
    auto a = pool->GetObject(ePrefabPool::CoinItemIngame, nullptr, {});
    a->Disable(0.5f);
    // At 60 frames a second, 0.5 s is 30 frames; the checks stand one frame before and one after.
    Frames(29);
    EXPECT_TRUE(a->GetGameObject()->ActiveSelf());
    Frames(2);
    EXPECT_FALSE(a->GetGameObject()->ActiveSelf());
    // This takes the instance that "a" gave back, so only "c" is new and two are queued at the
    // end, not three.
    auto b = pool->GetObject(ePrefabPool::CoinItemIngame, nullptr, {});
    auto c = pool->GetObject(ePrefabPool::CoinItemIngame, nullptr, {});
    pool->DisableAllObject();
    // Items already queued must not be queued again, or one instance could later be handed out
    // twice.
    pool->DisableAllObject();
    EXPECT_EQ(pool->DisPoolers[ePrefabPool::CoinItemIngame][0].size(), 2u);
    EXPECT_FALSE(b->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(c->GetGameObject()->ActiveSelf());
}

TEST_F(PoolTest, InstancesParentedToAnOldSceneAreNeverHandedOutAgain) {
    Object::DontDestroyOnLoad(pool->GetGameObject());
    auto sceneParent = GameObject::Create("Level");
    // Placed under an object of the scene, this one is destroyed with it; the next, without a
    // parent, stays under the pool, which outlives the load.
    auto placed = pool->GetObject(ePrefabPool::CoinItemIngame, sceneParent->GetTransform(), {});
    auto kept = pool->GetObject(ePrefabPool::CoinItemIngame, nullptr, {});
    // Both are now waiting in the queue, so after the load it still holds an entry for a destroyed
    // instance.
    pool->DisableAllObject();
    SceneManager::RegisterScene("Next", [](Scene&) {});
    SceneManager::LoadScene("Next");
    Frames(1);
    EXPECT_TRUE(placed == nullptr);
    auto first = pool->GetObject(ePrefabPool::CoinItemIngame, nullptr, {});
    // The queue has nothing usable left, so this must be a newly created instance.
    auto second = pool->GetObject(ePrefabPool::CoinItemIngame, nullptr, {});
    EXPECT_TRUE(first == kept) << "the instance under its holder survives with the pool";
    EXPECT_TRUE(second != nullptr);
    EXPECT_FALSE(second == kept);
}

TEST_F(PoolTest, TheShippedTableHasARowForEveryKey) {
    auto table = GameTool::PoolingTable::Load();
    auto byKey = table.ByKey();
    // One value of the enum is expected to have no row.
    EXPECT_EQ(byKey.size(), engine::EnumCount<ePrefabPool>() - 1);
}

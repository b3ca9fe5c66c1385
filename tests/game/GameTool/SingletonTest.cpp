/*
 * Pins down the contract of the singleton bases through small test types: who holds the role, when
 * a lookup searches, logs or returns null, and what happens to duplicates. The tests build objects
 * or registered scenes, run frames so that hooks and destruction take effect, then compare
 * handles, because a handle to a destroyed object reads as null. The role is shared state behind
 * each type, so the order of lookups within a test matters.
 */
#include <gtest/gtest.h>

#include "GameTool/PersistentRoot.h"
#include "GameTool/SingletonComponent.h"
#include "GameTool/SingletonUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/EngineTest.h"

using namespace engine;

namespace test {
class GameData : public GameTool::SingletonComponent<GameData> {
public:
    int awakes = 0;

protected:
    void Awake() override {
        // The base runs first because it settles who holds the role; IsDuplicate has its answer
        // only after that. Returning early keeps a duplicate out of awakes.
        SingletonComponent::Awake();
        if (IsDuplicate()) return;
        ++awakes;
    }
};
class SceneManagerThing : public GameTool::SingletonComponent<SceneManagerThing> {};
class HomeMenu : public GameTool::SingletonUI<HomeMenu> {};
}  // namespace test

class SingletonTest : public EngineTest {};

TEST_F(SingletonTest, TheFirstInstanceKeepsTheRoleAndADuplicateLosesItsWholeObject) {
    auto first = GameObject::Create("First");
    auto a = first->AddComponent<test::GameData>();
    auto second = GameObject::Create("Second");
    auto secondChild = GameObject::Create("Child", second->GetTransform());
    second->AddComponent<test::GameData>();
    EXPECT_TRUE(test::GameData::Instance() == a.Get());
    // The duplicate is still to be destroyed at this point; the frame lets that happen, and the
    // child goes with its parent.
    Frames(1);
    EXPECT_TRUE(second == nullptr);
    EXPECT_TRUE(secondChild == nullptr);
    EXPECT_TRUE(first != nullptr);
    EXPECT_EQ(a->awakes, 1);
}

TEST_F(SingletonTest, AnInactiveInstanceIsFoundBeforeItsCreationHook) {
    auto go = GameObject::Create("Hidden");
    go->SetActive(false);
    auto m = go->AddComponent<test::GameData>();
    // This has to come before Instance(), which finds the inactive component and caches it.
    // IsInstanceValid reports the cache without searching.
    EXPECT_FALSE(test::GameData::IsInstanceValid());
    EXPECT_TRUE(test::GameData::Instance() == m.Get());
    // Its creation hook later sees that the cached instance is itself and keeps it.
    go->SetActive(true);
    Frames(1);
    EXPECT_TRUE(go != nullptr);
    EXPECT_EQ(m->awakes, 1);
    EXPECT_TRUE(test::GameData::Instance() == m.Get());
}

TEST_F(SingletonTest, AMissingInstanceLogsOnEveryAccessAndIsValidNeverLogs) {
    LogCapture log;
    EXPECT_FALSE(test::GameData::IsInstanceValid());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(test::GameData::Instance() == nullptr);
    EXPECT_TRUE(test::GameData::Instance() == nullptr);
    // Two lookups, two errors: a miss is not remembered. ASSERT guards the index into Lines()
    // below.
    ASSERT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(log.Lines()[0].text, "GameDatais Null");
    EXPECT_THROW(test::GameData::Instance()->awakes++, NullReferenceError);
}

TEST_F(SingletonTest, AfterASceneChangeTheNewScenesInstanceIsReturned) {
    SceneManager::RegisterScene("One", [](Scene&) { GameObject::Create("M")->AddComponent<test::SceneManagerThing>(); });
    SceneManager::LoadScene("One");
    auto first = test::SceneManagerThing::Instance();
    ASSERT_TRUE(first != nullptr);
    // Loading the same scene again runs its builder again, so a new "M" replaces the one that
    // first points to.
    SceneManager::LoadScene("One");
    Frames(1);
    auto second = test::SceneManagerThing::Instance();
    EXPECT_TRUE(first == nullptr);
    ASSERT_TRUE(second != nullptr);
    EXPECT_TRUE(second->GetGameObject()->GetScene() == SceneManager::GetActiveScene());
}

TEST_F(SingletonTest, ScreensUseTheSameRulesAndStayCachedWhileHidden) {
    auto screen = GameObject::Create("Home")->AddComponent<test::HomeMenu>();
    screen->GetGameObject()->SetActive(false);  // hidden for reuse, as the screen manager does
    EXPECT_FALSE(screen->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(test::HomeMenu::Instance() == screen.Get());
}

TEST_F(SingletonTest, ThePersistentRootSurvivesLoadsAndASecondRootDestroysItself) {
    SceneManager::RegisterScene("Start", [](Scene&) {
        auto root = GameObject::Create("Root");
        root->AddComponent<GameTool::PersistentRoot>();
        GameObject::Create("Profile", root->GetTransform())->AddComponent<test::GameData>();
    });
    SceneManager::RegisterScene("Empty", [](Scene&) {});
    SceneManager::LoadScene("Start");
    // Handles taken from the first load, so the later comparisons can tell the original root and
    // profile from the second pair.
    auto root = GameTool::PersistentRoot::instance;
    auto profile = test::GameData::Instance();
    ASSERT_TRUE(root != nullptr);
    SceneManager::LoadScene("Empty");
    SceneManager::LoadScene("Start");  // builds a second root with its own profile
    Frames(1);
    EXPECT_TRUE(root != nullptr);
    EXPECT_TRUE(GameTool::PersistentRoot::instance == root);
    EXPECT_TRUE(profile != nullptr);
    // One profile left means the second root took its child down with it.
    EXPECT_EQ(Object::FindObjectsOfType<test::GameData>().size(), 1u);
    EXPECT_EQ(Object::FindObjectsOfType<GameTool::PersistentRoot>().size(), 1u);
}

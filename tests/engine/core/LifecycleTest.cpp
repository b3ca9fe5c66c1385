/*
 * Checks the life of objects from creation to destruction: the order of the hooks, activation,
 * deferred destruction, scene loading and reparenting. A recorder behaviour writes its id and the
 * hook's name to one shared list, which SetUp empties, and the tests compare that list after calls
 * and frames. Several tests clear it midway, so that a later comparison covers only what the last
 * steps caused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
std::vector<std::string> events;

// The id goes in front of each hook's name, so that one list can show how the hooks of several
// objects interleave.
class Recorder : public Behaviour {
public:
    std::string id;
    explicit Recorder(std::string name) : id(std::move(name)) {}

protected:
    void Awake() override { events.push_back(id + ".Awake"); }
    void OnEnable() override { events.push_back(id + ".OnEnable"); }
    void Start() override { events.push_back(id + ".Start"); }
    void Update() override { events.push_back(id + ".Update"); }
    void OnDisable() override { events.push_back(id + ".OnDisable"); }
    void OnDestroy() override { events.push_back(id + ".OnDestroy"); }
};

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events.clear();
    }
};

using Events = std::vector<std::string>;
}  // namespace

TEST_F(LifecycleTest, HooksRunInOrderForAnActiveObject) {
    auto go = GameObject::Create("A");
    go->AddComponent<Recorder>("a");
    // Adding the component to an active object runs Awake and OnEnable inside the call; Start
    // waits for the next frame and comes just before the first Update.
    EXPECT_EQ(events, (Events{"a.Awake", "a.OnEnable"}));
    Frames(1);
    EXPECT_EQ(events, (Events{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
    events.clear();
    go->SetActive(false);
    Frames(1);
    Object::Destroy(go);
    Frames(1);
    // OnDisable came from SetActive. Destroying an object that is already inactive does not run it
    // again, so only OnDestroy follows.
    EXPECT_EQ(events, (Events{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, SceneBuildRunsCreationHooksAfterEverythingExistsAndChildrenStartAfterParents) {
    SceneManager::RegisterScene("Built", [](Scene&) {
        auto parent = GameObject::Create("P");
        auto child = GameObject::Create("C", parent->GetTransform());
        // The child's component is added first, yet parents start first.
        child->AddComponent<Recorder>("c");
        parent->AddComponent<Recorder>("p");
        EXPECT_TRUE(events.empty()) << "no hook may run while the scene is being built";
    });
    SceneManager::LoadScene("Built");
    // Once the builder has returned, the held hooks run component by component in the order of
    // adding: the child's pair first, then the parent's.
    EXPECT_EQ(events, (Events{"c.Awake", "c.OnEnable", "p.Awake", "p.OnEnable"}));
    events.clear();
    Frames(1);
    // The size must be certain before the first two events are cut out below. The other two are
    // the updates, whose order is left open.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(Events(events.begin(), events.begin() + 2), (Events{"p.Start", "c.Start"}));
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnFirstActivation) {
    auto parent = GameObject::Create("P");
    parent->SetActive(false);
    // The child is never switched off itself; being under an inactive parent is enough to hold
    // back its hooks.
    auto child = GameObject::Create("C", parent->GetTransform());
    child->AddComponent<Recorder>("c");
    Frames(2);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(events, (Events{"c.Awake", "c.OnEnable"}));
    Frames(1);
    EXPECT_EQ(events, (Events{"c.Awake", "c.OnEnable", "c.Start", "c.Update"}));

    events.clear();
    // No frame is needed between the two calls, as the enable hooks run inside SetActive.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(events, (Events{"c.OnDisable", "c.OnEnable"})) << "awake and start run once only";
}

TEST_F(LifecycleTest, DisabledBehaviourStartsWhenFirstEnabledAndSkipsUpdates) {
    auto go = GameObject::Create("A");
    auto r = go->AddComponent<Recorder>("a");
    // Awake and OnEnable have run by now but Start has not, so it is still owed when the behaviour
    // is enabled again.
    r->SetEnabled(false);
    events.clear();
    Frames(2);
    EXPECT_TRUE(events.empty());
    r->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(events, (Events{"a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrame) {
    auto parent = GameObject::Create("P");
    auto child = GameObject::Create("C", parent->GetTransform());
    auto pr = parent->AddComponent<Recorder>("p");
    child->AddComponent<Recorder>("c");
    // Gets Start and the first Update out of the way, so that the events below come from the
    // destruction alone.
    Frames(1);
    events.clear();

    Object::Destroy(parent);
    EXPECT_TRUE(parent != nullptr) << "still alive until the frame ends";
    EXPECT_TRUE(parent->IsPendingDestroy());
    EXPECT_TRUE(child->IsPendingDestroy());
    EXPECT_TRUE(events.empty());
    Frames(1);
    EXPECT_TRUE(parent == nullptr);
    EXPECT_TRUE(child == nullptr);
    EXPECT_TRUE(pr == nullptr);
    // The tree goes in two passes, each parent first: everything is disabled before anything is
    // destroyed.
    EXPECT_EQ(events, (Events{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}))
        << "a pending object is not updated any more";
    // A reference to a destroyed object compares equal to null, and using it throws instead of
    // reaching freed memory.
    EXPECT_THROW(parent->Name(), NullReferenceError);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    auto go = GameObject::Create("A");
    auto r = go->AddComponent<Recorder>("a");
    Frames(1);
    events.clear();
    // Given a component, Destroy removes just that one, again at the end of the frame; the object
    // stays and no longer finds it.
    Object::Destroy(r);
    Frames(1);
    EXPECT_TRUE(r == nullptr);
    EXPECT_TRUE(go != nullptr);
    EXPECT_EQ(events, (Events{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_TRUE(go->GetComponent<Recorder>() == nullptr);
}

TEST_F(LifecycleTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        int updates = 0;
        void Update() override {
            ++updates;
            throw std::runtime_error("boom");
        }
    };
    auto a = GameObject::Create("A")->AddComponent<Thrower>();
    GameObject::Create("B")->AddComponent<Recorder>("b");
    LogCapture log;
    Frames(2);
    // Two updates and two log lines show that a throw does not disable the behaviour: it is called
    // again in the next frame.
    EXPECT_EQ(a->updates, 2);
    EXPECT_EQ(log.CountContaining("boom"), 2);
    EXPECT_NE(std::find(events.begin(), events.end(), "b.Update"), events.end());
}

TEST_F(LifecycleTest, FindByTypeSeesInactiveObjectsAndThePersistentRoot) {
    auto hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    auto r = hidden->AddComponent<Recorder>("h");
    // The recorder has not woken, as its object is inactive, yet a search that includes inactive
    // objects still finds it.
    EXPECT_TRUE(Object::FindObjectOfType<Recorder>(true) == r.Get());
    EXPECT_TRUE(Object::FindObjectOfType<Recorder>(false) == nullptr);

    SceneManager::RegisterScene("Next", [](Scene&) {});
    auto kept = GameObject::Create("Kept");
    auto keptChild = GameObject::Create("KeptChild", kept->GetTransform());
    auto kr = keptChild->AddComponent<Recorder>("k");
    // Keeping the root keeps its children too, so the recorder on KeptChild survives the load
    // while Hidden goes with the old scene.
    Object::DontDestroyOnLoad(kept);
    SceneManager::LoadScene("Next");
    Frames(1);
    EXPECT_TRUE(hidden == nullptr);
    EXPECT_TRUE(kept != nullptr);
    EXPECT_TRUE(Object::FindObjectOfType<Recorder>() == kr.Get());
}

TEST_F(LifecycleTest, AsyncLoadTakesAtLeastOneFrame) {
    SceneManager::RegisterScene("Later", [](Scene&) { GameObject::Create("Thing"); });
    auto op = SceneManager::LoadSceneAsync("Later");
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone);
    EXPECT_NE(SceneManager::GetActiveScene()->Name(), "Later");
    bool completed = false;
    // Has to be added before the frame that finishes the load, which is when the callbacks are
    // run.
    op->completed.push_back([&](AsyncOperation&) { completed = true; });
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(completed);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Later");
    // The new scene holds only what its builder made.
    EXPECT_EQ(SceneManager::GetActiveScene()->RootCount(), 1u);

    LogCapture log;
    // An unregistered name gives false or a null operation, and each call logs a line with the
    // name.
    EXPECT_FALSE(SceneManager::LoadScene("Missing"));
    EXPECT_EQ(SceneManager::LoadSceneAsync("Missing"), nullptr);
    EXPECT_EQ(log.CountContaining("Missing"), 2);
}

TEST_F(LifecycleTest, SceneLoadFromAnUpdateOfTheOldSceneIsSafe) {
    struct Loader : Behaviour {
        void Update() override {
            // The switch happens inside this call, while the frame loop is still in the old
            // scene's update.
            SceneManager::LoadScene("Other");
            // The old scene is unloaded now; this object must still be readable until the frame ends.
            loadedName = GetGameObject()->Name();
        }
        std::string loadedName;
    };
    SceneManager::RegisterScene("Other", [](Scene&) { GameObject::Create("New"); });
    auto loader = GameObject::Create("Loader")->AddComponent<Loader>();
    Frames(1);
    EXPECT_TRUE(loader == nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Other");
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPlacementAndFollowsActivation) {
    auto a = GameObject::Create("A");
    a->GetTransform()->SetLocalPosition({10, 0});
    a->GetTransform()->SetLocalScale({2, 2, 1});
    auto b = GameObject::Create("B");
    b->GetTransform()->SetPosition({12, 4});
    b->GetTransform()->SetParent(a->GetTransform(), true);
    EXPECT_FLOAT_EQ(b->GetTransform()->Position().x, 12);
    // The world position is kept, so the local one is worked out from the parent: (12 - 10) / 2 =
    // 1 in x and 4 / 2 = 2 in y.
    EXPECT_FLOAT_EQ(b->GetTransform()->LocalPosition().x, 1);
    EXPECT_FLOAT_EQ(b->GetTransform()->LocalPosition().y, 2);
    EXPECT_EQ(a->GetTransform()->Find("B"), b->GetTransform());

    b->AddComponent<Recorder>("b");
    events.clear();
    a->SetActive(false);
    EXPECT_EQ(events, (Events{"b.OnDisable"}));
    // Leaving the inactive parent makes the object active again, so OnEnable runs inside this
    // call. The local x of 1 now counts as the world x.
    b->GetTransform()->SetParent(nullptr, false);
    EXPECT_EQ(events, (Events{"b.OnDisable", "b.OnEnable"}));
    EXPECT_FLOAT_EQ(b->GetTransform()->Position().x, 1) << "local values kept";
}

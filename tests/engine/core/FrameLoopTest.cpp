/*
 * Checks which hooks the frame loop calls, in what order, and how it copes with objects that
 * change while it walks them. Small behaviours append a word to one shared list, which SetUp
 * empties, and the tests run frames and compare the list. Static checks cover the mask of
 * overridden hooks worked out for a class, and the last tests cover pending destruction and
 * activation through the hierarchy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/BehaviourHooks.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
std::vector<std::string> calls;

// Hooks declared in the different ways game classes declare them.
class Quiet : public Behaviour {};
class Updating : public Behaviour {
protected:
    void Update() override { calls.push_back("updating"); }
};
class Inherited : public Updating {};  // the override sits in a base
class Private : public Behaviour {
    void Update() override { calls.push_back("private"); }
};
class Sealed final : public Behaviour {
protected:
    void LateUpdate() override { calls.push_back("sealed.late"); }
};
class Hiding : public Behaviour {
public:
    void Update(float) {}  // an unrelated overload hides the hook's name
};

static_assert(BehaviourHooks::Of<Quiet>() == 0);
static_assert(BehaviourHooks::Of<Updating>() == BehaviourHooks::Update);
static_assert(BehaviourHooks::Of<Inherited>() == BehaviourHooks::Update);
// A private override cannot be named from outside its class, so its bit is set by assumption. Only
// that bit is tested, which leaves the others open.
static_assert(BehaviourHooks::Of<Private>() & BehaviourHooks::Update, "uninspectable: assumed overridden");
// Nothing can derive from a final class to reach its protected hooks, so the full mask is set
// although only LateUpdate is overridden.
static_assert(BehaviourHooks::Of<Sealed>() == BehaviourHooks::All, "uninspectable: assumed overridden");
static_assert(BehaviourHooks::Of<Hiding>() & BehaviourHooks::Update);

// Destroys or disables others from its own update.
class Culler : public Behaviour {
public:
    // Filled by a test between frames and emptied after one update, so an order is carried out
    // once.
    std::vector<Ref<Behaviour>> victims;
    bool disable = false;

protected:
    void Update() override {
        calls.push_back("culler");
        for (auto& v : victims) {
            if (disable)
                v->SetEnabled(false);
            else
                Object::Destroy(v->GetGameObject());
        }
        victims.clear();
    }
};

class Spawner : public Behaviour {
protected:
    void Update() override {
        calls.push_back("spawner");
        // The flag keeps this to one new object, however many frames run.
        if (!spawned) GameObject::Create("New")->AddComponent<Updating>();
        spawned = true;
    }
    bool spawned = false;
};

class FrameLoopTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
};

int Count(const std::string& call) { return int(std::count(calls.begin(), calls.end(), call)); }
}  // namespace

TEST_F(FrameLoopTest, EveryKindOfOverrideIsCalledAndAClassWithoutOnesStillStarts) {
    auto quiet = GameObject::Create("Q")->AddComponent<Quiet>();
    GameObject::Create("U")->AddComponent<Updating>();
    GameObject::Create("I")->AddComponent<Inherited>();
    GameObject::Create("P")->AddComponent<Private>();
    GameObject::Create("S")->AddComponent<Sealed>();
    Frames(2);
    // Updating and Inherited push the same word, so two objects over two frames make four.
    EXPECT_EQ(Count("updating"), 4);
    EXPECT_EQ(Count("private"), 2);
    EXPECT_EQ(Count("sealed.late"), 2);
    // An empty hook mask must not keep a behaviour from being started.
    EXPECT_TRUE(quiet->HasStarted());
}

TEST_F(FrameLoopTest, ChangesMadeByAnUpdateTakeEffectInTheSameWalk) {
    // Updates run in the order of creation here, so the culler comes before its victims and can
    // still stop their update in the same frame.
    auto culler = GameObject::Create("C")->AddComponent<Culler>();
    auto destroyed = GameObject::Create("D")->AddComponent<Updating>();
    auto disabled = GameObject::Create("E")->AddComponent<Updating>();
    GameObject::Create("S")->AddComponent<Spawner>();
    Frames(1);
    // The object spawned by the last update waits for the next frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"culler", "updating", "updating", "spawner"}));
    calls.clear();
    culler->victims = {destroyed};
    Frames(1);
    // The destroyed one is pending, so skipped; the spawned one updates after the spawner.
    EXPECT_EQ(calls, (std::vector<std::string>{"culler", "updating", "spawner", "updating"}));
    calls.clear();
    culler->disable = true;
    culler->victims = {disabled};
    Frames(1);
    // The first object is destroyed and the second disabled, so the one "updating" left belongs to
    // the spawned object, which comes last.
    EXPECT_EQ(calls, (std::vector<std::string>{"culler", "spawner", "updating"}));
    disabled->SetEnabled(true);
    calls.clear();
    Frames(1);
    // The enabled object is back beside the spawned one. Disabling, unlike destroying, can be
    // undone.
    EXPECT_EQ(Count("updating"), 2);
}

TEST_F(FrameLoopTest, PendingDestroyFollowsTheHierarchyAsItChanges) {
    auto doomed = GameObject::Create("Doomed");
    auto child = GameObject::Create("Child", doomed->GetTransform());
    auto grandchild = GameObject::Create("Grandchild", child->GetTransform());
    auto safe = GameObject::Create("Safe");
    auto rescued = GameObject::Create("Rescued", doomed->GetTransform());
    rescued->AddComponent<Updating>();
    // Marks the whole subtree at once, down to the grandchild, while the objects stay alive until
    // the frame ends.
    Object::Destroy(doomed);
    EXPECT_TRUE(grandchild->IsPendingDestroy());
    auto late = GameObject::Create("Late", child->GetTransform());
    EXPECT_TRUE(late->IsPendingDestroy()) << "made under a pending parent";

    // Pending state follows the current parent: leaving the doomed tree lifts it, and moving into
    // the tree, as "Moved" does below, brings it on.
    rescued->GetTransform()->SetParent(safe->GetTransform());
    EXPECT_FALSE(rescued->IsPendingDestroy());
    auto moved = GameObject::Create("Moved", safe->GetTransform());
    moved->GetTransform()->SetParent(child->GetTransform());
    EXPECT_TRUE(moved->IsPendingDestroy());

    Frames(2);
    EXPECT_TRUE(doomed == nullptr && grandchild == nullptr && late == nullptr && moved == nullptr);
    // Stops the test here if the object is gone, since the rescue has to outlast the frame that
    // removes the rest.
    ASSERT_TRUE(rescued != nullptr);
    EXPECT_GE(Count("updating"), 1) << "the rescued object updates again";
}

TEST_F(FrameLoopTest, DeepHierarchiesUpdateAndReactivate) {
    Transform* parent = nullptr;
    Ref<GameObject> top;
    // Chains 20 levels, each the parent of the next, so that activation has to travel the whole
    // way down to the leaf.
    for (int d = 0; d < 20; ++d) {
        auto go = GameObject::Create("Level", parent);
        if (!top) top = go;
        parent = go->GetTransform();
    }
    GameObject::Create("Leaf", parent)->AddComponent<Updating>();
    Frames(1);
    top->SetActive(false);
    Frames(1);
    top->SetActive(true);
    Frames(1);
    // One update before the top is switched off, none while it is off and one after it is back: 1
    // + 0 + 1 = 2.
    EXPECT_EQ(Count("updating"), 2);
}

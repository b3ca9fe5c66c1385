/*
 * Drags wire ends through the event system and checks when a wire counts, when the task is
 * reported and what an interrupted drag leaves behind. A wire's two ends share a parent that bears
 * its name, so End finds them in whatever row the shuffle put them. `completeWire` rises at the
 * moment of plugging in, while the post waits for the close animation.
 */
#include "Tasks/Wires/WireManager.h"
#include "TaskTest.h"

using namespace engine;
using GameTool::eUIName;
using GameTool::MissionIngameName;

namespace {
class WiringTaskTest : public TaskTest {
protected:
    // The free end and the socket of a wire, by its name.
    Ref<RectTransform> End(const std::string& name, bool socket) {
        // Comparing the two bools picks the Socket when `socket` is true and the other end when it
        // is false.
        for (auto& end : wires->ends)
            if (end->Parent()->Name() == name && (end->GetGameObject()->Name() == "Socket") == socket) return end;
        return {};
    }
    // Set by a test from Open before it calls End, which searches this popup's ends.
    Ref<Tasks::WireManager> wires;
};
}  // namespace

TEST_F(WiringTaskTest, AnEndPlugsInOnlyAtItsOwnSocketWhileHeldAndCountsOnce) {
    wires = Open<Tasks::WireManager>(eUIName::WiringTask);
    ASSERT_EQ(wires->wireObj.size(), 4u);
    auto red = End("Red", false);
    Vector2 rest = At(red);
    // Across the blue socket: no connection, and it springs back when let go.
    Drag(rest, At(End("Blue", true)));
    EXPECT_EQ(wires->completeWire, 0);
    EXPECT_NEAR(At(red).x, rest.x, 0.5f);
    // Onto the red socket: plugged in at once, the finger still down.
    Drag(rest, At(End("Red", true)), 8, false);
    EXPECT_EQ(wires->completeWire, 1);
    EXPECT_NEAR(At(red).x, At(End("Red", true)).x, 0.5f);
    // The finger is still down, so an end that had not let go of the pointer would follow it back
    // to rest.
    PointerMove(rest);
    PointerUp(rest);
    EXPECT_NEAR(At(red).x, At(End("Red", true)).x, 0.5f) << "stays in its socket";
    // Dragged again: nothing more counts.
    Drag(At(red), rest, 4, false);
    Drag(rest, At(End("Red", true)));
    EXPECT_EQ(wires->completeWire, 1);
    EXPECT_TRUE(red->Parent()->Find("End") != nullptr);
}

TEST_F(WiringTaskTest, EveryWireConnectedReportsOnceWhenTheCloseEnds) {
    wires = Open<Tasks::WireManager>(eUIName::WiringTask);
    for (const char* name : {"Red", "Blue", "Yellow", "Green"}) Drag(At(End(name, false)), At(End(name, true)));
    EXPECT_EQ(wires->completeWire, 4);
    EXPECT_TRUE(recorder->posts.empty()) << "reported at the end of the close animation";
    Frames(20);
    EXPECT_EQ(recorder->posts, std::vector<MissionIngameName>{MissionIngameName::Wiring});
    // The count is back at 0 once the popup has closed, ready for another showing.
    EXPECT_EQ(wires->completeWire, 0);
    EXPECT_FALSE(Showing(eUIName::WiringTask));
}

TEST_F(WiringTaskTest, TheLastWireConnectedAsTheNightIsLostFinishesAtTheNextShowing) {
    wires = Open<Tasks::WireManager>(eUIName::WiringTask);
    for (const char* name : {"Red", "Blue", "Yellow", "Green"}) Drag(At(End(name, false)), At(End(name, true)));
    Frames(3);  // lost during the close animation
    ExpectHeldBackSuccessFinishes(eUIName::WiringTask, MissionIngameName::Wiring);
}

TEST_F(WiringTaskTest, SocketsAreShuffledAtCreation) {
    std::set<std::vector<std::string>> orders;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        // Fixed seeds make the six shuffles the same on every run.
        Random::Seed(seed);
        auto node = Templates::Instantiate("Screens/WiringTask", canvasNode);
        auto popup = node->GetComponent<Tasks::WireManager>();
        std::vector<std::pair<float, std::string>> rows;
        // The negated y makes the ascending sort run from the highest row down: heights 100 and
        // -100 give keys -100 and 100.
        for (auto& end : popup->ends)
            if (end->GetGameObject()->Name() == "Socket") rows.push_back({-end->Parent()->LocalPosition().y, end->Parent()->Name()});
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> order;
        for (auto& r : rows) order.push_back(r.second);
        orders.insert(order);
        Object::Destroy(node);
        Frames(1);
    }
    // Shuffles may repeat an order by chance, so two different ones among the six are enough.
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(WiringTaskTest, AWireHeldWhenTheNightIsLostIsBackAtRestWhenShownAgain) {
    wires = Open<Tasks::WireManager>(eUIName::WiringTask);
    auto red = End("Red", false);
    Vector2 rest = At(red);
    Drag(rest, rest + Vector2{200, -150}, 4, false);
    LoseNight();
    // The release comes while the popup is hidden, so the end cannot count on it to spring back.
    PointerUp(rest + Vector2{200, -150});
    lost = false;
    Open<Tasks::WireManager>(eUIName::WiringTask);
    // Moved without a press: an end still tied to the old drag would follow.
    PointerMove({900, 300});
    EXPECT_NEAR(At(red).x, rest.x, 0.5f);
    EXPECT_NEAR(At(red).y, rest.y, 0.5f);
}

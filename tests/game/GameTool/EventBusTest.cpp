/*
 * Registers small recording listeners on the event bus, posts events, and compares the calls they
 * wrote, the listener counts and the captured log lines. Listeners made by the fixture append to
 * its one list, so the order of entries is the order of the calls. The tests cover call order,
 * duplicates, failing or destroyed owners, changes made while a post is running, and typed
 * payloads. The dispatcher is reached through static functions, so a test that repeats its setup
 * has to clear it first.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "GameTool/Events/ArgReader.h"
#include "GameTool/Events/EventDispatcherExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "support/EngineTest.h"

using namespace GameTool;

namespace {
// A component that records what it hears.
class Listener : public engine::Behaviour {
public:
    // Points at the fixture's list and isn't owned; it must be set before the first event arrives,
    // which Make does.
    std::vector<std::string>* calls = nullptr;
    std::string tag;
    bool throws = false;

    // Writes the tag alone for an empty payload and "tag:number" otherwise, so tag "b" with
    // payload 5 gives "b:5".
    void OnEvent(engine::Component*, const std::any& param) {
        std::string call = tag;
        if (param.has_value()) call.append(":").append(std::to_string(ArgReader::Read<int>(param, -1, "test payload")));
        calls->push_back(call);
        // Thrown only after the call is recorded, so a failing listener still shows up in the
        // list.
        if (throws) throw std::runtime_error("listener " + tag + " failed");
    }
    void OnPlain() { calls->push_back(tag + "!"); }
    void OnSkin(int id) { calls->push_back(tag + "#" + std::to_string(id)); }
};

class EventBusTest : public EngineTest {
protected:
    engine::Ref<Listener> Make(const std::string& tag, bool throws = false) {
        auto l = engine::GameObject::Create(tag)->AddComponent<Listener>();
        l->calls = &calls;
        l->tag = tag;
        l->throws = throws;
        return l;
    }
    // Binds the same method for each listener, so a test can remove it later by naming the target
    // and &Listener::OnEvent again.
    static void Listen(Listener* l, EventID id = EventID::Victory) { RegisterListener(l, id, &Listener::OnEvent); }
    void Post(EventID id = EventID::Victory, std::any param = {}) { PostEvent(nullptr, id, param); }

    std::vector<std::string> calls;
    engine::LogCapture log;
};

using Calls = std::vector<std::string>;
}  // namespace

TEST_F(EventBusTest, ListenersRunInRegistrationOrderWithSenderAndParameter) {
    auto a = Make("a"), b = Make("b");
    // Registered in the reverse of creation order, so the expected "b" before "a" can only come
    // from registration.
    Listen(b.Get());
    Listen(a.Get());
    engine::Component* seen = nullptr;
    auto probe = RegisterListener(a.Get(), EventID::Victory,
                                  [&](engine::Component* sender, const std::any&) { seen = sender; });
    PostEvent(a.Get(), EventID::Victory, 5);
    EXPECT_EQ(calls, (Calls{"b:5", "a:5"}));
    EXPECT_EQ(seen, a.Get());
    // A lambda has no method name to match by, so the callback returned at registration identifies
    // it. The two OnEvent registrations remain.
    RemoveListener(a.Get(), EventID::Victory, probe);
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::Victory), 2u);
}

TEST_F(EventBusTest, TwiceRegisteredRunsTwiceAndOneRemovalDropsOne) {
    auto a = Make("a");
    Listen(a.Get());
    Listen(a.Get());
    RegisterListener(a.Get(), EventID::Victory, &Listener::OnPlain);  // another method: another callback
    Post();
    EXPECT_EQ(calls, (Calls{"a", "a", "a!"}));
    // Equality is by target and method, not by the callback object, and one call takes one
    // registration: OnEvent goes from two to one, while OnPlain stays.
    RemoveListener(a.Get(), EventID::Victory, &Listener::OnEvent);  // a newly bound, equal callback
    calls.clear();
    Post();
    EXPECT_EQ(calls, (Calls{"a", "a!"}));
    RemoveListener(Make("other").Get(), EventID::Victory, &Listener::OnEvent);  // same method, other target
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::Victory), 2u);
}

TEST_F(EventBusTest, AThrowingOrDestroyedListenerIsLoggedRemovedAndThePostGoesOn) {
    // Both kinds of failure must end alike: one warning, the other listeners served, and the bad
    // registration gone by the next post.
    for (bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed owner" : "throwing listener");
        // Listeners "a" and "c" of the first pass are still registered here and would be called
        // again in the second.
        EventDispatcher::ClearAllListener();
        calls.clear();
        log.Clear();
        auto a = Make("a"), b = Make("b", !destroyed), c = Make("c");
        Listen(a.Get());
        Listen(b.Get());
        Listen(c.Get());
        if (destroyed) {
            engine::Object::Destroy(b->GetGameObject());
            // Destruction takes effect with the frame, so the post below meets an owner that is
            // already gone.
            Frames(1);
        }
        Post();
        // The throwing "b" records itself before it fails; the destroyed one is not called at all.
        EXPECT_EQ(calls, (destroyed ? Calls{"a", "c"} : Calls{"a", "b", "c"}));
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(destroyed ? "Error when PostEvent : Victory, message : the listener's owner"
                                           : "Error when PostEvent : Victory, message : listener b failed"));
        calls.clear();
        Post();
        EXPECT_EQ(calls, (Calls{"a", "c"}));
    }
}

TEST_F(EventBusTest, AThrowingListenerIsRemovedByIdentityWhenTheListChangedDuringItsCall) {
    auto a = Make("a"), b = Make("b");
    Listen(a.Get());
    // The throwing listener first removes "a" (shifting every position) and then fails.
    auto thrower = RegisterListener(b.Get(), EventID::Victory, [&](engine::Component*, const std::any&) {
        // The order is "a" at 0, the thrower at 1, "b" at 2. After this removal the thrower is at
        // 0 and "b" at 1, so dropping the failed listener by its old position 1 would take "b"
        // instead.
        RemoveListener(a.Get(), EventID::Victory, &Listener::OnEvent);
        throw std::runtime_error("late failure");
    });
    Listen(b.Get());
    Post();
    // "a" had its turn before it was removed, and "b" still gets its own although it moved up and
    // the listener before it threw.
    EXPECT_EQ(calls, (Calls{"a", "b"}));
    calls.clear();
    Post();
    EXPECT_EQ(calls, (Calls{"b"}));  // only the thrower went; "b" kept its registration
}

TEST_F(EventBusTest, ChangesDuringAPost) {
    auto a = Make("a"), b = Make("b"), c = Make("c");
    // Registering during a post: the newcomer waits for the next post.
    RegisterListener(a.Get(), EventID::Lose, [&](engine::Component*, const std::any&) {
        calls.push_back("adds c");
        Listen(c.Get(), EventID::Lose);
    });
    PostEvent(nullptr, EventID::Lose);
    EXPECT_EQ(calls, (Calls{"adds c"}));
    calls.clear();
    // This post registers "c" a second time, yet "c" appears once: the new registration again
    // waits for the next post.
    PostEvent(nullptr, EventID::Lose);
    EXPECT_EQ(calls, (Calls{"adds c", "c"}));

    // Dropping the whole event during its post: the rest of that post still runs.
    calls.clear();
    RegisterListener(a.Get(), EventID::Victory, [&](engine::Component*, const std::any&) {
        calls.push_back("drops all");
        // Without a method the call drops the listeners of the whole event, those of other owners
        // included: the second post below finds none, though "b" had registered too.
        RemoveListener(a.Get(), EventID::Victory);
    });
    Listen(b.Get());
    Post();
    EXPECT_EQ(calls, (Calls{"drops all", "b"}));
    Post();
    EXPECT_TRUE(log.Contains("PostEvent, event : Victory, no listener for this event"));

    // Removing a later listener during the post: it does not run in that post.
    calls.clear();
    RegisterListener(a.Get(), EventID::Victory, [&](engine::Component*, const std::any&) {
        calls.push_back("removes b");
        // Unlike dropping the whole event, removing a single registration also takes effect in the
        // running post; "c" behind it is still reached.
        RemoveListener(b.Get(), EventID::Victory, &Listener::OnEvent);
    });
    Listen(b.Get());
    Listen(c.Get());
    Post();
    EXPECT_EQ(calls, (Calls{"removes b", "c"}));
}

TEST_F(EventBusTest, EventsWithoutListenersAreDebugLines) {
    auto a = Make("a");
    // Nobody has registered for these three events, so both forms of removal and the post each
    // leave one line.
    RemoveListener(a.Get(), EventID::PlayerRevive);
    RemoveListener(a.Get(), EventID::MissionCompleled, &Listener::OnEvent);
    Post(EventID::UpdateData);
    EXPECT_EQ(log.CountContaining("RemoveListener, event : PlayerRevive, no listener found"), 1);
    EXPECT_EQ(log.CountContaining("RemoveListener, event : MissionCompleled, no listener found"), 1);
    EXPECT_EQ(log.CountContaining("PostEvent, event : UpdateData, no listener for this event"), 1);
    Listen(a.Get(), EventID::PetClick);
    // PetClick does have a listener, only not this method. That case writes nothing, so the debug
    // count stays at three.
    RemoveListener(a.Get(), EventID::PetClick, &Listener::OnPlain);  // not registered: silent
    // Routine, not a problem: debug lines, out of a normal run's output.
    EXPECT_EQ(log.Count(engine::LogLevel::Debug), 3);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    RemoveListener(a.Get(), EventID::PetClick, &Listener::OnEvent);
    EXPECT_FALSE(EventDispatcher::HasListeners(EventID::PetClick));
}

TEST_F(EventBusTest, RemoveRedundanciesDropsListenersOfDestroyedOwnersOnly) {
    auto a = Make("a"), b = Make("b");
    Listen(a.Get());
    Listen(b.Get(), EventID::Lose);
    // A static callback has no owner, which must not be mistaken for a destroyed one. Lose goes
    // from two listeners to this one.
    EventDispatcher::RegisterListener(EventID::Lose, EventCallback::Static([](engine::Component*, const std::any&) {}));
    engine::Object::Destroy(b->GetGameObject());
    Frames(1);
    EventDispatcher::RemoveRedundancies();
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::Victory), 1u);
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::Lose), 1u);
    EventDispatcher::ClearAllListener();
    EXPECT_FALSE(EventDispatcher::HasListeners(EventID::Victory));
}

TEST_F(EventBusTest, ATypedListenerGetsItsDefaultForAWrongPayloadAndStaysRegistered) {
    auto a = Make("a");
    RegisterListener(a.Get(), EventID::SkinClick, &Listener::OnSkin);
    Post(EventID::SkinClick, 7);
    // The reader falls back to its default instead of throwing; an exception would make the
    // dispatcher drop the listener, and the 8.0f below would not arrive.
    Post(EventID::SkinClick, std::string("seven"));  // wrong type: logged, default 0, no throw
    Post(EventID::SkinClick, 8.0f);                  // a number of another type converts
    EXPECT_EQ(calls, (Calls{"a#7", "a#0", "a#8"}));
    EXPECT_TRUE(log.Contains("Event payload of Listener: expected int"));
    EXPECT_FALSE(log.Contains("Error when PostEvent"));
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::SkinClick), 1u);
    // Removal by the typed method must find the registration even though the bus hands out
    // std::any.
    RemoveListener(a.Get(), EventID::SkinClick, &Listener::OnSkin);
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::SkinClick), 0u);
}

/*
 * Runs small 2D scenes through the physics step and compares the callbacks they cause with
 * expected lists of strings; other tests query overlaps and casts directly. The fixture turns
 * gravity off and builds boxes, circles and bodies, and a recorder component turns each callback
 * into a line naming the other object. Frames advances whole frames, which need not contain a
 * fixed step, so a test that depends on one calls StepPhysics. Tests that loop over a table of
 * cases reset the application and set gravity again for each case, since SetUp runs once per test.
 */
#include <functional>
#include <string>
#include <vector>

#include "support/EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// Records the physics hooks of its object as "Enter:Other" lines.
class Recorder : public Behaviour, public ICollisionHandler2D {
public:
    std::vector<std::string> lines;
    void OnTriggerEnter2D(Collider2D& o) override { lines.push_back("Enter:" + o.GetGameObject()->Name()); }
    void OnTriggerStay2D(Collider2D& o) override { lines.push_back("Stay:" + o.GetGameObject()->Name()); }
    void OnTriggerExit2D(Collider2D& o) override { lines.push_back("Exit:" + o.GetGameObject()->Name()); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        lines.push_back("Hit:" + c.collider->GetGameObject()->Name());
        // The last enter is kept so that tests can check its contacts afterwards; an exit leaves
        // it alone.
        lastHit = c;
    }
    void OnCollisionExit2D(const Collision2D& c) override { lines.push_back("Left:" + c.collider->GetGameObject()->Name()); }
    Collision2D lastHit;
    // The phases only, with consecutive stays folded into one.
    std::vector<std::string> Phases() const {
        std::vector<std::string> out;
        // Each line is compared only with the last one kept: Enter, Stay, Stay, Exit becomes
        // Enter, Stay, Exit, while a second Enter after the Exit would still show up.
        for (auto& l : lines)
            if (out.empty() || out.back() != l) out.push_back(l);
        return out;
    }
};

class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Without gravity a body moves only as the test tells it to; a test that needs a pull sets
        // its own after this.
        Physics2D::SetGravity({0, 0});
    }

    // The object gets no body here, so it is a fixed collider until the test calls Body on it. No
    // frame runs in between, so the first step already meets the final place, size, layer and
    // trigger flag.
    Ref<GameObject> Box(const std::string& name, Vector2 at, Vector2 size, bool trigger = false, int layer = 0) {
        auto go = GameObject::Create(name);
        go->GetTransform()->SetPosition(at);
        go->SetLayer(layer);
        auto box = go->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return go;
    }
    Ref<GameObject> Circle(const std::string& name, Vector2 at, float r, bool trigger = false, int layer = 0) {
        auto go = GameObject::Create(name);
        go->GetTransform()->SetPosition(at);
        go->SetLayer(layer);
        auto c = go->AddComponent<CircleCollider2D>();
        c->SetRadius(r);
        c->SetIsTrigger(trigger);
        return go;
    }
    static Ref<Rigidbody2D> Body(const Ref<GameObject>& go, RigidbodyType2D type) {
        auto rb = go->AddComponent<Rigidbody2D>();
        rb->SetBodyType(type);
        return rb;
    }
    // Frames until at least one more fixed step has run.
    static void StepPhysics() {
        // The exact comparison is sound because the value is merely read again until a step
        // changes it. The loop ends only if the fixed clock advances.
        double t = Time::FixedTime();
        while (Time::FixedTime() == t) Frames(1);
    }
    // Keeps the order of the query result, which the overlap tests compare as well as the names.
    static std::vector<std::string> Names(const std::vector<Ref<Collider2D>>& found) {
        std::vector<std::string> out;
        for (auto& c : found) out.push_back(c->GetGameObject()->Name());
        return out;
    }
};

TEST_F(PhysicsTest, KinematicBodyMovedByItsTransformThroughStaticTriggerReportsEnterStayExit) {
    auto gate = Box("Gate", {0, 0}, {1, 1}, true);
    auto gateLog = gate->AddComponent<Recorder>();
    auto walker = Circle("Walker", {-3, 0}, 0.25f);
    Body(walker, RigidbodyType2D::Kinematic);
    auto walkerLog = walker->AddComponent<Recorder>();
    // 0.05 units per frame: from x = -3 across the gate to x = +3.
    for (int i = 0; i < 120; ++i) {
        // The gate's half width is 0.5 and the radius 0.25, so the two overlap while the walker's
        // centre is between about x = -0.75 and 0.75, and the 6 units of travel begin and end well
        // clear of it.
        walker->GetTransform()->Translate({0.05f, 0, 0});
        Frames(1);
    }
    std::vector<std::string> expectGate{"Enter:Walker", "Stay:Walker", "Exit:Walker"};
    std::vector<std::string> expectWalker{"Enter:Gate", "Stay:Gate", "Exit:Gate"};
    // How many stays arrive depends on how many steps fall within the overlap, so the folded
    // phases are compared and not the raw lines.
    EXPECT_EQ(gateLog->Phases(), expectGate);
    EXPECT_EQ(walkerLog->Phases(), expectWalker);
    EXPECT_NEAR(walker->GetTransform()->Position().x, 3.f, 1e-3f);  // the body never fought its transform
}

TEST_F(PhysicsTest, TriggerPairsNeedABodyWhateverItsType) {
    struct Case {
        const char* name;
        bool withBody;
        RigidbodyType2D type;
        bool reports;
    } cases[] = {{"no body", false, RigidbodyType2D::Static, false},
                 {"static body", true, RigidbodyType2D::Static, true},
                 {"kinematic body", true, RigidbodyType2D::Kinematic, true},
                 {"dynamic body", true, RigidbodyType2D::Dynamic, true}};
    for (auto& c : cases) {
        // Each case needs a world without the objects of the case before, or their pairs would mix
        // with the new ones.
        Application::Reset();
        Physics2D::SetGravity({0, 0});
        auto zone = Box("Zone", {0, 0}, {2, 2}, true);
        auto log = zone->AddComponent<Recorder>();
        // This box spans x = 0.25 to 0.75, well inside the zone's -1 to 1, so the overlap is given
        // and only the body decides whether the zone hears of it.
        auto other = Box("Other", {0.5f, 0}, {0.5f, 0.5f});
        if (c.withBody) Body(other, c.type);
        Frames(3);
        EXPECT_EQ(!log->lines.empty(), c.reports) << c.name;
    }
}

TEST_F(PhysicsTest, DisablingInsideATriggerReportsExitAndReenablingEntersOnTheNextStep) {
    auto zone = Box("Zone", {0, 0}, {2, 2}, true);
    auto log = zone->AddComponent<Recorder>();
    auto crate = Box("Crate", {0, 0}, {0.5f, 0.5f});
    Body(crate, RigidbodyType2D::Kinematic);
    auto collider = crate->GetComponent<BoxCollider2D>();
    Frames(2);
    // Only the first line is checked, since stays may already have followed it.
    ASSERT_EQ(log->lines.front(), "Enter:Crate");
    log->lines.clear();

    collider->SetEnabled(false);
    EXPECT_EQ(log->lines, std::vector<std::string>{"Exit:Crate"});  // at once, not a step later
    // The point lies in both boxes, so getting the zone shows that the disabled crate has left the
    // queries too, before any step has run.
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}), zone->GetComponent<BoxCollider2D>());
    Frames(2);
    // The steps after the immediate exit must not report the same exit a second time.
    EXPECT_EQ(log->lines, std::vector<std::string>{"Exit:Crate"});

    log->lines.clear();
    collider->SetEnabled(true);
    // Unlike the exit, the enter is not sent from within the call: it waits for a step to find the
    // overlap again.
    EXPECT_TRUE(log->lines.empty());
    StepPhysics();
    ASSERT_FALSE(log->lines.empty());
    EXPECT_EQ(log->lines.front(), "Enter:Crate");

    // Deactivating the object and switching off its simulation report exits too.
    log->lines.clear();
    crate->SetActive(false);
    EXPECT_EQ(log->lines, std::vector<std::string>{"Exit:Crate"});
    crate->SetActive(true);
    // The pair has to exist again before switching off the simulation can end it, and the enter
    // from this step is cleared so that the exit stands alone.
    StepPhysics();
    log->lines.clear();
    crate->GetComponent<Rigidbody2D>()->SetSimulated(false);
    EXPECT_EQ(log->lines, std::vector<std::string>{"Exit:Crate"});
}

TEST_F(PhysicsTest, CallbackDisablingAColliderDropsItsLaterEventsOfTheStep) {
    auto zone = Box("Zone", {0, 0}, {4, 4}, true);
    // A spans x = -1.25 to -0.75 and B 0.75 to 1.25, both inside the zone's -2 to 2, so both pairs
    // begin in the same step. A is made first, and the test relies on its enter being delivered
    // first.
    auto a = Box("A", {-1, 0}, {0.5f, 0.5f});
    auto b = Box("B", {1, 0}, {0.5f, 0.5f});
    Body(a, RigidbodyType2D::Kinematic);
    Body(b, RigidbodyType2D::Kinematic);
    struct Killer : Behaviour, ICollisionHandler2D {
        Ref<GameObject> victim;
        int enters = 0;
        void OnTriggerEnter2D(Collider2D&) override {
            ++enters;
            // Runs while the step's events are still being delivered. A count of 2 would mean that
            // B's enter came although B was already inactive.
            if (victim) victim->SetActive(false);
        }
    };
    auto killer = zone->AddComponent<Killer>();
    killer->victim = b;
    StepPhysics();
    EXPECT_EQ(killer->enters, 1);  // A entered and switched B off before B's enter was delivered
}

TEST_F(PhysicsTest, SolidCollidersReportCollisionEnterOnce) {
    auto wall = Box("Wall", {0, 0}, {1, 4});
    auto ball = Circle("Ball", {-2, 0}, 0.25f);
    auto rb = Body(ball, RigidbodyType2D::Dynamic);
    // The ball touches the wall when its centre reaches x = -0.75, the face at -0.5 less the
    // radius. That is 1.25 units away, a quarter of a second at this speed.
    rb->SetVelocity({5, 0});
    auto log = ball->AddComponent<Recorder>();
    auto wallLog = wall->AddComponent<Recorder>();
    Frames(60);
    EXPECT_EQ(log->lines.front(), "Hit:Wall");
    // Only hits are counted, so a later exit line would not fail the test, but a hit repeated
    // during a lasting contact would.
    EXPECT_EQ(std::count(log->lines.begin(), log->lines.end(), "Hit:Wall"), 1);
    EXPECT_EQ(wallLog->lines.front(), "Hit:Ball");
    EXPECT_LT(ball->GetTransform()->Position().x, -0.5f + 1e-2f);  // stopped by the wall
}

// Box2D pairs no kinematic body with another or with a static one: a body that asks gets those
// collisions from our bookkeeping, either side asking, never between two fixed ones.
TEST_F(PhysicsTest, KinematicContactsReportEnterAndExitWhenEitherBodyAsks) {
    // Fixed stands for a collider with no body at all, as opposed to Static, which has a body of
    // static type.
    enum class Other { Kinematic, Static, Fixed };
    struct Case {
        const char* name;
        Other other;
        bool moverAsks, otherAsks;
        RigidbodyType2D mover;
        bool reports;
    } cases[] = {{"kinematic, mover asks", Other::Kinematic, true, false, RigidbodyType2D::Kinematic, true},
                 {"kinematic, other asks", Other::Kinematic, false, true, RigidbodyType2D::Kinematic, true},
                 {"static body", Other::Static, true, false, RigidbodyType2D::Kinematic, true},
                 {"static body asks", Other::Static, false, true, RigidbodyType2D::Kinematic, true},
                 {"fixed collider", Other::Fixed, true, false, RigidbodyType2D::Kinematic, true},
                 {"nobody asks", Other::Kinematic, false, false, RigidbodyType2D::Kinematic, false},
                 {"static against fixed", Other::Fixed, true, false, RigidbodyType2D::Static, false}};
    for (auto& c : cases) {
        Application::Reset();
        Physics2D::SetGravity({0, 0});
        auto door = Box("Door", {0, 0}, {0.5f, 2});
        if (c.other != Other::Fixed)
            Body(door, c.other == Other::Kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Static)
                ->SetReportKinematicContacts(c.otherAsks);
        auto doorLog = door->AddComponent<Recorder>();
        auto mover = Circle("Mover", {-2, 0}, 0.25f);
        // The request belongs to the body, so a fixed collider cannot ask; in those cases the
        // mover is the only one that can.
        Body(mover, c.mover)->SetReportKinematicContacts(c.moverAsks);
        auto moverLog = mover->AddComponent<Recorder>();
        // 0.05 units per frame across the door and out on the far side.
        for (int i = 0; i < 80; ++i) {
            // 80 moves of 0.05 take the mover from x = -2 to 2. The door's half width and the
            // radius are both 0.25, so they touch while its centre is between about -0.5 and 0.5.
            mover->GetTransform()->Translate({0.05f, 0, 0});
            Frames(1);
        }
        // A case without reports ends here, because the checks below read contacts that no
        // callback has recorded.
        if (!c.reports) {
            EXPECT_TRUE(moverLog->lines.empty() && doorLog->lines.empty()) << c.name;
            continue;
        }
        // The whole lists are compared: one enter and one exit on each side, whichever side asked,
        // and nothing more for the steps spent overlapping.
        EXPECT_EQ(moverLog->lines, (std::vector<std::string>{"Hit:Door", "Left:Door"})) << c.name;
        EXPECT_EQ(doorLog->lines, (std::vector<std::string>{"Hit:Mover", "Left:Mover"})) << c.name;
        // Met from the left: the contact lies on the door's left face, the normal toward the other.
        ASSERT_FALSE(moverLog->lastHit.contacts.empty()) << c.name;
        // The mover advances in jumps, so the first touch may be found with some overlap already;
        // hence a far wider tolerance than for the normals.
        EXPECT_NEAR(moverLog->lastHit.contacts[0].point.x, -0.25f, 0.06f) << c.name;
        EXPECT_NEAR(moverLog->lastHit.contacts[0].normal.x, 1, 1e-3f) << c.name;
        EXPECT_NEAR(doorLog->lastHit.contacts[0].normal.x, -1, 1e-3f) << c.name;
        // Seen from the object that receives the callback, otherCollider is its own collider and
        // collider is the one it met.
        EXPECT_EQ(moverLog->lastHit.otherCollider, mover->GetComponent<CircleCollider2D>()) << c.name;
        EXPECT_NEAR(mover->GetTransform()->Position().x, 2, 1e-3f) << c.name;  // reports only: nothing pushed it
    }
}

TEST_F(PhysicsTest, KinematicContactsKeepTheLayerMatrixAndReportExitsOnLeavingTheWorld) {
    Physics2D::IgnoreLayerCollision(10, 11);
    auto wall = Box("Wall", {0, 0}, {2, 2}, false, 10);
    auto wallLog = wall->AddComponent<Recorder>();
    // The bot's centre lies inside the wall, which spans x = -1 to 1, so the layer pair alone
    // holds the hit back. Changing the layer later brings it without any movement.
    auto bot = Circle("Bot", {0.5f, 0}, 0.25f, false, 11);
    auto rb = Body(bot, RigidbodyType2D::Kinematic);
    rb->SetReportKinematicContacts(true);
    auto collider = bot->GetComponent<CircleCollider2D>();
    Frames(3);
    EXPECT_TRUE(wallLog->lines.empty());
    bot->SetLayer(0);
    StepPhysics();
    EXPECT_EQ(wallLog->lines, std::vector<std::string>{"Hit:Bot"});

    // Each way out reports the exit at once; coming back enters on the next step.
    std::function<void(bool)> ways[] = {[&](bool on) { collider->SetEnabled(on); }, [&](bool on) { bot->SetActive(on); },
                                        [&](bool on) { rb->SetSimulated(on); },
                                        [&](bool on) { wall->GetComponent<BoxCollider2D>()->SetEnabled(on); }};
    // Three of the ways take the bot out and the last one the wall, so an exit caused by either
    // side is covered. Each round must put back what it took out, since the next one starts from a
    // pair in contact.
    for (auto& way : ways) {
        wallLog->lines.clear();
        way(false);
        EXPECT_EQ(wallLog->lines, std::vector<std::string>{"Left:Bot"});
        Frames(2);
        EXPECT_EQ(wallLog->lines, std::vector<std::string>{"Left:Bot"});
        way(true);
        StepPhysics();
        // The exit from leaving is still the first line, so coming back adds exactly one hit.
        EXPECT_EQ(wallLog->lines, (std::vector<std::string>{"Left:Bot", "Hit:Bot"}));
    }
    // Asking no more ends the pair with an exit too.
    wallLog->lines.clear();
    rb->SetReportKinematicContacts(false);
    // This exit is looked for only after a step, unlike those above, which are checked straight
    // after the call.
    StepPhysics();
    EXPECT_EQ(wallLog->lines, std::vector<std::string>{"Left:Bot"});
}

// A pair that parted in the step still gets its exit when an earlier callback of the step took
// one of its colliders out.
TEST_F(PhysicsTest, KinematicContactExitsComeEvenAfterAnEarlierCallbackTookTheColliderOut) {
    auto wall = Box("Wall", {0, 0}, {1, 1});
    auto wallLog = wall->AddComponent<Recorder>();
    auto b = Circle("B", {-3, 0}, 0.25f);
    Body(b, RigidbodyType2D::Kinematic)->SetReportKinematicContacts(true);
    // A starts in contact: its left edge is at x = 0.35 and the wall's right face at 0.5. B is far
    // away, so the first step reports A alone.
    auto a = Circle("A", {0.6f, 0}, 0.25f);
    Body(a, RigidbodyType2D::Kinematic)->SetReportKinematicContacts(true);
    StepPhysics();
    struct Switcher : Behaviour, ICollisionHandler2D {
        Ref<GameObject> victim;
        void OnCollisionEnter2D(const Collision2D&) override { victim->SetActive(false); }
    };
    // Added only after the first step and only to B, so it fires on B's arrival and not on A's
    // earlier hit.
    b->AddComponent<Switcher>()->victim = a;
    // B arrives as A leaves; B's arrival, reported first, switches A off.
    a->GetTransform()->SetPosition({3, 0});
    // B's right edge is now at x = -0.35, past the wall's left face at -0.5. Both moves are made
    // before the step, so one arrival and one departure fall into it together.
    b->GetTransform()->SetPosition({-0.6f, 0});
    StepPhysics();
    // A is inactive by the time its exit is due, yet the wall must hear of it, once, or it would
    // go on counting A as touching.
    EXPECT_EQ(wallLog->lines, (std::vector<std::string>{"Hit:A", "Hit:B", "Left:A"}));
}

TEST_F(PhysicsTest, KinematicContactsLeaveDynamicPairsToBox2DAndNeverPairABodyWithItself) {
    auto gate = Box("Gate", {0, 0}, {1, 4});
    Body(gate, RigidbodyType2D::Kinematic)->SetReportKinematicContacts(true);
    // The circle lies wholly inside the 1 x 4 box, so pairing a body with itself would show as a
    // line naming Gate in the gate's own log.
    gate->AddComponent<CircleCollider2D>()->SetRadius(0.4f);  // a second collider of the same body
    auto gateLog = gate->AddComponent<Recorder>();
    auto ball = Circle("Ball", {-2, 0}, 0.25f);
    auto rb = Body(ball, RigidbodyType2D::Dynamic);
    // Both bodies ask, so a pair with a dynamic body would be reported twice if the kinematic
    // bookkeeping took it as well.
    rb->SetReportKinematicContacts(true);
    rb->SetVelocity({5, 0});
    auto ballLog = ball->AddComponent<Recorder>();
    Frames(60);
    // The exact list also rules out an exit: the ball has to stay against the gate to the end of
    // the run.
    EXPECT_EQ(ballLog->lines, std::vector<std::string>{"Hit:Gate"});
    EXPECT_EQ(gateLog->lines, std::vector<std::string>{"Hit:Ball"});
}

TEST_F(PhysicsTest, CircleOverlapWithACapReturnsTriggersInCreationOrder) {
    // The remainder puts the circles at just three places, x = 0, 0.1 and 0.2, so the expected
    // order cannot come from position.
    for (int i = 0; i < 8; ++i) Circle("T" + std::to_string(i), {float(i % 3) * 0.1f, 0}, 0.5f, true);
    Box("Solid", {0, 0}, {0.5f, 0.5f});
    std::vector<Ref<Collider2D>> found;
    // Nine colliders are in reach but the cap is 5. The cut has to fall after the first five made,
    // and the solid box, made last, is not among them.
    int n = Physics2D::OverlapCircleNonAlloc({0, 0}, 1, found, 5);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"T0", "T1", "T2", "T3", "T4"}));
    for (auto& c : found) EXPECT_TRUE(c->IsTrigger());

    // With triggers left out, the eight circles vanish from the result and the solid box remains.
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1)), std::vector<std::string>{"Solid"});
}

TEST_F(PhysicsTest, BoxOverlapOrderIsStableWhateverThePlacement) {
    // Made in one order, placed in another: the result follows creation, every time.
    std::vector<std::string> made{"C", "A", "D", "B"};
    float xs[] = {1.5f, -1.5f, 0.5f, -0.5f};
    // Sorted by x the boxes would read A, B, D, C and by name A, B, C, D. Creation gives C, A, D,
    // B, so neither of the others can pass by chance.
    for (size_t i = 0; i < made.size(); ++i) Box(made[i], {xs[i], 0}, {0.4f, 0.4f}, false, 8);
    // This one is on the right layer but out of reach; the next is within reach but on the wrong
    // layer. Each tests one of the two filters.
    Box("Far", {10, 0}, {0.4f, 0.4f}, false, 8);
    Box("OtherLayer", {0, 0}, {0.4f, 0.4f}, false, 9);
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 0}, {4, 1}, 0, LayerMask::Bit(8))), made);
        Frames(1);
    }
    // Turned by 90 degrees the box spans x = -0.6..0.6: only the two inner ones.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 0}, {4, 1.2f}, 90, LayerMask::Bit(8))), (std::vector<std::string>{"D", "B"}));
}

TEST_F(PhysicsTest, LineCastIsBlockedByTheWallLayerOnly) {
    LayerMask::SetLayerName(8, "Wall");
    LayerMask::SetLayerName(9, "Player");
    Box("Crate", {1, 0}, {0.5f, 2}, false, 9);
    Box("Wall", {3, 0}, {0.5f, 2}, false, 8);
    uint32_t walls = LayerMask::GetMask({"Wall"});
    auto hit = Physics2D::Linecast({0, 0}, {5, 0}, walls);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->GetGameObject()->Name(), "Wall");
    // The wall's centre is at x = 3 and its half width 0.25, so the near face is at 2.75; the ray
    // starts at 0, which makes the distance the same number.
    EXPECT_NEAR(hit.point.x, 2.75f, 0.02f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
    EXPECT_NEAR(hit.distance, 2.75f, 0.02f);
    EXPECT_FALSE(Physics2D::Linecast({0, 0}, {2.5f, 0}, walls));  // short of the wall: the crate does not block
    auto all = Physics2D::LinecastAll({0, 0}, {5, 0}, Physics2D::kAllLayers);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->GetGameObject()->Name(), "Crate");
    // Casts of shapes stop at the near face too.
    auto circle = Physics2D::CircleCast({0, 0}, 0.5f, {1, 0}, 10, walls);
    ASSERT_TRUE(circle);
    // The centroid is the circle's centre where it stops, one radius before the face: 2.75 - 0.5 =
    // 2.25.
    EXPECT_NEAR(circle.centroid.x, 2.25f, 0.03f);
    EXPECT_TRUE(Physics2D::BoxCast({0, 0}, {1, 1}, 0, {1, 0}, 10, walls));
}

TEST_F(PhysicsTest, LayerMatrixStopsContactsAndTriggers) {
    Physics2D::IgnoreLayerCollision(10, 11);
    auto zone = Box("Zone", {0, 0}, {2, 2}, true, 10);
    auto log = zone->AddComponent<Recorder>();
    // Both objects are centred on the same point, so the empty log comes from the layer pair and
    // not from a missing overlap.
    auto mover = Circle("Mover", {0, 0}, 0.2f, false, 11);
    Body(mover, RigidbodyType2D::Kinematic);
    Frames(2);
    EXPECT_TRUE(log->lines.empty());
    mover->SetLayer(0);
    StepPhysics();
    // The exact list also shows that the step which begins a pair brings an enter without a stay.
    EXPECT_EQ(log->lines, std::vector<std::string>{"Enter:Mover"});
}

TEST_F(PhysicsTest, CapsuleIsABoxBetweenTwoCircles) {
    auto go = GameObject::Create("Runner");
    auto cap = go->AddComponent<CapsuleCollider2D>();
    // A width of 1 gives a radius of 0.5, which leaves a box 2 high between circles centred at y =
    // 1 and -1: three fixtures.
    cap->SetSize({1, 3});
    StepPhysics();
    EXPECT_EQ(cap->Fixtures().size(), 3u);
    EXPECT_TRUE(cap->OverlapPoint({0, 1.45f}));   // inside the top circle
    // The point is 0.45 off the top circle's centre on both axes, about 0.64 away and so beyond
    // the radius of 0.5, though still within the bounds.
    EXPECT_FALSE(cap->OverlapPoint({0.45f, 1.45f}));  // the cut-off corner
    Rect b = cap->Bounds();
    EXPECT_NEAR(b.height, 3, 0.05f);
    EXPECT_NEAR(b.width, 1, 0.05f);
}

TEST_F(PhysicsTest, FixedCollidersFollowTheirTransformLayerAndScaleAtTheNextStep) {
    auto wall = Box("Wall", {0, 0}, {1, 1}, false, 8);
    auto zone = Box("Zone", {5, 0}, {1, 1}, true);
    auto log = zone->AddComponent<Recorder>();
    auto walker = Circle("Walker", {0, 5}, 0.2f);
    Body(walker, RigidbodyType2D::Kinematic);
    // The colliders are stepped in their first places, so that what follows tests the update of
    // existing shapes and not their creation.
    StepPhysics();
    StepPhysics();
    wall->GetTransform()->SetPosition({3, 0});
    zone->GetTransform()->SetPosition({0, 5});  // a fixed trigger moved onto a body
    StepPhysics();
    // Centre 3 less half the width of 1 gives the new near face at 2.5.
    EXPECT_NEAR(Physics2D::Linecast({0, 0}, {5, 0}, LayerMask::Bit(8)).point.x, 2.5f, 0.02f);
    EXPECT_EQ(log->lines.front(), "Enter:Walker");
    wall->SetLayer(9);
    StepPhysics();
    // The wall has not moved; only its layer changed, so the old layer's mask must no longer find
    // it.
    EXPECT_FALSE(Physics2D::Linecast({0, 0}, {5, 0}, LayerMask::Bit(8)));
    wall->GetTransform()->SetLocalScale({3, 1, 1});
    StepPhysics();
    EXPECT_NEAR(wall->GetComponent<BoxCollider2D>()->Bounds().width, 3, 0.05f);
}

TEST_F(PhysicsTest, FrozenAxesAndTeleportsOfDynamicBodies) {
    // Gravity gives the frozen axis something to resist; without it y would stay at 0 even if the
    // constraint did nothing.
    Physics2D::SetGravity({0, -10});
    auto go = Circle("Faller", {0, 0}, 0.2f);
    auto rb = Body(go, RigidbodyType2D::Dynamic);
    rb->SetConstraints(kFreezePositionY);
    rb->SetVelocity({1, 0});
    Frames(30);
    EXPECT_NEAR(go->GetTransform()->Position().y, 0, 1e-4f);
    EXPECT_GT(go->GetTransform()->Position().x, 0.3f);
    // Setting the transform moves the body even along the frozen axis, from y = 0 to 5, and the
    // constraint then holds it at the new height.
    go->GetTransform()->SetPosition({5, 5, 0});
    StepPhysics();
    // The velocity of 1 still carries the body along x during the step, so x gets a wider
    // tolerance than the frozen y.
    EXPECT_NEAR(rb->Position().x, 5, 0.1f);
    EXPECT_NEAR(rb->Position().y, 5, 1e-4f);
}

}  // namespace

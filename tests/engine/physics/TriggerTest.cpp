/*
 * Checks when trigger contacts begin, end or are silently forgotten, and who is told. The fixture
 * builds a Role, which has a rigidbody, and Tiles, which have none; their Recorder components
 * append readable lines to the shared events list. A test places or alters the pieces, runs a
 * frame and compares the lines in order. In these lists the side with the rigidbody hears of a
 * contact first. The contact count of TriggerWorld shows whether a pair is still remembered after
 * its callbacks.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriggerWorld.h"

using namespace engine;

namespace {

using Events = std::vector<std::string>;
Events events;

// Logs "receiver enter|exit other"; an optional reaction runs after the log line.
struct Recorder : Component {
    std::function<void(Collider&)> onEnter;
    void OnTriggerEnter(Collider& other) override {
        // Logged before the reaction runs, so the event is on record even if the reaction throws
        // or destroys an object.
        events.push_back(gameObject().name() + " enter " + other.gameObject().name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override {
        events.push_back(gameObject().name() + " exit " + other.gameObject().name());
    }
};

class Triggers : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Get().Reset();
        events.clear();
    }
    void TearDown() override {
        // A handler set by a test can hold that test's locals by reference, and those are gone by
        // now, so it is removed before Reset runs any more engine code.
        Runtime::Get().SetErrorHandler(nullptr);
        Runtime::Get().Reset();
    }

    // The player's piece: a moving sphere of radius 0.5.
    static GameObject& Role(Vec3 at = {0, 0, 0}) {
        auto& go = GameObject::Create("Role");
        go.transform().SetPosition(at);
        go.AddComponent<Rigidbody>();
        go.AddComponent<SphereCollider>();
        go.AddComponent<Recorder>();
        return go;
    }
    // A level piece: a unit box that stays put.
    static GameObject& Tile(const std::string& name, Vec3 at, Transform* parent = nullptr) {
        auto& go = GameObject::Create(name, parent);
        // The position is local, so it is relative to the parent when one is given; Role takes a
        // world position.
        go.transform().SetLocalPosition(at);
        go.AddComponent<BoxCollider>();
        go.AddComponent<Recorder>();
        return go;
    }
    static void Frame() { Runtime::Get().Frame(0.016); }
};

}  // namespace

TEST_F(Triggers, EnterOnceWhileOverlappingAndExitWhenItEnds) {
    GameObject& role = Role({-3, 0, 0});
    Tile("Tile", {0, 0, 0});
    Frame();
    EXPECT_TRUE(events.empty());

    // The sphere now reaches x = -0.9 + 0.5 = -0.4, just past the tile's face at -0.5. From -3 it
    // only reached -2.5.
    role.transform().SetPosition({-0.9f, 0, 0});
    Frame();
    EXPECT_EQ(events, (Events{"Role enter Tile", "Tile enter Role"}));
    role.transform().SetPosition({0.2f, 0, 0});
    Frame();
    Frame();
    // Moving deeper and then resting add nothing: enter is sent once for an overlap, not once a
    // frame.
    EXPECT_EQ(events.size(), 2u);

    role.transform().SetPosition({3, 0, 0});
    Frame();
    EXPECT_EQ(events, (Events{"Role enter Tile", "Tile enter Role", "Role exit Tile", "Tile exit Role"}));
    EXPECT_EQ(TriggerWorld::Get().contactCount(), 0);
}

TEST_F(Triggers, ContactsNeedARigidbodyAndATrigger) {
    // Two still pieces overlapping: nobody moves, nothing is tested.
    Tile("A", {0, 0, 0});
    GameObject& b = Tile("B", {0.5f, 0, 0});
    Frame();
    EXPECT_TRUE(events.empty());

    // Neither piece has moved; adding a body to one of them is enough for the existing overlap to
    // be found.
    Rigidbody& body = b.AddComponent<Rigidbody>();
    Frame();
    EXPECT_EQ(events, (Events{"B enter A", "A enter B"}));

    // Without its rigidbody the pair is no longer looked at, which ends the overlap.
    events.clear();
    Destroy(&body);
    Frame();
    // Destroy takes effect at the end of the first frame, so it takes a second one for the pair to
    // be dropped and the exit sent.
    Frame();
    EXPECT_EQ(events, (Events{"B exit A", "A exit B"}));

    // Solid against solid is not simulated.
    events.clear();
    // Placed at y = 3, clear of A and B, so that any event could come only from the solid pair.
    GameObject& role = Role({0, 3, 0});
    role.GetComponent<SphereCollider>()->isTrigger = false;
    GameObject& solid = Tile("Solid", {0, 3, 0});
    solid.GetComponent<BoxCollider>()->isTrigger = false;
    Frame();
    EXPECT_TRUE(events.empty());
}

TEST_F(Triggers, SwitchedOffForgetsWithoutExitAndEntersAgainWhenBackOn) {
    // Five ways to take one side out of the world: through its collider, its object or a parent.
    // Each function both switches off and switches back on, so one loop can check the same rule
    // for them all.
    const struct {
        const char* what;
        std::function<void(GameObject& role, GameObject& tile, bool on)> set;
    } ways[] = {
        {"tile collider", [](GameObject&, GameObject& t, bool on) { t.GetComponent<Collider>()->SetEnabled(on); }},
        {"role collider", [](GameObject& r, GameObject&, bool on) { r.GetComponent<Collider>()->SetEnabled(on); }},
        {"tile object", [](GameObject&, GameObject& t, bool on) { t.SetActive(on); }},
        {"tile's parent",
         [](GameObject&, GameObject& t, bool on) { t.transform().parent()->gameObject().SetActive(on); }},
        {"role object", [](GameObject& r, GameObject&, bool on) { r.SetActive(on); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        // SetUp runs once for the whole test, so each round has to clean up after the one before.
        Runtime::Get().Reset();
        events.clear();
        GameObject& role = Role();
        GameObject& group = GameObject::Create("Group");
        GameObject& tile = Tile("Tile", {0.5f, 0, 0}, &group.transform());
        Frame();
        ASSERT_EQ(events.size(), 2u);

        way.set(role, tile, false);
        Frame();
        Frame();
        EXPECT_EQ(events.size(), 2u) << "no exit for a switched-off collider";
        EXPECT_EQ(TriggerWorld::Get().contactCount(), 0);

        way.set(role, tile, true);
        Frame();
        // The contact was forgotten rather than ended, so switching back on counts as a new
        // meeting: two enters with no exit between them.
        EXPECT_EQ(events, (Events{"Role enter Tile", "Tile enter Role", "Role enter Tile", "Tile enter Role"}));
    }
}

TEST_F(Triggers, CollidersScaleAndTurnWithTheirObjects) {
    // The role sits at x = 2 (reaching 1.5..2.5); a unit box at the origin reaches 0.5.
    const struct {
        const char* what;
        Vec3 parentScale;
        Vec3 localScale;
        Vec3 degrees;
        bool touches;
    } cases[] = {
        {"unscaled", {1, 1, 1}, {1, 1, 1}, {0, 0, 0}, false},
        {"parent scale", {3.2f, 1, 1}, {1, 1, 1}, {0, 0, 0}, true},
        {"own scale", {1, 1, 1}, {3.2f, 1, 1}, {0, 0, 0}, true},
        {"negative scale", {-3.2f, 1, 1}, {1, 1, 1}, {0, 0, 0}, true},
        {"long on y", {1, 1, 1}, {1, 3.2f, 1}, {0, 0, 0}, false},
        {"long on y, turned onto x", {1, 1, 1}, {1, 3.2f, 1}, {0, 0, 90}, true},
        {"long on x, turned onto z", {1, 1, 1}, {3.2f, 1, 1}, {0, 90, 0}, false},
    };
    // A scale of 3.2 stretches the half-size from 0.5 to 1.6, past the role's near edge at 1.5; a
    // negative scale counts by its size. The stretch helps only if it ends up along x: 90 degrees
    // about z brings a long y there, while 90 degrees about y takes a long x away.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Runtime::Get().Reset();
        events.clear();
        Role({2, 0, 0});
        GameObject& parent = GameObject::Create("Parent");
        parent.transform().SetLocalScale(c.parentScale);
        GameObject& tile = Tile("Tile", {0, 0, 0}, &parent.transform());
        tile.transform().SetLocalScale(c.localScale);
        tile.transform().SetLocalEulerAngles(c.degrees);
        Frame();
        EXPECT_EQ(!events.empty(), c.touches);
    }
}

TEST_F(Triggers, SphereGrowsWithItsLargestScale) {
    GameObject& role = Role({1.5f, 0, 0});
    Tile("Tile", {0, 0, 0});
    Frame();
    EXPECT_TRUE(events.empty());
    // The scale grows along z, away from the tile, yet the collider stays a sphere and takes the
    // largest factor: its radius becomes 0.5 * 2.2 = 1.1. It then reaches x = 1.5 - 1.1 = 0.4,
    // inside the tile's face at 0.5.
    role.transform().SetLocalScale({1, 1, 2.2f});
    Frame();
    EXPECT_EQ(events.size(), 2u);
    EXPECT_NEAR(role.GetComponent<Collider>()->bounds().extents().x, 1.1f, 1e-5f);
}

TEST_F(Triggers, ZeroScaleTouchesNothingAndStaysFinite) {
    Role({0, 0, 0});
    GameObject& parent = GameObject::Create("Parent");
    // Collapses the tile onto the parent's origin, right at the role's centre, so only its lack of
    // size can keep it from touching.
    parent.transform().SetLocalScale(Vec3(0));
    GameObject& tile = Tile("Tile", {0.2f, 0, 0}, &parent.transform());
    tile.transform().SetLocalEulerAngles({30, 40, 50});
    // A second collider on the same object, so the tile forms two pairs with the role.
    auto& sphere = tile.AddComponent<SphereCollider>();
    Frame();
    EXPECT_TRUE(events.empty());
    for (Collider* c : {static_cast<Collider*>(tile.GetComponent<BoxCollider>()), static_cast<Collider*>(&sphere)}) {
        const Bounds b = c->bounds();
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(std::isfinite(b.min[i]) && std::isfinite(b.max[i]));
        }
    }

    // Popping in from nothing, it enters once it has a size.
    parent.transform().SetLocalScale(Vec3(1));
    Frame();
    EXPECT_EQ(events.front(), "Role enter Tile");
    // Shrunk to nothing again, the overlap ends.
    events.clear();
    parent.transform().SetLocalScale(Vec3(0));
    Frame();
    // The box and the sphere each end their own contact, hence the repeated lines.
    EXPECT_EQ(events, (Events{"Role exit Tile", "Tile exit Role", "Role exit Tile", "Tile exit Role"}));
}

TEST_F(Triggers, ChildCollidersReportToTheRigidbodyObjectToo) {
    GameObject& role = GameObject::Create("Role");
    role.AddComponent<Rigidbody>();
    role.AddComponent<Recorder>();
    GameObject& foot = GameObject::Create("Foot", &role.transform());
    foot.AddComponent<SphereCollider>();
    foot.AddComponent<Recorder>();
    // A second collider on the same body never meets the first.
    GameObject& head = GameObject::Create("Head", &role.transform());
    head.AddComponent<SphereCollider>();
    Tile("Tile", {0.5f, 0, 0});
    Frame();
    // The body is found on the parent, although the collider sits on the child.
    EXPECT_EQ(foot.GetComponent<Collider>()->attachedRigidbody(), role.GetComponent<Rigidbody>());
    // For the foot, the collider's own object hears first, then the body's object, then the tile.
    // Head has no Recorder, so its pair logs just the last two. The tile is told which child
    // collider touched it, not which body.
    EXPECT_EQ(events,
              (Events{"Foot enter Tile", "Role enter Tile", "Tile enter Foot", "Role enter Tile", "Tile enter Head"}));
}

TEST_F(Triggers, CallbacksMaySwitchOffOrDestroyWhatTheyTouch) {
    GameObject& role = Role();
    // The role uses up a pick-up on contact by switching its collider off.
    Tile("Coin", {0.3f, 0, 0});
    // The role destroys a hazard on contact, at once.
    Tile("Hazard", {-0.3f, 0, 0});
    // A third piece switches the role's collider off before the role can meet it.
    Tile("Wall", {0, 0.3f, 0}).GetComponent<Recorder>()->onEnter = [](Collider& other) { other.SetEnabled(false); };
    Tile("Bush", {0, -0.3f, 0});
    // Both reactions change the world while events are still being sent: one switches a collider
    // off, the other destroys an object outright.
    role.GetComponent<Recorder>()->onEnter = [](Collider& other) {
        if (other.gameObject().name() == "Coin") other.SetEnabled(false);
        if (other.gameObject().name() == "Hazard") DestroyImmediate(&other.gameObject());
    };
    Frame();
    // Coin: both sides hear of it. Hazard: gone before it hears. Wall: switches the role off, so
    // its pair with the bush, found in the same frame, is forgotten before it is sent.
    EXPECT_EQ(events, (Events{"Role enter Coin", "Coin enter Role", "Role enter Hazard", "Role enter Wall",
                              "Wall enter Role"}));
    // Coin is off, Hazard is destroyed and the role's own collider is off, so no pair may be
    // remembered.
    EXPECT_EQ(TriggerWorld::Get().contactCount(), 0);

    events.clear();
    // Moving away would end any contact still held, so silence here shows that they were forgotten
    // without an exit.
    role.transform().SetPosition({10, 0, 0});
    Frame();
    EXPECT_TRUE(events.empty());
}

TEST_F(Triggers, DeferredDestroyInACallbackEndsWithoutExit) {
    Role();
    GameObject& tile = Tile("Tile", {0.3f, 0, 0});
    // Destroy waits for the end of the frame, so the tile and the role both still get their enter.
    // The object is gone by the next frame, and its contact goes with it, unannounced.
    tile.GetComponent<Recorder>()->onEnter = [&](Collider&) { Destroy(&tile); };
    Frame();
    EXPECT_EQ(events, (Events{"Role enter Tile", "Tile enter Role"}));
    Frame();
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(TriggerWorld::Get().contactCount(), 0);
}

TEST_F(Triggers, AnErrorInOneCallbackIsReportedAndTheOthersStillRun) {
    std::vector<std::string> errors;
    Runtime::Get().SetErrorHandler([&](const std::string& m) { errors.push_back(m); });
    GameObject& role = Role();
    // Recorder logs before calling this, so "Role enter Tile" is still expected. The error must be
    // reported once and must not keep the tile from hearing its side.
    role.GetComponent<Recorder>()->onEnter = [](Collider&) { throw std::runtime_error("bad landing"); };
    Tile("Tile", {0.3f, 0, 0});
    Frame();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("bad landing"), std::string::npos);
    EXPECT_EQ(events, (Events{"Role enter Tile", "Tile enter Role"}));
}

// Not a limit, a tripwire: a level's worth of still pieces against one moving role.
TEST_F(Triggers, HundredsOfStillPiecesCostLittle) {
    GameObject& role = Role();
    // The tiles stretch to z = 1198, while the role moves only from 0 to 9.95, so nearly all of
    // them stay far away from it.
    for (int i = 0; i < 600; ++i) Tile("Tile" + std::to_string(i), {static_cast<float>(i % 3), 0, 2.0f * i});
    // Runs before the clock starts, so the cost of starting 600 new objects is not measured.
    Frame();
    constexpr int kFrames = 200;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) {
        role.transform().SetPosition({1, 0, 0.05f * i});
        Runtime::Get().Step(0.016);
    }
    const double micros =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / kFrames;
    std::cout << "600 still pieces, one moving: " << micros << " us a frame\n";
    RecordProperty("frame_us", std::to_string(micros));
#ifdef NDEBUG
    // Builds without NDEBUG get 25 times the allowance, as they can be far slower.
    EXPECT_LT(micros, 2000.0);
#else
    EXPECT_LT(micros, 50000.0);
#endif
    // Guards against a fast result that comes from no contact having been found at all.
    EXPECT_FALSE(events.empty());
}

// A dormant piece meets nothing new, and one already met keeps its contact until it ends.
TEST_F(Triggers, DormantPiecesMeetNothingNewAndKeepTheirContacts) {
    GameObject& role = Role({0, 0, 0});
    GameObject& near = Tile("Near", {0.5f, 0, 0});
    GameObject& far = Tile("Far", {5, 0, 0});
    Frame();
    EXPECT_EQ(events, (Events{"Role enter Near", "Near enter Role"}));

    events.clear();
    // Near falls dormant while touching the role and Far before ever meeting it, which are the two
    // cases to tell apart.
    near.SetDormant(true);
    far.SetDormant(true);
    Frame();
    EXPECT_TRUE(events.empty());
    // The role leaves Near and lands on Far in one move. The old contact ends with its exit, but
    // the dormant Far is not entered.
    role.transform().SetPosition({5, 0, 0});
    Frame();
    EXPECT_EQ(events, (Events{"Role exit Near", "Near exit Role"}));

    events.clear();
    // Nothing moves here: waking is enough for the overlap that already exists to be reported.
    far.SetDormant(false);
    Frame();
    EXPECT_EQ(events, (Events{"Role enter Far", "Far enter Role"}));
}

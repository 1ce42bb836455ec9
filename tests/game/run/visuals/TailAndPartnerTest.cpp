/*
 * Covers the chain of vehicle figures behind the role and the elements that feed it. The tail owns
 * a row of anchors with one hidden figure under each; partner pick-ups reveal the figures in
 * order, and landings or middle follow notes send a scale pulse from figure to figure. The fixture
 * links the tail to the role, so an element's TriggerEnter reaches the chain through the role it
 * is given. The partner tests build on the same fixture because a pick-up changes both the partner
 * and the chain.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/anim/DampedFollow.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "game/run/role/Ball.h"
#include "game/run/visuals/FollowMid.h"
#include "game/run/visuals/Partner.h"
#include "game/run/visuals/RoleTail.h"
#include "game/run/visuals/TailModel.h"
#include "game/run/visuals/VisualsFixture.h"

namespace visuals_test {
namespace {

// A vehicle figure: a body, two faces and one partner effect, placed a little above its root.
engine::Template Vehicle() {
    // The builder makes a new set of objects for every figure, so hiding or scaling one leaves the
    // others alone. The references stored in the model point at children of that same figure.
    return engine::Template("Vehicle", [](engine::Transform* parent) -> engine::GameObject& {
        auto& root = engine::GameObject::Create("Vehicle", parent);
        auto& model = root.AddComponent<TailModel>();
        model.goModel = engine::GameObject::Create("Body", &root.transform());
        for (const char* face : {"Smile", "Wink"}) {
            model.allExpression.emplace_back(engine::GameObject::Create(face, &root.transform()));
        }
        auto& effect = engine::GameObject::Create("Sparkle", &root.transform());
        // This offset is the effect's rest position. The partner tests expect it back as
        // startVector and as the height at which the effect travels.
        effect.transform().SetLocalPosition({0, 0.5f, 0});
        model.goPartnerPerfectEffect.emplace_back(effect);
        return root;
    });
}

// Builds a role with a tail of four anchors and a figure on each. The tuning values are set before
// Init, which spaces the anchors and passes the values to the constraints; CreateTail then hangs
// the figures under the anchors.
class TailTest : public VisualsTest {
protected:
    void SetUp() override {
        VisualsTest::SetUp();
        role = &engine::GameObject::Create("Role").AddComponent<Ball>();
        tail = &Child(role->gameObject(), "Tail").AddComponent<RoleTail>();
        tail->initSpacing = 0.6f;
        tail->weight = 0.8f;
        tail->dampPosition = 0.3f;
        tail->dampRotation = 0.4f;
        for (int i = 0; i < 4; ++i) {
            auto& anchor = Child(tail->gameObject(), "Anchor" + std::to_string(i));
            tail->allRoot.emplace_back(anchor);
            auto& damped = anchor.AddComponent<engine::DampedFollow>();
            // The first anchor follows the role and each later one follows the anchor before it,
            // which makes the row trail like a chain. Anchor i - 1 is already in allRoot because
            // the loop adds them in order.
            damped.source = i == 0 ? engine::Ref<engine::GameObject>(role->gameObject())
                                   : tail->allRoot[static_cast<size_t>(i - 1)];
            tail->allDampeds.emplace_back(damped);
        }
        // Partners and notes receive only the role when touched, so this link is how they find the
        // tail.
        role->roleTail = tail;
        tail->Init();
        tail->CreateTail(Vehicle());
    }

    // Looks the model up through allGoTali on each call, so it stays right after CreateTail has
    // replaced the figures. The index must be below the number of figures.
    TailModel& Figure(int i) const { return *tail->allGoTali[static_cast<size_t>(i)]->GetComponent<TailModel>(); }
    float BodyScale(int i) const { return Figure(i).goModel->transform().localScale().x; }
    // Counts the figures' own active flags, whatever the state of their parents.
    int ShownFigures() const {
        return static_cast<int>(std::count_if(tail->allGoTali.begin(), tail->allGoTali.end(),
                                              [](const auto& f) { return f->activeSelf(); }));
    }

    Ball* role = nullptr;
    RoleTail* tail = nullptr;
};

TEST_F(TailTest, InitSpacesTheAnchorsAndTunesTheConstraints) {
    for (int i = 0; i < 4; ++i) {
        // The anchors are siblings under the tail, so the spacing adds up from its origin: 0.6,
        // 1.2, 1.8 and 2.4.
        EXPECT_FLOAT_EQ(tail->allRoot[static_cast<size_t>(i)]->transform().localPosition().z, 0.6f * (i + 1));
        EXPECT_FLOAT_EQ(tail->allDampeds[static_cast<size_t>(i)]->weight, 0.8f);
        EXPECT_FLOAT_EQ(tail->allDampeds[static_cast<size_t>(i)]->dampPosition, 0.3f);
        EXPECT_FLOAT_EQ(tail->allDampeds[static_cast<size_t>(i)]->dampRotation, 0.4f);
    }
    // The revive's hide puts disturbed anchors back at rest.
    tail->allRoot[2]->transform().SetLocalPosition({1, 1, 7});
    tail->allRoot[2]->transform().SetLocalEulerAngles({0, 45, 0});
    // Hiding does two jobs: it switches the tail off and returns each anchor to its place and zero
    // rotation. Anchor 2 goes from z 7 back to 1.8.
    tail->Hide();
    EXPECT_FALSE(tail->gameObject().activeSelf());
    EXPECT_EQ(tail->allRoot[2]->transform().localPosition(), engine::Vec3(0, 0, 0.6f * 3));
    EXPECT_NEAR(glm::length(tail->allRoot[2]->transform().localEulerAngles()), 0, 1e-4);
    tail->Show();
    EXPECT_TRUE(tail->gameObject().activeSelf());
}

TEST_F(TailTest, TheChainIsBuiltHiddenUnderTheAnchorsAndLinked) {
    ASSERT_EQ(tail->allGoTali.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& figure = *tail->allGoTali[static_cast<size_t>(i)];
        EXPECT_EQ(figure.transform().parent(), &tail->allRoot[static_cast<size_t>(i)]->transform());
        EXPECT_EQ(figure.transform().localPosition(), engine::Vec3(0.0f));
        EXPECT_FALSE(figure.activeSelf());
        // One of the two faces is showing, never both, and the partner effect stays off until it
        // is needed.
        EXPECT_EQ(ActiveCount(Figure(i).allExpression), 1);
        EXPECT_EQ(ActiveCount(Figure(i).goPartnerPerfectEffect), 0);
        // Each model points at the next one, which is the path a pulse takes. The last points at
        // nothing, and that ends it.
        EXPECT_EQ(Figure(i).nextTailModel.Get(), i < 3 ? &Figure(i + 1) : nullptr);
    }
    // A new vehicle replaces the figures.
    engine::GameObject* old = tail->allGoTali[0].Get();
    tail->CreateTail(Vehicle());
    // The frame lets the removal of the old figures take effect before the children are counted.
    // The old pointer is only compared after this, never followed.
    engine::Runtime::Get().Frame(kFrame);
    EXPECT_EQ(tail->allGoTali.size(), 4u);
    EXPECT_NE(tail->allGoTali[0].Get(), old);
    EXPECT_EQ(tail->allRoot[0]->transform().childCount(), 1);
}

TEST_F(TailTest, PartnerPickUpsShowTheFiguresInOrderUntilTheAnchorsRunOut) {
    tail->ShowTail();
    tail->ShowTail();
    tail->ResetElement();
    EXPECT_EQ(ShownFigures(), 0);
    // The count is the index of the last figure shown, so -1 stands for an empty chain and the
    // next pick-up shows figure 0.
    EXPECT_EQ(tail->count, -1);

    tail->ShowTail();
    EXPECT_TRUE(tail->allGoTali[0]->activeSelf());
    EXPECT_TRUE(Figure(0).isShow);
    EXPECT_EQ(ShownFigures(), 1);
    tail->ShowTail();
    EXPECT_TRUE(tail->allGoTali[1]->activeSelf());
    for (int i = 0; i < 4; ++i) tail->ShowTail();
    // Six pick-ups since the reset bring the count from -1 to 5, past the last index of 3. The
    // extra ones are still counted but must not reach for a figure that does not exist.
    EXPECT_EQ(tail->count, 5);
    EXPECT_EQ(ShownFigures(), 4);
}

// Each figure's pulse starts nextAnimatorTime after the one before and peaks at its scale.
TEST_F(TailTest, APulseRunsDownTheChain) {
    // The step is far smaller than the 0.08 s between figures, so a start time can be told to
    // within a few steps; the tolerance of 0.006 is three of them.
    constexpr float kStep = 0.002f;
    std::vector<float> started(3, -1), peak(3, 0);
    // No figure has been shown yet, so the pulse is measured on hidden ones; it runs through the
    // chain all the same.
    tail->PlayAnimator();
    for (float t = 0; t < 0.3f; t += kStep) {
        for (int i = 0; i < 3; ++i) {
            // Records the first moment the body is larger than at rest. The -1 marks a figure that
            // has not started, so later growth cannot overwrite the time.
            if (started[i] < 0 && BodyScale(i) > 1.0001f) started[i] = t;
            peak[i] = std::max(peak[i], BodyScale(i));
        }
        engine::Runtime::Get().Frame(kStep);
    }
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Starts are expected at 0, 0.08 and 0.16 s. The fourth figure would begin at 0.24 s,
        // close to the end of the 0.3 s window, and is left out.
        EXPECT_NEAR(started[i], 0.08f * i, 0.006f);
        EXPECT_FLOAT_EQ(peak[i], 1.5f);
        EXPECT_FLOAT_EQ(BodyScale(i), 1);
    }
}

TEST_F(TailTest, ASecondLandingRestartsAPulseFromRest) {
    tail->PlayAnimator();
    for (int i = 0; i < 25; ++i) engine::Runtime::Get().Frame(0.002f);  // 0.05 s: shrinking
    ASSERT_GT(BodyScale(0), 1.1f);
    tail->PlayAnimator();
    // Checked before any frame: the restart puts the body back to 1 at once. Growing on from the
    // current size would let quick landings pile up.
    EXPECT_FLOAT_EQ(BodyScale(0), 1);
    for (int i = 0; i < 10; ++i) engine::Runtime::Get().Frame(0.002f);
    EXPECT_GT(BodyScale(0), 1);
}

TEST_F(TailTest, RotationAppliesToEveryFigure) {
    tail->SetTailRotate(-90, 180);
    const engine::Quat expected = engine::EulerToQuat({-90, 180, 0});
    for (int i = 0; i < 4; ++i) {
        // A quaternion and its negative describe the same rotation, so the absolute dot product is
        // compared with 1 rather than the components.
        EXPECT_NEAR(std::abs(glm::dot(tail->allGoTali[static_cast<size_t>(i)]->transform().localRotation(), expected)),
                    1, 1e-5);
    }
}

// Adds a partner at z 100 to the role and chain of the base fixture. Its collider, figure parent
// and marker are in place before Initialize, and Init then gives it a figure built from the
// vehicle.
class PartnerTest : public TailTest {
protected:
    void SetUp() override {
        TailTest::SetUp();
        auto& object = engine::GameObject::Create("Partner", &map->transform());
        object.transform().SetPosition({1, 0, 100});
        object.AddComponent<engine::BoxCollider>();
        partner = &object.AddComponent<Partner>();
        partner->cubeType = CubeType::Partner;
        partner->goModelParent = Child(object, "Figure");
        partner->goEditor = Child(object, "Marker");
        partner->Initialize();
        partner->Init(Vehicle());
    }
    // Valid only after Init, which supplies the model; the vehicle template has exactly one
    // effect.
    engine::GameObject& Effect() const { return *partner->tailModel->goPartnerPerfectEffect[0]; }

    Partner* partner = nullptr;
};

TEST_F(PartnerTest, APartnerCarriesAFigureOfTheVehicle) {
    ASSERT_TRUE(partner->goPartnerModel);
    EXPECT_EQ(partner->goPartnerModel->transform().parent(), &partner->goModelParent->transform());
    EXPECT_EQ(partner->goPartnerModel->transform().localPosition(), engine::Vec3(0.0f));
    EXPECT_TRUE(partner->tailModel->goModel->activeSelf());
    EXPECT_FALSE(Effect().activeSelf());
    EXPECT_FALSE(partner->goEditor->activeSelf());
    EXPECT_EQ(partner->startVector, engine::Vec3(0, 0.5f, 0));

    // Each reset gives a fresh figure.
    engine::GameObject* first = partner->goPartnerModel.Get();
    partner->Init(Vehicle());
    // As with the chain, the old figure gets a frame to go away, so that just the new one remains
    // under the parent.
    engine::Runtime::Get().Frame(kFrame);
    EXPECT_NE(partner->goPartnerModel.Get(), first);
    EXPECT_EQ(partner->goModelParent->transform().childCount(), 1);
}

TEST_F(PartnerTest, PickingUpAPartnerIsAPerfectThatGrowsTheChain) {
    partner->TriggerEnter(role);
    EXPECT_EQ(ctrl->doubleHitNumber, 1);
    // The chain was empty at -1, so one pick-up makes it 0 and reveals the first figure.
    EXPECT_EQ(tail->count, 0);
    EXPECT_TRUE(tail->allGoTali[0]->activeSelf());
    // The partner's own body vanishes as the chain's figure appears, while its effect stays
    // visible to travel along. The collider goes off so the same partner cannot be collected
    // twice.
    EXPECT_FALSE(partner->tailModel->goModel->activeSelf());
    EXPECT_FALSE(partner->colliders->enabled());
    EXPECT_TRUE(Effect().activeSelf());
    EXPECT_TRUE(partner->isMove);

    partner->ResetElement();
    EXPECT_TRUE(partner->colliders->enabled());
    EXPECT_TRUE(partner->tailModel->goModel->activeSelf());
    EXPECT_FALSE(Effect().activeSelf());
    EXPECT_FALSE(partner->isMove);
}

// The effects travel with the railway until it is 30 units past the partner, then go back.
TEST_F(PartnerTest, TheEffectsRideWithTheRailwayForThirtyUnits) {
    partner->EndAnimator();  // popped in
    PlaceRailway(100);
    partner->TriggerEnter(role);
    Run(1.0f);  // to z 110
    EXPECT_NEAR(Effect().transform().position().z, railway->transform().position().z, 0.2f);
    // The effect keeps its own height of 0.5 and takes only its forward position from the railway.
    EXPECT_FLOAT_EQ(Effect().transform().position().y, 0.5f);
    Run(1.9f);  // to z 129
    EXPECT_TRUE(partner->isMove);
    // The railway covers 10 units per second. After 2.9 s it is at 129, still inside the 30 units
    // from z 100; after 3.1 s it is at 131 and the ride is over.
    Run(0.2f);  // past 130
    EXPECT_FALSE(partner->isMove);
    EXPECT_EQ(Effect().transform().localPosition(), partner->startVector);
    EXPECT_TRUE(Effect().activeSelf());
}

TEST_F(TailTest, AMiddleFollowNoteIsOnePerfectAndOneCoinAndPulsesTheChain) {
    auto& object = engine::GameObject::Create("FollowMid", &map->transform());
    object.AddComponent<engine::BoxCollider>();
    auto& note = object.AddComponent<FollowMid>();
    note.cubeType = CubeType::FollowMid;
    note.goSphere.emplace_back(Child(object, "Sphere"));
    note.goParticle.emplace_back(Child(object, "GlowOne"));
    note.goParticle.emplace_back(Child(object, "GlowTwo"));
    note.Initialize();
    EXPECT_TRUE(note.goSphere[0]->activeSelf());
    EXPECT_EQ(ActiveCount(note.goParticle), 0);

    // The theme is the index of the glow to play, so theme 1 lights the second and leaves the
    // first dark.
    ctrl->Theme = 1;
    note.PlayParticle();
    EXPECT_FALSE(note.goParticle[0]->activeSelf());
    EXPECT_TRUE(note.goParticle[1]->activeSelf());

    note.TriggerEnter(role);
    EXPECT_EQ(ctrl->currentGameData.Coin, 1);
    EXPECT_EQ(ctrl->doubleHitNumber, 1);
    EXPECT_EQ(ctrl->currentGameData.Score, 1);
    EXPECT_FALSE(note.goSphere[0]->activeSelf());
    EXPECT_EQ(ActiveCount(note.goParticle), 0);
    EXPECT_FALSE(note.colliders->enabled());
    engine::Runtime::Get().Frame(0.01f);
    // One short frame is enough to see the first figure grow, which shows that the note started a
    // pulse through the role's tail.
    EXPECT_GT(BodyScale(0), 1);

    note.ResetElement();
    EXPECT_TRUE(note.goSphere[0]->activeSelf());
    EXPECT_TRUE(note.colliders->enabled());
}

}  // namespace
}  // namespace visuals_test

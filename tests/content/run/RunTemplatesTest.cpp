// The run's templates carry what the run reaches for: every catalogue entry builds the element the
// level asks for, with the collider the level was laid out for, a model and two effects per look,
// and animator states that move; the role and vehicle have the named parts; the main scene fills
// the run controller's scene fields.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <typeinfo>

#include "RunFixture.h"
#include "content/run/MainScene.h"
#include "content/run/RoleTemplates.h"
#include "content/run/elements/ElementTemplates.h"
#include "content/run/parts/PlaceTint.h"
#include "content/startup/StartupScenes.h"
#include "engine/anim/DampedFollow.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/run/CameraUtility.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/elements/Elements.h"
#include "game/run/elements/Finish.h"
#include "game/run/elements/Follow.h"
#include "game/run/elements/HoldPointItem.h"
#include "game/run/elements/Jump.h"
#include "game/run/elements/Pickable.h"
#include "game/run/map/LevelGeometry.h"
#include "game/run/railway/Railway.h"
#include "game/run/role/Ball.h"
#include "game/run/visuals/FollowMid.h"
#include "game/run/visuals/New3DCombo.h"
#include "game/run/visuals/Partner.h"
#include "game/run/visuals/Portal.h"
#include "game/run/visuals/PortalTriggerEnter.h"
#include "game/run/visuals/RoleHelmet.h"
#include "game/run/visuals/RoleTail.h"
#include "game/run/visuals/TailModel.h"
#include "game/run/visuals/ThemeController.h"
#include "game/run/visuals/ThemeData.h"

using namespace run_test;
namespace elements = content::run::elements;

namespace {

using IsKind = std::function<bool(BaseElement*)>;
template <class T>
IsKind Kind() {
    return [](BaseElement* e) { return dynamic_cast<T*>(e) != nullptr; };
}

struct ElementCase {
    const char* name;
    engine::Template (*make)(int set);
    IsKind kind;
    Vec3 half;           // the collider's half extents
    Vec3 centre;         // and centre, in the element's space
    int judgements = 2;  // effects per look: 2 Perfect and Great, 1 Perfect only, 0 none
};

const float kPickCentre = level::kPickHalfHeight - level::kRoleRadius;

const ElementCase kElements[] = {
    {"Jump",
     elements::JumpTemplate,
     Kind<Jump>(),
     {level::kPadHalfWidth, level::kPadHalfHeight, level::kPadHalfDepth},
     {}},
    {"JumpAccent",
     elements::JumpAccentTemplate,
     Kind<Jump>(),
     {level::kPadHalfWidth, level::kPadHalfHeight, level::kPadHalfDepth},
     {}},
    {"JumpMax",
     elements::JumpMaxTemplate,
     Kind<Jump>(),
     {level::kWidePadHalfWidth, level::kPadHalfHeight, level::kPadHalfDepth},
     {}},
    {"FollowEnd",
     elements::FollowEndTemplate,
     Kind<Jump>(),
     {level::kWidePadHalfWidth, level::kPadHalfHeight, level::kPadHalfDepth},
     {}},
    {"Floor",
     elements::FloorTemplate,
     Kind<Tile>(),
     {level::kFullHalfWidth, level::kPadHalfHeight, level::kFloorLength / 2},
     {0, 0, level::kFloorLength / 2 - level::kFloorFrontDepth}},
    {"Hold",
     elements::HoldTemplate,
     Kind<Tile>(),
     {level::kHoldHalfWidth, level::kPadHalfHeight, level::kHoldEdgeDepth},
     {}},
    {"Follow",
     elements::FollowTemplate,
     Kind<Follow>(),
     {level::kFullHalfWidth, level::kPadHalfHeight, (level::kFollowLength + level::kFollowFrontDepth) / 2},
     {0, 0, (level::kFollowLength - level::kFollowFrontDepth) / 2}},
    {"FollowMid",
     elements::FollowMidTemplate,
     Kind<FollowMid>(),
     {level::kPickHalfWidth, level::kPickHalfHeight, level::kPickHalfDepth},
     {0, kPickCentre, 0},
     1},
    {"Pickable",
     elements::PickableTemplate,
     Kind<Pickable>(),
     {level::kPickHalfWidth, level::kPickHalfHeight, level::kPickHalfDepth},
     {0, kPickCentre, 0},
     1},
    {"Partner",
     elements::PartnerTemplate,
     Kind<Partner>(),
     {level::kPickHalfWidth, level::kPickHalfHeight, level::kPickHalfDepth},
     {0, kPickCentre, 0},
     0},
    {"Portal",
     elements::PortalTemplate,
     Kind<Portal>(),
     {level::kFullHalfWidth, level::kPortalHalfHeight, level::kPortalHalfDepth},
     {},
     0},
    {"Finish",
     elements::FinishTemplate,
     Kind<Finish>(),
     {level::kFullHalfWidth, level::kFinishHalfHeight, level::kFinishHalfDepth},
     {0, level::kFinishHalfHeight - level::kPadHalfHeight, 0},
     1},
};

class ElementTemplate : public RunTest, public ::testing::WithParamInterface<ElementCase> {};

void ExpectNear(Vec3 got, Vec3 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

}  // namespace

TEST_P(ElementTemplate, BuildsItsKindWithTheLaidOutColliderAndEveryLook) {
    const ElementCase& c = GetParam();
    GameObject& root = c.make(0).Instantiate(nullptr);
    auto* element = root.GetComponent<BaseElement>();
    ASSERT_TRUE(element);
    EXPECT_TRUE(c.kind(element)) << typeid(*element).name();
    // The level puts every contact where this collider meets the role.
    auto* box = root.GetComponent<BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isTrigger);
    ExpectNear(box->size * 0.5f, c.half, "half extents");
    ExpectNear(box->center, c.centre, "centre");

    // One model per look, only the first shown, each able to play the states the run asks for. A
    // follow tile has an up and a pressed model per look instead.
    const bool follow = dynamic_cast<Follow*>(element) != nullptr;
    std::vector<Ref<GameObject>> models = element->goModel;
    if (follow) {
        EXPECT_TRUE(element->goModel.empty());
        EXPECT_TRUE(element->goFollowNormal && element->goFollowDown);
        ASSERT_EQ(element->followDowmModel.size(), 2u);
        element->goFollowDown->SetActive(true);
        models = element->followNormalModel;
        models.insert(models.end(), element->followDowmModel.begin(), element->followDowmModel.end());
    }
    ASSERT_EQ(models.size(), follow ? 4u : 2u);
    EXPECT_TRUE(models[0]->activeSelf());
    EXPECT_FALSE(models[1]->activeSelf());
    if (follow) {
        EXPECT_FALSE(models[3]->activeSelf());
    }
    for (const auto& model : models) {
        model->SetActive(true);
        auto* animator = model->GetComponent<Animator>();
        ASSERT_TRUE(animator) << model->name();
        for (const char* state : {"Idel", "Tile"})
            EXPECT_TRUE(StateMoves(*animator, state)) << model->name() << " " << state;
    }
    EXPECT_EQ(element->goModelEffect.size(), c.judgements > 0 ? 2u : 0u);
    EXPECT_EQ(element->goModelGreatEffect.size(), c.judgements > 1 ? 2u : 0u);
    // Nothing but the element's own parts may be met: a stray collider would be a second contact.
    for (auto* other : root.GetComponentsInChildren<Collider>(true)) {
        GameObject& owner = other->gameObject();
        EXPECT_TRUE(&owner == &root || owner.GetComponent<BaseElement>() || owner.GetComponent<PortalTriggerEnter>())
            << owner.Path();
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ElementTemplate, ::testing::ValuesIn(kElements),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunTest, CatalogueEntryHasEveryTemplateUnderItsIndex) {
    auto& catalogue = GameObject::Create("Elements").AddComponent<Elements>();
    catalogue.eiementItems.push_back(elements::ThemeElements(0));
    // The level's ids: 5 and 6 are both pick-ups; 0 and 14 are not templates.
    const char* names[] = {nullptr,  "JumpAccent", "Jump",    "Partner", "Hold",      "Pickable",  "Pickable", "Portal",
                           "Finish", "Floor",      "JumpMax", "Follow",  "FollowMid", "FollowEnd", nullptr};
    for (int id = 0; id < 15; ++id) {
        const Template* t = catalogue.GetGameObject(id, 0);
        if (!names[id]) {
            EXPECT_FALSE(t) << id;
            continue;
        }
        ASSERT_TRUE(t) << id;
        EXPECT_EQ(t->name(), names[id]) << id;
    }
}

TEST_F(RunTest, PortalTriggersReactOnlyBehindItAndItsPadSitsOnTriggerTwo) {
    GameObject& root = elements::PortalTemplate(0).Instantiate(nullptr);
    auto& portal = *root.GetComponent<Portal>();
    ASSERT_EQ(portal.allPortalTrigger.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(portal.allPortalTrigger[i]->portal.Get(), &portal);
        EXPECT_TRUE(portal.allPortalTrigger[i]->GetComponent<BoxCollider>());
    }
    EXPECT_EQ(portal.allPortalTrigger[2]->index, 3);
    EXPECT_EQ(portal.allPortalTrigger[3]->index, 4);
    EXPECT_LT(portal.allPortalTrigger[0]->index, 3);
    EXPECT_LT(portal.allPortalTrigger[1]->index, 3);
    // Along the track: 0 < 1 < the portal < 2 < 3, with 1 and 2 where the level expects them.
    const auto z = [&](int i) { return portal.allPortalTrigger[i]->transform().localPosition().z; };
    EXPECT_FLOAT_EQ(z(1), -level::kPortalTriggerOneOffset);
    EXPECT_FLOAT_EQ(z(2), level::kPortalTriggerTwoOffset);
    EXPECT_LT(z(0), z(1));
    EXPECT_GT(z(3), z(2));
    ASSERT_TRUE(portal.jumpPortal);
    EXPECT_FLOAT_EQ(portal.jumpPortal->transform().localPosition().z, z(2));
    EXPECT_EQ(portal.jumpPortal->cubeType, CubeType::None);
}

TEST_F(RunTest, HoldStretchesBetweenTheMarksTheLevelSetsAndLightsUpToTheCursor) {
    GameObject& root = elements::HoldTemplate(0).Instantiate(nullptr);
    auto& hold = *root.GetComponent<Tile>();
    for (const char* path : {"Hold1/Hold/Dummy002/Start", "Hold1/Hold/Dummy002/End", "Hold2/Hold/Dummy002/Start",
                             "Hold2/Hold/Dummy002/End"}) {
        EXPECT_TRUE(root.transform().Find(path)) << path;
    }
    ASSERT_EQ(hold.follow.size(), 2u);
    ASSERT_TRUE(hold.holdEndJump);
    ASSERT_TRUE(hold.goHoldPoint);
    ElementData record;
    record.cubeType = CubeType::Hold;
    record.se = {0, -6};
    record.jumpDistance = 4;
    record.holdPointList = {2, 4};
    hold.PreInitialize(record);
    // A mark's local y is minus its distance ahead: the end pad moves six ahead.
    EXPECT_NEAR(hold.holdEndJump->transform().position().z, 6, 1e-4f);
    EXPECT_EQ(hold.holdPointItems.size(), 2u);
    for (const auto& point : hold.holdPointItems) EXPECT_TRUE(point->GetComponent<BoxCollider>());

    // The cat has rolled a third of the way.
    hold.follow[0]->transform().SetPosition(Vec3(0, 0, 2));
    Step();
    Transform& model = hold.goModel[0]->transform();
    Transform* strip = model.Find("Strip");
    Transform* lit = model.Find("Lit");
    ASSERT_TRUE(strip && lit);
    EXPECT_NEAR(strip->localPosition().z, 0, 1e-4f);
    EXPECT_NEAR(strip->localScale().z, 6, 1e-4f);
    EXPECT_TRUE(lit->gameObject().activeSelf());
    EXPECT_NEAR(lit->localScale().z, 2, 1e-4f);
    // Not started yet: nothing is lit.
    hold.follow[0]->transform().SetPosition(Vec3(0, 0, -1));
    Step();
    EXPECT_FALSE(lit->gameObject().activeSelf());

    auto* own = root.GetComponent<Animator>();
    ASSERT_TRUE(own);
    for (const char* state : {"Normal", "Loop", "End"}) EXPECT_TRUE(StateMoves(*own, state)) << state;
}

TEST_F(RunTest, FollowTileAndLaneRunToTheNextFollowEndAhead) {
    auto& map = GameObject::Create("Level");
    const auto place = [&](engine::Template t, float z, CubeType kind) -> GameObject& {
        GameObject& go = t.Instantiate(&map.transform());
        go.transform().SetPosition(Vec3(0, 0, z));
        go.GetComponent<BaseElement>()->cubeType = kind;
        return go;
    };
    GameObject& follow = place(elements::FollowTemplate(0), 10, CubeType::Follow);
    place(elements::FollowEndTemplate(0), 40, CubeType::FollowEnd);
    place(elements::FollowEndTemplate(0), 24, CubeType::FollowEnd);
    place(elements::FollowEndTemplate(0), 5, CubeType::FollowEnd);
    Step();
    auto* tile = follow.GetComponent<Follow>();
    Transform* lane = tile->followNormalModel[0]->transform().Find("Lane");
    ASSERT_TRUE(lane);
    // It ends just short of the nearest pad ahead, not one behind or one further on.
    const float end = lane->position().z + lane->localScale().z;
    EXPECT_GT(end, 22.0f);
    EXPECT_LT(end, 24.0f);
    // Its box ends at that pad's middle, so the cat cannot touch the tile again further on.
    auto* box = follow.GetComponent<BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->bounds().min.z, 10 - level::kFollowFrontDepth, 1e-4);
    EXPECT_NEAR(box->bounds().max.z, 24, 1e-4);
}

TEST_F(RunTest, PlainPadsTakeTheirColourFromTheirPlace) {
    std::vector<int> picks;
    for (int i = 0; i < 40; ++i) picks.push_back(content::run::PlaceTint::Pick(static_cast<float>(i) * 4.5f, 3));
    // Every colour comes up, the same place always gets the same colour, and long runs of one are rare.
    for (int colour = 0; colour < 3; ++colour) EXPECT_NE(std::count(picks.begin(), picks.end(), colour), 0) << colour;
    EXPECT_EQ(content::run::PlaceTint::Pick(13.5f, 3), picks[3]);
    int longest = 1, run = 1;
    for (size_t i = 1; i < picks.size(); ++i) longest = std::max(longest, run = picks[i] == picks[i - 1] ? run + 1 : 1);
    EXPECT_LE(longest, 4);
}

TEST_F(RunTest, RoleHasTheNamedPartsStatesAndBodyTheRunUses) {
    content::run::RegisterRoleTemplates();
    const Template role = Resources::LoadTemplate("Role_1");
    ASSERT_TRUE(role);
    GameObject& root = role.Instantiate(nullptr);
    auto& ball = *root.GetComponent<Ball>();
    EXPECT_EQ(root.layer(), PortalTriggerEnter::kRoleLayer);
    EXPECT_TRUE(root.GetComponent<Rigidbody>());
    auto* body = root.GetComponent<SphereCollider>();
    ASSERT_TRUE(body);
    EXPECT_FLOAT_EQ(body->radius, level::kRoleRadius);
    for (const char* path :
         {"Model/Node/Ball01/Ball", "Model/Node/Ball01/Effect", "Invincible/Animation", "Hit/Animation"}) {
        EXPECT_TRUE(root.transform().Find(path)) << path;
    }
    ASSERT_TRUE(ball.ballModelObj && ball.ballRoleObj && ball._roleAnimator);
    EXPECT_EQ(ball.ballModelObj->name(), "Model");
    // The rolling part is inside the body that a crash hides.
    EXPECT_TRUE(ball.ballRoleObj->transform().IsChildOf(*root.transform().Find("Model/Node/Ball01/Ball")));
    EXPECT_EQ(ball.acs.size(), 6u);
    EXPECT_FALSE(ball.ass.empty());

    for (const char* state : {"Idle", "Jump", "End", "Hold"})
        EXPECT_TRUE(StateMoves(*ball._roleAnimator, state)) << state;
    EXPECT_EQ(ball._roleAnimator->controller->FindParameter("Blend"), 0);
    auto* wings = root.transform().Find("Invincible/Animation")->gameObject().GetComponent<Animator>();
    ASSERT_TRUE(wings);
    // "Normal" is the wings' folded rest; the other two move them.
    EXPECT_TRUE(wings->HasState("Normal"));
    for (const char* state : {"Chibang", "Out"}) EXPECT_TRUE(StateMoves(*wings, state)) << state;
    auto* hit = root.transform().Find("Hit/Animation")->gameObject().GetComponent<Animator>();
    ASSERT_TRUE(hit);
    EXPECT_TRUE(StateMoves(*hit, "Hit_1"));

    // The chain: anchors behind the cat, each following the one before.
    ASSERT_TRUE(ball.roleTail);
    RoleTail& tail = *ball.roleTail;
    ASSERT_GE(tail.allRoot.size(), 3u);
    ASSERT_EQ(tail.allDampeds.size(), tail.allRoot.size());
    EXPECT_LT(tail.initSpacing, 0) << "followers trail behind";
    for (size_t i = 1; i < tail.allDampeds.size(); ++i)
        EXPECT_EQ(tail.allDampeds[i]->followed(), tail.allRoot[i - 1].Get());
}

TEST_F(RunTest, VehicleStandsUpInTheChainAndPlaysItsPoses) {
    content::run::RegisterRoleTemplates();
    const Template vehicle = Resources::LoadTemplate("Vehicle_1");
    ASSERT_TRUE(vehicle);
    GameObject& root = vehicle.Instantiate(nullptr);
    auto& figure = *root.GetComponent<TailModel>();
    ASSERT_TRUE(figure.goModel);
    EXPECT_EQ(figure.allExpression.size(), 3u);
    EXPECT_FALSE(figure.goPartnerPerfectEffect.empty());
    // Turned as the chain turns its figures in the 3D view, the chick stands up and faces the camera.
    root.transform().SetLocalEulerAngles(Vec3(-90, 180, 0));
    const Vec3 up = figure.goModel->transform().up();
    const Vec3 facing = figure.goModel->transform().forward();
    EXPECT_NEAR(up.y, 1, 1e-3f);
    EXPECT_NEAR(facing.z, 1, 1e-3f) << "built facing -z, its forward is +z";

    auto& helmet = *root.GetComponent<RoleHelmet>();
    ASSERT_TRUE(helmet.helmetAnimator);
    EXPECT_FALSE(helmet.rotationOne.empty());
    for (const char* state : {"Shop_3D", "Stand01", "Move01_3D", "Idle01_3D", "Eat_3D", "CoiledEat_3D",
                              "CoiledEatEnd_3D", "Transition_Start", "Transition_End"}) {
        EXPECT_TRUE(StateMoves(*helmet.helmetAnimator, state)) << state;
    }
}

TEST_F(RunTest, MainSceneFillsTheRunControllersSceneFields) {
    // Through the game's own registration, which keeps the launch scene first in the build order.
    content::RegisterStartupScenes();
    SceneManager::LoadScene("Marimbola", LoadSceneMode::Single);
    auto* controller = dynamic_cast<GameControllerForRuntime*>(BaseGameController::theCtrl.Get());
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->Volume);
    EXPECT_FALSE(controller->Volume->activeSelf()) << "bloom is off until the settings ask for it";
    EXPECT_TRUE(controller->mplayer && controller->maudioSource && controller->railway && controller->mainCamera);
    CameraUtility& rig = *controller->mainCamera;
    EXPECT_TRUE(rig.c3D && rig.cTrans && rig.c2D && rig.cEnd && rig.cameraBrain && rig.themeData);
    EXPECT_TRUE(GameObject::FindWithTag("UIRoot"));
    ASSERT_TRUE(Elements::Instance);
    // A catalogue entry and a presenter per theme set, in SceneIndex order; only the first is on
    // until a level's set-up picks its set.
    EXPECT_EQ(Elements::Instance->eiementItems.size(), 4u);

    auto* themes = controller->railway->GetComponent<ThemeData>();
    ASSERT_TRUE(themes);
    ASSERT_EQ(themes->allThemeControllers.size(), 4u);
    ASSERT_EQ(themes->allThemeTarget.size(), 4u);
    for (size_t index = 0; index < 4; ++index) {
        SCOPED_TRACE("theme set " + std::to_string(index + 1));
        EXPECT_EQ(themes->allThemeTarget[index]->activeSelf(), index == 0);
        // Its animators play only while the set is on.
        themes->allThemeTarget[index]->SetActive(true);
        ThemeController& set = *themes->allThemeControllers[index];
        EXPECT_EQ(&set.gameObject(), themes->allThemeTarget[index].Get());
        for (const auto* list :
             {&set.all3DTheme, &set.all2DTheme, &set.allThemeOne, &set.allThemeTwo, &set.allPerfectThemeOne,
              &set.allPerfectThemeTwo, &set.all3DPortal, &set.all2DPortal}) {
            EXPECT_FALSE(list->empty());
        }
        EXPECT_FALSE(set.allPlane.empty());
        EXPECT_FALSE(set.allLine.empty());
        EXPECT_EQ(set.new3DCombo.size(), 2u);
        EXPECT_TRUE(set.new3DUi);
        // A look's objects and a view's objects never share one: switching one never undoes the other.
        for (const auto& look : set.allThemeOne) {
            for (const auto& view : set.all3DTheme) EXPECT_NE(look.Get(), view.Get());
            for (const auto& view : set.all2DTheme) EXPECT_NE(look.Get(), view.Get());
        }
        for (const auto& animator : set.all3DPortalAnimator) EXPECT_TRUE(StateMoves(*animator, "Quan"));
        for (const auto& combo : set.new3DCombo) {
            for (const char* state : {"Perfect", "Great", "Miss"})
                EXPECT_TRUE(StateMoves(*combo->animator, state)) << state;
        }
    }
}

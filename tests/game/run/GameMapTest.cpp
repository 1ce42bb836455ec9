// The level map: the update window, endless recycling, portals, theme switches.

#include "game/run/LevelFixture.h"
#include "game/startup/Launch.h"

namespace test {
namespace {

// Checks the level map in two settings. Build makes a map from a few records under a controller
// that counts calls, and the tests then call UpdateMap by hand with the role's z, so each call
// stands for one frame. Other tests load a whole level and go through the real controller. Endless
// recycling has to be switched on with ResetIfiniteMode before UpdateMap moves anything to the
// next lap.
class GameMapTest : public LevelTest {
protected:
    // A map of its own under a counting controller: records in, elements out.
    GameMap& Build(const std::vector<ElementData>& records) {
        // One controller serves all maps of a test, as Build may be called in a loop, and it is
        // there before the map is initialized.
        if (!counting) counting = &Scene<CountingRunController>();
        MapData data;
        data.forwardSpeed = kSpeed;
        data.elements = records;
        auto& map = engine::GameObject::Create("Map").AddComponent<GameMap>();
        EXPECT_TRUE(map.PreInitialize(data, nullptr, false));
        map.Initialize();
        return map;
    }
    static ElementData Moving(float z, ElementUpdateType type, float mfendPos = 0) {
        ElementData r = Record(kProbe, "Probe", CubeType::None, {0, 0, z});
        r.updateType = type;
        r.mfendPos = mfendPos;
        return r;
    }
    // A cast to a reference throws if the element is of another type, so a wrong record fails the
    // test instead of giving a null pointer.
    static ProbeElement& Probe(GameMap& map, size_t i) { return dynamic_cast<ProbeElement&>(*map.all[i]); }

    CountingRunController* counting = nullptr;
};

TEST_F(GameMapTest, MovesOnlyTheElementsInsideTheWindowAroundTheRole) {
    struct Case {
        ElementUpdateType type;
        float mfendPos;
        float ball;
        bool moved;
    };
    // The element stands at z 50. Move covers role positions strictly between 0 and 60; both edges
    // are outside. An mfendPos of 8 shifts the rear edge to 50 + 8 + 10 = 68, so 67 still moves.
    // None stays still even 10 ahead, well inside the window.
    const Case cases[] = {
        {ElementUpdateType::Move, 0, 0, false},     // 50 ahead
        {ElementUpdateType::Move, 0, 0.1f, true},   // 49.9 ahead
        {ElementUpdateType::Move, 0, 59.9f, true},  // 9.9 behind
        {ElementUpdateType::Move, 0, 60, false},    // 10 behind
        {ElementUpdateType::MoveForwardWithBall, 8, 67, true},
        {ElementUpdateType::MoveForwardWithBall, 8, 68, false},
        {ElementUpdateType::None, 0, 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ball);
        GameMap& map = Build({Moving(50, c.type, c.mfendPos)});
        // Forgets whatever was recorded while the map was set up, so that only the UpdateMap call
        // below counts.
        Probe(map, 0).seen.clear();
        map.UpdateMap(c.ball);
        EXPECT_EQ(!Probe(map, 0).seen.empty(), c.moved);
        engine::DestroyImmediate(&map.gameObject());
    }
}

TEST_F(GameMapTest, EndlessRecyclingMovesOneElementAFrameForTwoPasses) {
    GameMap& map = Build(
        {Moving(0, ElementUpdateType::None), Moving(1, ElementUpdateType::None), Moving(2, ElementUpdateType::None)});
    map.ResetIfiniteMode(true);
    ASSERT_EQ(map.bases.size(), 3u);
    // Far beyond all three elements, so each is ready to be recycled and only the limit of one per
    // call holds them back.
    const float far = 1000;
    map.UpdateMap(far);
    map.UpdateMap(far);
    EXPECT_EQ(map.ResetIndex, 2);
    EXPECT_EQ(counting->lengthRefreshes, 0);
    // The third call moves the last element: the index wraps to 0, one pass is counted, and the
    // controller is told once to refresh the length.
    map.UpdateMap(far);
    EXPECT_EQ(map.ResetIndex, 0);
    EXPECT_EQ(map.ifiniteCount, 1);
    EXPECT_EQ(counting->lengthRefreshes, 1);
    EXPECT_FLOAT_EQ(map.bases[0]->transform().position().z, 0 + map.GetDistence() + GameMap::kLapGap);
    EXPECT_EQ(map.bases[0]->endlessModeNumber, 1);
    // Three elements need three more calls for the second pass.
    for (int i = 0; i < 3; ++i) map.UpdateMap(far);
    EXPECT_EQ(map.ifiniteCount, 2);
    EXPECT_EQ(counting->lengthRefreshes, 2);
    const float z = map.bases[0]->transform().position().z;
    map.UpdateMap(far);
    EXPECT_EQ(map.bases[0]->transform().position().z, z) << "after two passes nothing moves";
}

TEST_F(GameMapTest, TheTileUnderTheRoleIsNotRecycledFromUnderIt) {
    GameMap& map = Build(
        {Record(kPad, "Jump0", CubeType::Jump, {0, 0, 0}, 5), Record(kPad, "Jump1", CubeType::Jump, {0, 0, 5}, 5)});
    auto& role = *engine::Resources::LoadTemplate("test/Role").Instantiate().GetComponent<Ball>();
    role.Initialize(nullptr, engine::Vec3(0.0f));
    map.ResetIfiniteMode(true);
    // The first pad counts as the one the role stands on. It is 100 behind, yet the index waits at
    // it rather than skipping to the next pad.
    role.LastTile = dynamic_cast<Tile*>(map.bases[0].Get());
    map.UpdateMap(100);
    EXPECT_EQ(map.ResetIndex, 0);
    EXPECT_FLOAT_EQ(map.bases[0]->transform().position().z, 0);
    // With the tile released, the same call recycles the pad and moves on.
    role.LastTile.Reset();
    map.UpdateMap(100);
    EXPECT_EQ(map.ResetIndex, 1);
}

TEST_F(GameMapTest, TwoChainEntriesMakeNoPortal) {
    GameMap& map = Build({Record(kPickable, "Pickable", CubeType::Pickable, {0, 0, 10}),
                          Record(kPickable, "Pickable", CubeType::Pickable, {0, 0, 20})});
    ASSERT_EQ(map.allPortal.size(), 2u);
    // Both records are collected in allPortal, but neither is given a portal.
    for (const auto& e : map.allPortal) EXPECT_FALSE(e->portal);
}

TEST_F(GameMapTest, AThemeSwitchRedressesOnlyWhatIsNearOrAhead) {
    // Each pad carries one model per look.
    engine::Template pad = Element<Jump>("Jump", {0.6f, 0.5f, 0.15f});
    // Has to be replaced before Load, since the level builds its pads from this template. The
    // lambda keeps its own copy of the plain pad, which it instantiates and then extends.
    Elements::Instance->eiementItems[0].Jump =
        engine::Template("Jump", [pad](engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& go = pad.Instantiate(parent);
            auto* element = go.GetComponent<Jump>();
            for (const char* look : {"Look0", "Look1"}) {
                // The position in goModel is the number of the look, so index 1 is the model for
                // Theme 1.
                element->goModel.emplace_back(&engine::GameObject::Create(look, &go.transform()));
            }
            return go;
        });
    auto map = BareMap(200);
    map->elements.push_back(Record(kPad, "Behind", CubeType::Jump, {0, 0, 10}, 5));
    map->elements.push_back(Record(kPad, "Near", CubeType::Jump, {0, 0, 35}, 5));
    Load(map);
    // Gives 1 or 0 for whether the second look is on, and -1 if no element has that name, so a
    // missing pad cannot pass for either.
    const auto look = [&](const char* name) {
        for (const auto& e : Map().allBaseElement) {
            if (e->gameObject().name() == name) return e->goModel[1]->activeSelf() ? 1 : 0;
        }
        return -1;
    };
    EXPECT_EQ(look("Behind"), 0);
    ctrl->Theme = 1;
    // Seen from 40, the pad at 10 is 30 behind and is left alone, while the one at 35 is only 5
    // behind and changes.
    Map().ThemeChange(40, false);
    EXPECT_EQ(look("Behind"), 0) << "30 behind keeps its look";
    EXPECT_EQ(look("Near"), 1);
}

TEST_F(GameMapTest, TheAutomaticPlayerGetsTargetsOnlyWithItsSwitch) {
    Load();
    EXPECT_TRUE(Map().allAuto.empty());
    auto& launchObject = engine::GameObject::Create("Launch");
    // The object stays inactive and Instance is set by hand, so Launch is here just to carry the
    // autoPlay switch.
    launchObject.SetActive(false);
    auto& launch = launchObject.AddComponent<Tonvale::Qorr::Launch>();
    Tonvale::Qorr::Launch::Instance = &launch;
    launch.autoPlay = true;
    // The switch came on after the level was loaded, so a reset is needed before the map collects
    // its targets.
    ctrl->ResetLevel();
    EXPECT_FALSE(Map().allAuto.empty());
}

}  // namespace
}  // namespace test

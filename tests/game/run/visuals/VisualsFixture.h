#pragma once
// A bare run for the in-level looks: a run controller that does not step the run, a railway, an
// empty level map and a theme presenter with two gates of each kind, two lines and the objects of
// both looks and both views. Portals and other elements are added by the tests that need them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/elements/BaseElement.h"
#include "game/run/map/GameMap.h"
#include "game/run/railway/Railway.h"
#include "game/run/visuals/Portal.h"
#include "game/run/visuals/PortalTriggerEnter.h"
#include "game/run/visuals/ThemeController.h"

namespace engine {
class Renderer;
}

namespace visuals_test {

// The run controller with its frame step left out: the tests move the railway themselves.
class StillController : public GameControllerForRuntime {
public:
    void SetPlaying(bool on) {
        playing = on;
        running = on;
    }

protected:
    void Update() override {}
};

class VisualsTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Kept out of line: the render and the physics headers cannot meet in one file.
    void SetUp() override;
    void TearDown() override { engine::Runtime::Get().Reset(); }
    static engine::Renderer& AddRenderer(engine::GameObject& object);
    static float MaterialFloat(engine::Renderer& renderer, const char* name);

    static engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
        return engine::GameObject::Create(name, &parent.transform());
    }

    // Runs frames of kFrame for `seconds`, with the railway carried along at its speed while the
    // run plays.
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            if (ctrl->Playing()) {
                engine::Vec3 p = railway->transform().position();
                p.z += railway->SpeedForward * kFrame;
                railway->transform().SetPosition(p);
            }
            engine::Runtime::Get().Frame(kFrame);
        }
    }

    void PlaceRailway(float z) { railway->transform().SetPosition({0, 0, z}); }

    // A portal at z with four trigger points at the given z, listed in the map's portals into 2D
    // when it leads there.
    Portal& AddPortal(float z, int cameraType, std::vector<float> triggers) {
        auto& object = engine::GameObject::Create("Portal", &map->transform());
        object.transform().SetPosition({0, 0, z});
        auto& portal = object.AddComponent<Portal>();
        portal.CameraType = cameraType;
        portal.cubeType = CubeType::Portal;
        for (size_t i = 0; i < triggers.size(); ++i) {
            auto& trigger = Child(object, "Trigger" + std::to_string(i)).AddComponent<PortalTriggerEnter>();
            trigger.portal = portal;
            trigger.index = static_cast<int>(i) + 1;
            trigger.transform().SetPosition({0, 0, triggers[i]});
            portal.allPortalTrigger.emplace_back(trigger);
        }
        if (cameraType == 2) map->all3DPortal.emplace_back(portal);
        return portal;
    }

    // A plain element at z, as a portal's neighbour.
    BaseElement& AddElement(float z, CubeType kind = CubeType::Floor) {
        auto& object = engine::GameObject::Create("Element", &map->transform());
        object.transform().SetPosition({0, 0, z});
        auto& element = object.AddComponent<BaseElement>();
        element.cubeType = kind;
        return element;
    }

    static int ActiveCount(const std::vector<engine::Ref<engine::GameObject>>& objects) {
        int n = 0;
        for (const auto& o : objects) n += o->activeSelf() ? 1 : 0;
        return n;
    }
    float LineAlpha(int i = 0) const { return MaterialFloat(*presenter->allLine[static_cast<size_t>(i)], "Alpha"); }
    engine::Transform& Gate3D(int i = 0) const { return presenter->all3DPortal[i]->transform(); }
    engine::Transform& Gate2D(int i = 0) const { return presenter->all2DPortal[i]->transform(); }

    StillController* ctrl = nullptr;
    Railway* railway = nullptr;
    GameMap* map = nullptr;
    ThemeController* presenter = nullptr;
};

}  // namespace visuals_test

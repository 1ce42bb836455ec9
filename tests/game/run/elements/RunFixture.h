#pragma once
// A bare run for the role and the elements: a settings file, a run controller whose own frame step
// stays off, a node that carries the role forward and drives its state handlers, the role with its
// trigger, and builders for elements placed along the track. No map, railway, HUD or looks.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Haptics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/store/Settings.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/elements/BaseElement.h"
#include "game/run/elements/Jump.h"
#include "game/run/elements/Tile.h"
#include "game/run/map/LevelGeometry.h"
#include "game/run/map/MapData.h"
#include "game/run/role/Ball.h"
#include "game/run/role/JumpUtil.h"

namespace test {

// The run controller with the hooks a test watches; judgement and coins are the real ones.
class WatchedController : public GameControllerForRuntime {
public:
    int reduced = 0;
    int finished = 0;
    int switched = 0;
    bool moreHp = false;

    bool HasMoreHp() const override { return moreHp; }
    void ReduceHP() override { ++reduced; }
    void WinFinish() override { ++finished; }
    void BallSwitch() override { ++switched; }
};

// Carries the role forward like the railway and runs its state handlers as the run step does.
class Carrier : public engine::Component {
public:
    float speed = 0;  // units per second
    engine::Ref<Ball> role;

protected:
    void Update() override {
        engine::Vec3 p = transform().position();
        p.z += speed * engine::Time::deltaTime();
        transform().SetPosition(p);
        if (Ball* b = role.Get()) {
            b->UpdateRole();
            b->FixedUpdateBall();
        }
    }
};

class RunTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "marimbola-run-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        engine::Runtime::Get().Reset();
        engine::Application::SetPaths(root.string(), root.string(), root.string());
        engine::Settings::Open((root / "settings.db").string());
        engine::Screen::Set(540, 960, 96, 60);
        engine::Haptics::Reset();

        auto& controllerObject = engine::GameObject::Create("GameController");
        ctrl = &controllerObject.AddComponent<WatchedController>();
        ctrl->SetEnabled(false);  // the test steps the role itself
        ctrl->Playing(true);
        ctrl->Running(true);

        auto& carrierObject = engine::GameObject::Create("Railway");
        carrier = &carrierObject.AddComponent<Carrier>();
        auto& roleObject = engine::GameObject::Create("Role");
        roleObject.AddComponent<engine::Rigidbody>();
        roleObject.AddComponent<engine::SphereCollider>().radius = level::kRoleRadius;
        ball = &roleObject.AddComponent<Ball>();
        ball->Initialize(&carrierObject.transform(), engine::Vec3(0.0f));
        carrier->role = ball;
    }

    void TearDown() override {
        engine::Runtime::Get().Reset();
        engine::Settings::Close();
        std::filesystem::remove_all(root);
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Runtime::Get().Frame(kFrame);
    }

    // An element of class T with a box of the given half extents, placed and initialised as the
    // level map does it, at full size.
    template <class T>
    T& Place(ElementData record, engine::Vec3 half = {0.6f, 0.5f, 0.15f}, const std::string& name = "Element") {
        auto& object = engine::GameObject::Create(name);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.size = half * 2.0f;
        T& element = object.AddComponent<T>();
        object.transform().SetPosition(record.pos);
        element.PreInitialize(record);
        element.Initialize();
        element.EndAnimator();
        return element;
    }

    static ElementData Record(CubeType kind, engine::Vec3 pos = engine::Vec3(0.0f)) {
        ElementData r;
        r.cubeType = kind;
        r.pos = pos;
        return r;
    }

    // An animator with the given states and a "Blend" parameter, on a new child of `parent`.
    static engine::Animator& AnimatorOn(engine::GameObject& object, const std::vector<std::string>& states) {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddParameter("Blend", engine::AnimatorController::ParameterType::Float);
        for (const auto& state : states) {
            controller->AddState(state, std::make_shared<engine::AnimationClip>(state, 1.0f));
        }
        auto& animator = object.AddComponent<engine::Animator>();
        animator.controller = controller;
        return animator;
    }

    int Score() const { return ctrl->currentGameData.Score; }
    int Combo() const { return ctrl->doubleHitNumber; }

    std::filesystem::path root;
    WatchedController* ctrl = nullptr;
    Carrier* carrier = nullptr;
    Ball* ball = nullptr;
};

}  // namespace test

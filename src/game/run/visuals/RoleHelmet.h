#pragma once
// Sits on a vehicle's template: spins the vehicle's rotating parts every frame and plays its named
// poses, among them the one the shop shows. Every pose does nothing without an animator.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Texture;
}  // namespace engine

class BaseBall;

class RoleHelmet : public engine::Component {
public:
    // Template: plays "Shop_3D", "Stand01", "Move01_3D", "Idle01_3D", "Eat_3D", "CoiledEat_3D",
    // "CoiledEatEnd_3D", "Transition_Start" and "Transition_End".
    engine::Ref<engine::Animator> helmetAnimator;
    // Template: an effect object (its transform) that ShowHide switches and Init re-parents.
    engine::Ref<engine::GameObject> roleEffect;
    engine::Ref<BaseBall> mainBall;
    // Template values that no operation reads.
    std::shared_ptr<engine::Texture> roleBodyTexture;
    engine::Color roleBodyColor;
    engine::Ref<engine::GameObject> goRoleParent;
    // Template: spin speeds in degrees per second about each part's local y, and the parts.
    float rotationSpeedOne = 0;
    std::vector<engine::Ref<engine::GameObject>> rotationOne;
    float rotationSpeedTwo = 0;
    std::vector<engine::Ref<engine::GameObject>> rotationTwo;
    bool isEndAnimator = false;

    engine::Animator* GetAnimator() const;
    void Init(engine::Transform* effectParent, BaseBall* ball);
    void Shop();
    void StartAnimator();
    void ShowHide(bool isShow);
    void Move();
    void Idle();
    void Eat();
    void Hold();
    void HoldEnd();
    // 1: into the transition, with the effect shown; any other index: out of it, effect hidden.
    void CameraChange(int index);

protected:
    void Update() override;

private:
    void Play(const char* state);
};

#pragma once
// The concrete role: steering from the pointer, the roll of its body, jumps, landings, drops, the
// death fall and the crash. Forward motion belongs to the railway, which carries the role; the role
// changes only its own sideways position and height (and, in the death fall, sinks forward).
//
// Ball.cpp holds the life cycle, contacts and looks; BallMotion.cpp the steering and the state
// handlers.

#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/AnimationCurve.h"
#include "game/run/role/BaseBall.h"

class Ball : public BaseBall {
public:
    static constexpr float DefaultRoleMoveLimit = 10.0f;
    static constexpr float MaxRotateEuler = 60.0f;  // degrees
    // Steering keeps the role within this many units of the track's centre.
    static constexpr float SteerLimit = 2.25f;
    // The role stands this far above a tile's origin.
    static constexpr float StandHeight = 0.25f;

    bool ifDropDieStatic = false;
    bool useCurve = false;         // template
    engine::AnimationCurve curve;  // template: jump progress to height progress
    std::vector<engine::Vec2> allPosition;
    engine::Vec2 pos{0.0f};  // pointer position, pixels, when the press began
    float centerX = 0;       // the role's world x when the press began
    float destination = 0;

    // ---- Overrides ----
    void Initialize(engine::Transform* parent, engine::Vec3 startLocalPos) override;
    void OnDestroyLocal() override {}
    void StartBall(int index) override;
    void ResetBall() override;
    void CrashBall() override;
    void BeginDropDie() override;
    void CallBeginJump(engine::Vec3 beginPos, engine::Vec3 endPos, engine::Vec3 normalDir, float heightY,
                       JumpType jType, bool isShowTrail) override;
    void CallEndJump(float tileY, bool ifContinue) override;
    void CallBeginDrop(engine::Vec3 beginPos, engine::Vec3 endPos, engine::Vec3 normalDir, float heightY) override;
    void CallEndDrop(float /*tileY*/) override {}
    void ChangeToCutscene() override;
    void ChangeToStartAnim() override;
    void ChangeToMove() override;
    void ChangeToFly() override;
    void ChangeToGlide() override;
    void ChangeToFloat() override;
    void ChangeToWin(engine::Vec3 pos) override;
    void OnTileEnter(Tile* tile) override;
    void OnTileExit(Tile* /*tile*/) override {}
    void UpdateResetTileList() override;
    void SetInvincible(bool i, bool isInit) override;
    float MoveX(float /*targetX*/) override { return 0; }
    void FlyMove(engine::Vec2 deltaPos) override;
    float GetMoveXParam(float targetX) override;
    void ResetTurning(float /*horizonDegree*/) override {}
    void UpdateForceMove() override {}
    void BeginJump(engine::Vec3 beginPos, engine::Vec3 endPos, engine::Vec3 normalDir, float heightY, JumpType jType,
                   bool isShowTrail) override;
    float Jumping() override;
    void ResetPosY(float tileY) override;
    float GetJumpPercent() override;
    void BeginDrop(engine::Vec3 beginPos, engine::Vec3 endPos, engine::Vec3 normalDir, float heightY) override;
    void Dropping() override;
    void RolePlayAnim(AnimType /*animType*/, int /*layerID*/, float /*normalizedTime*/, bool /*ifForce*/) override {}
    void TriggerRolePlayAnim(AnimType animType, bool ifForce) override;
    void ResetAnimFlag() override {}

    // ---- Per-state handlers, in their fixed order ----
    virtual void UpdateCutscene() {}
    virtual void UpdateStatic() {}
    virtual void UpdateStartAnim() {}
    virtual void UpdateMove();
    virtual void UpdateJump();
    virtual void UpdateLand();
    virtual void UpdateNormalDrop() {}
    virtual void UpdateDropDie();
    virtual void UpdateCrash() {}
    virtual void UpdateFinish();

    // Ends any jump and walks on: the switch into the 2D view.
    void OverJump();
    // Steering from the pointer; the role's own per-frame step.
    void Steer();
    void UpdateSlideSpeedData();

    // ---- Helpers with no caller in the run ----
    void SetTurningX(float degree, float limitX);
    void InfluencedByRole(float& deltaX, float posDeltaX) const;
    void LerpToRailPath(float percent, float offset);
    void WaitingBall() {}
    static float GetAngle(engine::Vec2 start, engine::Vec2 end);
    // The track height and turn at a sideways position; (value, 0) off the path.
    std::pair<engine::Vec3, float> GetPositionAngle(engine::Vec3 value) const;

protected:
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void FillStateTable();
    void RollBody();
    void ShowBallModel();
};

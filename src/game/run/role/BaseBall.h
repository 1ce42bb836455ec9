#pragma once
// The role: the player's avatar, carried forward by the railway while the player steers it sideways
// and the elements launch it from one to the next. This base holds the state, the table from state
// to per-frame handler, the tiles the role touches, its sounds and its animation hooks; `Ball` is
// the one concrete role.
//
// The role template puts the trigger collider and the rigidbody on the object that carries the
// role's component, so that the role's own contacts reach it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/run/role/TestData.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class GameObject;
class Template;
}  // namespace engine

class Ball;
class Tile;
class RoleTail;
class JumpUtil;

class BaseBall : public engine::Component {
public:
    enum class BallState : std::int32_t {
        Static = 0,
        StartAnim = 1,
        Cutscene = 2,
        Move = 3,
        JumpUp = 4,
        JumpDown = 5,
        Land = 6,
        NormalDrop = 7,
        DropDie = 8,
        CrashDie = 9,
        Finish = 10,
        PathToMove = 11,
        PathToMoveFixed = 12,
        SwingingRope = 13,
        Glide = 14,
        PathToMoveLerp = 15,
    };
    enum class JumpType : std::int32_t {
        Normal = 0,
        Super = 1,
        QTE = 2,
        QTEBetween = 3,
        Ship = 4,
        Back = 5,
        Dance = 6,
        NoAnim = 7
    };
    // Index into the role's clip list.
    enum class AudioType : std::int32_t { Score0 = 0, Score1 = 1, Score2 = 2, Coin = 3, Jump = 4, Die = 5 };
    enum class InputType : std::int32_t { Horizen = 0, FreeMove = 1 };
    enum class AnimType : std::int32_t {
        BeforePlayState,
        SquatState,
        WaitingState,
        StandUpState,
        RunState,
        JumpState,
        SuperJumpState,
        RollState,
        QteLState,
        QteRState,
        SuccessState,
        JumpOnBoatUpState,
        JumpOnBoatDownState,
        JumpOnBoatBrretState,
        JumpOnBoatStandState,
        BoatStandRoll,
        WaitingToRunState,
        SuperJumpToRoll,
        JumpQTEBetweenState,
        DropDieState,
        SquatToStandUp,
        StandUpToRun,
        FlyState,
        FloatState,
        SkidDownState,
        DanceWithNPC,
        GrassGlide,
        Tug,
        Run_L,
        Run_R,
        Run01,
        Run02,
        Run03,
        Run04,
        Run05,
        Jump01,
        Jump02,
        Jump03,
        Jump04,
        Jump05,
        Dizziness,
        CombineDance,
        CombineDance_1,
        CombineDance_2,
        CombineDance_3,
        MirrorDance,
        MirrorDance_1,
        MirrorDance_2,
        MirrorDance_3,
        RopeDown,
        RopeDown_1,
        Flutter_1,
        Flutter_2,
        Occlusion,
        Skidding,
        Skidding_1,
        MirrorDance_4,
        MirrorDance_5,
        CombineDance_4,
        CombineDance_5,
        RollState_1,
        RollState_2,
        RollState_3,
        RideYangTuo,
        RideYangTuo_Wait,
        Length,
    };
    using StateHandler = std::function<void()>;

    // The live role; set by Initialize, cleared by DestroyLocal.
    static inline engine::Ref<Ball> theBall;
    static constexpr float DEFAULT_SLIDESPEED = 4.0f;

    BaseBall();
    ~BaseBall() override;

    // ---- Properties ----
    bool IsInvincible() const { return isInvincible; }
    void IsInvincible(bool value) { isInvincible = value; }
    bool Is2D() const { return is2D; }
    void Is2D(bool value) { is2D = value; }
    bool IfWinBeforeFinish() const { return ifWinBeforeFinish; }
    void IfWinBeforeFinish(bool value) { ifWinBeforeFinish = value; }
    bool IfHaveTreasureChest() const { return ifHaveTreasureChest; }
    void IfHaveTreasureChest(bool value) { ifHaveTreasureChest = value; }
    float RoleMoveLimit() const { return roleMoveLimit; }
    void RoleMoveLimit(float value) { roleMoveLimit = value; }
    bool IsOperate() const { return isOperate; }
    void IsOperate(bool value) { isOperate = value; }
    bool IsFinish() const { return isFinish; }
    void IsFinish(bool value) { isFinish = value; }

    // ---- Fields ----
    float ForwardRotateSpeed = 1080;  // degrees per second
    engine::Ref<Tile> LastTile;       // never cleared by an exit: the revive tile
    engine::Ref<Tile> CurrentTile;
    InputType currentInputType = InputType::Horizen;
    BallState CurrentState = BallState::Static;
    StateHandler currentUpdate;
    std::map<int, StateHandler> updateStateList;
    std::vector<engine::Ref<Tile>> collideTileList;  // newest first
    engine::Vec3 StartRoleLocalPos{0.0f};
    float SlideSpeed = 4.0f;
    std::unique_ptr<JumpUtil> jumpUtilInfo;
    JumpType jumpType = JumpType::Normal;
    float dropBeginY = 0;
    engine::Vec3 dropBeginPos{0.0f};
    engine::Vec3 dropEndPos{0.0f};
    engine::Vec3 dropDir{0.0f};
    float dropDistance = 0;
    float dropHeightY = 0;
    float dropDeltaY = 0;
    engine::Ref<engine::GameObject> ballModelObj;         // template
    engine::Ref<engine::GameObject> ballRoleObj;          // template: the body that rolls
    std::vector<engine::Ref<engine::AudioSource>> ass;    // template
    std::vector<std::shared_ptr<engine::AudioClip>> acs;  // template, in AudioType order
    float jumpScale = 1.0f;                               // template
    float RotationSpeed = 8.0f;
    bool left1 = false;
    engine::Ref<RoleTail> roleTail;               // template; may be absent
    engine::Ref<engine::Animator> _roleAnimator;  // template; may be absent
    int asIdx = 0;
    int roleTailCount = -1;
    std::vector<engine::Ref<engine::GameObject>> allTail;
    std::vector<TestData> testDatas;

    // ---- Virtual operations, in their fixed order ----
    virtual void Initialize(engine::Transform* parent, engine::Vec3 startLocalPos);
    virtual void OnDestroyLocal() = 0;
    virtual void StartBall(int index);
    virtual void ResetBall();
    virtual void ResetInputParam(float speed) { SlideSpeed = speed; }
    virtual void CrashBall() {}
    virtual void BeginDropDie() {}
    virtual void CallBeginJump(engine::Vec3 beginPos, engine::Vec3 endPos, engine::Vec3 normalDir, float heightY,
                               JumpType jType, bool isShowTrail);
    virtual void CallEndJump(float tileY, bool ifContinue);
    virtual void CallBeginDrop(engine::Vec3 beginPos, engine::Vec3 endPos, engine::Vec3 normalDir, float heightY);
    virtual void CallEndDrop(float /*tileY*/) {}
    virtual void ChangeToCutscene() {}
    virtual void ChangeToStartAnim() {}
    virtual void ChangeToMove() {}
    virtual void ChangeToFly() {}
    virtual void ChangeToGlide() {}
    virtual void ChangeToFloat() {}
    virtual void ChangeToWin(engine::Vec3 /*pos*/) {}
    virtual void UpdateRole();
    virtual void FixedUpdateBall() { UpdateResetTileList(); }
    virtual void ChangeStateTo(BallState state);
    virtual void OnTileEnter(Tile* /*tile*/) {}
    virtual void OnTileExit(Tile* /*tile*/) {}
    virtual void UpdateResetTileList() {}
    virtual void SetInvincible(bool /*i*/, bool /*isInit*/) {}
    virtual float MoveX(float targetX) { return targetX; }
    virtual void FlyMove(engine::Vec2 /*deltaPos*/) {}
    virtual float GetMoveXParam(float targetX) { return targetX; }
    virtual void ResetTurning(float /*horizonDegree*/) {}
    virtual void UpdateForceMove() {}
    virtual void BeginJump(engine::Vec3 /*beginPos*/, engine::Vec3 /*endPos*/, engine::Vec3 /*normalDir*/,
                           float /*heightY*/, JumpType /*jType*/, bool /*isShowTrail*/) {}
    virtual float Jumping() { return 0; }
    virtual void ResetPosY(float /*tileY*/) {}
    virtual void BeginCloseTrail() {}
    virtual float GetJumpPercent() { return 0; }
    virtual void BeginDrop(engine::Vec3 /*beginPos*/, engine::Vec3 /*endPos*/, engine::Vec3 /*normalDir*/,
                           float /*heightY*/) {}
    virtual void Dropping() {}
    virtual void RolePlayAnim(AnimType /*animType*/, int /*layerID*/, float /*normalizedTime*/, bool /*ifForce*/) {}
    virtual void TriggerRolePlayAnim(AnimType /*animType*/, bool /*ifForce*/) {}
    virtual void ResetAnimFlag() {}
    virtual void ChangeInputType(InputType inputType) { currentInputType = inputType; }

    // ---- State queries ----
    bool IfJumping() const { return CurrentState == BallState::JumpUp || CurrentState == BallState::JumpDown; }
    bool IfJumpingUp() const { return CurrentState == BallState::JumpUp; }
    bool IfJumpingDown() const { return CurrentState == BallState::JumpDown; }
    bool IfDropping() const { return CurrentState == BallState::NormalDrop; }
    bool IfDie() const { return CurrentState == BallState::DropDie || CurrentState == BallState::CrashDie; }
    // The object is a `Ball`: only the main role makes pads vibrate.
    bool main() const;
    // The live role's world position, or the origin without one.
    static engine::Vec3 BallPosition();
    JumpUtil* GetJumpUtilInfo() const { return jumpUtilInfo.get(); }
    float RealRotateSpeed() const { return RotationSpeed; }

    // ---- Animation helpers (nothing without an animator) ----
    void Idle();
    void Move();
    void End();
    // Alternates the two hold poses through "Blend".
    void Hold();
    void Continuous(int /*index*/) {}
    void EatInit() {}
    void SetEndCatMaterials() {}
    void SetTailModel(engine::GameObject* /*model*/) {}

    // ---- Sound: silent while the run's sound is off ----
    void PlayAudio(AudioType t);

    // ---- Position helpers ----
    void SetPosition(engine::Vec3 pos);
    void ForceMoveTo(engine::Vec3 pos) { SetPosition(pos); }
    void SetPositionX(float v);
    void SetPositionY(float v);
    void SetPositionZ(float v);
    void SetLocalPosition(engine::Vec3 pos);
    void SetLocalPositionX(float v);
    void SetLocalPositionY(float v);
    void SetLocalPositionZ(float v);
    // The railway's sideways offset of the role's world position.
    float BallMoveOffset() const;

    // ---- Tail and look helpers ----
    void InitRoleTail(const engine::Template& go);
    void RoleRotate(bool is3D);
    void ResetTail();
    void ShowRoleTail();
    void ShowHideInvincible(bool isShow);
    void UnloadLocal(bool ifHide);
    void DestroyLocal();

protected:
    // Plays a state of the role's animator on layer 0 from its start.
    void PlayRoleState(const char* state);

    bool isInvincible = false;
    bool is2D = false;
    bool ifWinBeforeFinish = false;
    bool ifHaveTreasureChest = false;
    float roleMoveLimit = 10;
    bool isOperate = true;
    bool isFinish = false;
};

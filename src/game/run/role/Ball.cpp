/*
 * Sets the role up, restarts it and turns contacts and game events into state changes. Initialize
 * fills the table of per-state handlers, and later each ChangeStateTo picks from it the handler
 * that UpdateRole runs. Trigger contacts go to the touched element, while OnTileEnter and
 * UpdateResetTileList maintain the list of tiles under the role, whose front becomes CurrentTile,
 * the ground the movement code stands on. A dead role ignores new contacts until its state
 * changes.
 */
#include "game/run/role/Ball.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/data/GameCacheData.h"
#include "game/run/elements/BaseElement.h"
#include "game/run/elements/Looks.h"
#include "game/run/elements/Tile.h"
#include "game/run/role/JumpUtil.h"

namespace {

// The role's body model, named by its number as the templates do.
std::string BallPath(int number) { return "Model/Node/Ball0" + std::to_string(number) + "/Ball"; }

// Returns null when the path does not resolve, and callers pass that result straight on to the
// looks helpers.
engine::GameObject* Child(const engine::Transform& root, const std::string& path) {
    engine::Transform* found = root.Find(path);
    return found ? &found->gameObject() : nullptr;
}

}  // namespace

void Ball::Initialize(engine::Transform* parent, engine::Vec3 startLocalPos) {
    BaseBall::Initialize(parent, startLocalPos);
    theBall = this;
    gameObject().SetActive(true);
    transform().SetParent(parent, false);
    StartRoleLocalPos = startLocalPos;
    transform().SetLocalPosition(startLocalPos);
    RotationSpeed = 8;
    allPosition.clear();
    // The table must be filled before the first ChangeStateTo, which looks its handler up there
    // and would otherwise leave the role with none.
    FillStateTable();
    ChangeStateTo(BallState::Static);
    ifWinBeforeFinish = false;
    ifDropDieStatic = false;
    roleMoveLimit = DefaultRoleMoveLimit;
    UpdateSlideSpeedData();
    ShowBallModel();
    SetInvincible(false, true);
}

// Each entry binds this object to a member pointer, and calls through it still dispatch virtually,
// so an override in a subclass is honoured. A state with no entry gets an empty handler, and
// UpdateRole then does nothing.
void Ball::FillStateTable() {
    updateStateList.clear();
    const auto add = [this](BallState state, void (Ball::*handler)()) {
        updateStateList[static_cast<int>(state)] = [this, handler] { (this->*handler)(); };
    };
    add(BallState::Static, &Ball::UpdateStatic);
    add(BallState::StartAnim, &Ball::UpdateStartAnim);
    add(BallState::Cutscene, &Ball::UpdateCutscene);
    add(BallState::Move, &Ball::UpdateMove);
    // Both halves of a jump share one handler, which itself moves the state from JumpUp to
    // JumpDown.
    add(BallState::JumpUp, &Ball::UpdateJump);
    add(BallState::JumpDown, &Ball::UpdateJump);
    add(BallState::Land, &Ball::UpdateLand);
    add(BallState::NormalDrop, &Ball::UpdateNormalDrop);
    add(BallState::DropDie, &Ball::UpdateDropDie);
    add(BallState::CrashDie, &Ball::UpdateCrash);
    add(BallState::Finish, &Ball::UpdateFinish);
}

void Ball::StartBall(int /*index*/) {
    Move();
    ChangeStateTo(BallState::Move);
}

void Ball::ResetBall() {
    isInvincible = false;
    transform().SetLocalPosition(StartRoleLocalPos);
    ChangeStateTo(BallState::Static);
    transform().SetLocalPosition(StartRoleLocalPos);
    transform().SetEulerAngles(engine::Vec3(0.0f));
    if (engine::GameObject* model = ballModelObj.Get()) model->transform().SetLocalPosition(engine::Vec3(0.0f));
    CurrentTile.Reset();
    LastTile.Reset();
    collideTileList.clear();
    jumpType = JumpType::Normal;
    // This default stands only when there is no GameCacheData, since UpdateSlideSpeedData below
    // overwrites it with the stored speed.
    ResetInputParam(DEFAULT_SLIDESPEED);
    jumpUtilInfo.reset();
    ifWinBeforeFinish = false;
    currentInputType = InputType::Horizen;
    ifHaveTreasureChest = false;
    ifDropDieStatic = false;
    roleMoveLimit = DefaultRoleMoveLimit;
    ResetAnimFlag();
    // A crash hides the body model, so a restart has to show it again.
    ShowBallModel();
    UpdateSlideSpeedData();
    SetInvincible(false, true);
    isFinish = false;
    Idle();
    // A steering target left from the last try would pull the role off the spot it restarts on.
    destination = transform().position().x;
}

void Ball::UpdateSlideSpeedData() {
    if (GameCacheData* store = GameCacheData::Instance.Get()) SlideSpeed = store->SlideSpeedData.Get();
}

void Ball::ShowBallModel() { looks::SetActive(Child(transform(), BallPath(1)), true); }

// ---- Contacts ----

void Ball::OnTriggerEnter(engine::Collider& other) {
    if (IfDie()) return;
    if (auto* element = other.gameObject().GetComponent<BaseElement>()) element->TriggerEnter(this);
}

void Ball::OnTriggerExit(engine::Collider& other) {
    if (IfDie()) return;
    if (auto* tile = other.gameObject().GetComponent<Tile>()) tile->TriggerExit(this);
}

void Ball::OnTileEnter(Tile* tile) {
    if (IfDie() || !tile) return;
    // Nothing filters duplicates, so a tile entered twice is listed twice; UpdateResetTileList
    // later drops both entries by the same test.
    collideTileList.insert(collideTileList.begin(), engine::Ref<Tile>(tile));
    // Only a living tile is remembered for a revive, although a dead one still becomes
    // CurrentTile.
    if (tile->IsAlive()) LastTile = tile;
    CurrentTile = tile;
}

// OnTileExit is empty for this role, so tiles leave the list here, by distance. With a TileWidth()
// of 2, a tile whose centre is exactly 2 away on x stays and one 2.1 away goes; z is tested
// likewise against TileHeight().
void Ball::UpdateResetTileList() {
    const engine::Vec3 at = transform().position();
    std::erase_if(collideTileList, [&](const engine::Ref<Tile>& entry) {
        Tile* tile = entry.Get();
        if (!tile || tile->gameObject().IsDestroying()) return true;
        const engine::Vec3 centre = tile->TileCenter();
        return std::abs(centre.x - at.x) > tile->TileWidth() || std::abs(centre.z - at.z) > tile->TileHeight();
    });
    // The newest remaining tile wins. With none left CurrentTile is empty, which UpdateMove treats
    // as having no ground.
    CurrentTile = collideTileList.empty() ? engine::Ref<Tile>() : collideTileList.front();
}

// ---- Looks ----

void Ball::SetInvincible(bool i, bool isInit) {
    engine::Transform* shield = transform().Find("Invincible");
    engine::Transform* node = shield ? shield->Find("Animation") : nullptr;
    if (!node) return;
    engine::Animator* animator = looks::AnimatorOf(&node->gameObject());
    if (isInit) {
        looks::PlayState(animator, "Normal");
    } else if (i) {
        shield->gameObject().SetActive(true);
        looks::PlayState(animator, "Chibang");
    } else {
        looks::PlayState(animator, "Out");
    }
}

void Ball::TriggerRolePlayAnim(AnimType animType, bool /*ifForce*/) {
    if (IfDie()) return;
    RolePlayAnim(animType, 0, 0, true);
}

void Ball::ChangeToCutscene() {
    ChangeStateTo(BallState::Cutscene);
    RolePlayAnim(AnimType::StandUpToRun, 0, 0, false);
}

void Ball::ChangeToStartAnim() {
    ChangeStateTo(BallState::StartAnim);
    RolePlayAnim(AnimType::SquatToStandUp, 0, 0, false);
}

void Ball::ChangeToMove() {
    // The animation is requested under the old state, so a role that is still dead gets none, yet
    // it moves to Move all the same.
    TriggerRolePlayAnim(AnimType::RunState, true);
    ChangeStateTo(BallState::Move);
}

void Ball::ChangeToFly() {
    if (IfJumping()) RolePlayAnim(AnimType::FlyState, 0, 0, false);
}

void Ball::ChangeToGlide() {
    if (IfJumping()) ChangeStateTo(BallState::Glide);
}

void Ball::ChangeToFloat() {
    if (IfJumping()) RolePlayAnim(AnimType::FloatState, 0, 0, false);
}

void Ball::ChangeToWin(engine::Vec3 /*pos*/) { ChangeStateTo(BallState::Finish); }

void Ball::CrashBall() {
    // Refusing a dead role also keeps the effect and the sound from playing twice for one crash.
    if (CurrentState == BallState::Cutscene || IfDie() || isInvincible) return;
    looks::SetActive(Child(transform(), BallPath(1)), false);
    looks::PlayEffect(Child(transform(), "Model/Node/Ball01/Effect"));
    ChangeStateTo(BallState::CrashDie);
    PlayAudio(AudioType::Die);
}

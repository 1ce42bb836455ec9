/*
 * Takes a role's contact with a tile from touch to judgement. A live role that enters while the
 * game is playing first goes through the collision step, which ends its jump or drop at the tile's
 * height, and is then judged by its sideways distance from the centre. The landing also sets
 * isUpdatePos, which lets the per-frame hold cursor run until the hold's end or a reset. The
 * remaining methods put the tile back to its waiting state and report its centre, size and revive
 * point.
 */
#include "game/run/elements/Tile.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/elements/HoldPointItem.h"
#include "game/run/elements/Jump.h"
#include "game/run/elements/Looks.h"
#include "game/run/role/BaseBall.h"
#include "game/run/visuals/RoleTail.h"

namespace {

bool Live(const BaseBall* ball) { return ball && ball->IsAlive(); }

}  // namespace

void Tile::PreInitialize(const ElementData& data) {
    BaseElement::PreInitialize(data);
    if (cubeType == CubeType::Hold) SetUpHold(data);
}

void Tile::Initialize() {
    BaseElement::Initialize();
    box = GetComponent<engine::BoxCollider>();
    ModelShowHide(true, false, false);
    for (const auto& point : holdPointItems) {
        if (point) point->Init(this);
    }
    isDeath = false;
    FollowModelNormalShow();
    HideMoveModels();
}

void Tile::HideMoveModels() {
    for (const auto& model : goMoveModel) {
        if (!model) continue;
        model->SetActive(false);
        model->transform().SetLocalPosition(engine::Vec3(0.0f));
    }
}

void Tile::ResetElement() {
    BaseElement::ResetElement();
    ModelShowHide(true, false, false);
    isUpdatePos = false;
    if (cubeType == CubeType::Hold) ResetHold();
    isDeath = false;
}

void Tile::TriggerEnter(BaseBall* ball) {
    GameControllerForRuntime* ctrl = Ctrl();
    if (!ctrl || !ctrl->Playing() || !Live(ball)) return;
    // Steering off a hold's end pad, the role can pass back through the hold's far edge, which
    // reaches past the pad: a hold whose end pad it has left is not landed on, nor judged, again.
    if (cubeType == CubeType::Hold) {
        if (const Jump* end = holdEndJump.Get(); end && !end->GetCollider()) return;
    }
    // Judged where the role touched, before the landing sets it down.
    const float roleX = ball->transform().position().x;
    baseBall = ball;
    OnCollideBall(ball);
    ThemeChange();
    isUpdatePos = true;
    looks::PlayAll(goHoldEffect);
    isPerfect = Judge(roleX);
    looks::SetActiveAll(goHoldLight, true);
    // A Floor is judged and lit like the rest, but leaves the role's tail and its Hold alone.
    if (cubeType != CubeType::Floor) {
        if (RoleTail* tail = ball->roleTail.Get()) tail->PlayAnimator();
        ball->Hold();
        if (cubeType == CubeType::Follow || cubeType == CubeType::Hold) PortalAnimator();
    }
    looks::ShowOnly(goMoveModel, CurrentTheme());
}

bool Tile::Judge(float roleX) {
    GameControllerForRuntime* ctrl = Ctrl();
    // Only x counts, and the limit itself is inside: with a perfectRange of 0.5 and the tile at x
    // 2, a touch at 2.5 is Perfect.
    const bool perfect = std::abs(transform().position().x - roleX) <= perfectRange;
    if (perfect) {
        if (ctrl) ctrl->Perfect(true);
        ShowEffect();
    } else {
        if (ctrl) ctrl->Great(true);
        ShowGreatEffect();
    }
    return perfect;
}

void Tile::OnCollideBall(BaseBall* ball) {
    ball->OnTileEnter(this);
    if (ball->IfJumpingDown()) {
        ball->CallEndJump(RealPosY(), false);
    } else if (ball->IfDropping()) {
        ball->CallEndDrop(RealPosY());
    }
    if (cubeType == CubeType::Follow) {
        if (GameControllerForRuntime* ctrl = Ctrl()) ctrl->UpdateFollows(this);
        FollowModelDownShow();
    }
}

void Tile::OnExitBall(BaseBall* ball) { ball->OnTileExit(this); }

void Tile::TriggerExit(BaseBall* ball) {
    if (Live(ball)) OnExitBall(ball);
}

engine::Vec3 Tile::TileCenter() const { return transform().position(); }

float Tile::TileWidth() const { return Sp ? WideWidth : DefaultBorderSize + RecycleWidthTolerance; }

// A wide tile ignores its collider. Otherwise a collider 5 long gives 5.3, and a tile without one
// still has 0.3.
float Tile::TileHeight() const {
    if (Sp) return WideHeight;
    const engine::BoxCollider* b = box.Get();
    return (b ? b->size.z : 0.0f) + RecycleHeightTolerance;
}

float Tile::RealPosY() const { return transform().position().y; }

engine::Vec3 Tile::ReviveWorldPos() const {
    // Left and Right shift one unit along the tile's own right axis, so the point turns with the
    // tile; Center and None both give the centre.
    const float side = revivePos == RevivePos::Left ? -1.0f : revivePos == RevivePos::Right ? 1.0f : 0.0f;
    return transform().position() + transform().right() * side;
}

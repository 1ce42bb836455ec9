/*
 * Holds an element's life cycle and its three motions. PreInitialize copies the record, Initialize
 * takes the motion's anchor points from where the element stands, and UpdateElement derives the
 * position from those anchors and the distance to the role. ResetElement restores the starting x,
 * and ResetAfter renews the anchors once the element has been carried ahead.
 */
#include "game/run/elements/BaseElement.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/elements/Tile.h"
#include "game/run/map/LevelGeometry.h"
#include "game/run/role/Ball.h"
#include "game/run/visuals/ThemeController.h"
#include "game/run/visuals/ThemeData.h"

// The element must already be placed, as initPosition is read from its transform. Initialize
// depends on the updateType, mstartPos and cubeType copied here.
void BaseElement::PreInitialize(const ElementData& data) {
    updateType = data.updateType;
    begin = data.begin;
    end = data.end;
    mstartPos = data.mstartPos;
    mfendPos = data.mfendPos;
    msLeft = data.msLeft;
    isTail = data.isTail;
    isBreak = data.isBreak;
    group = data.group;
    editorInitPosition = data.EditorInitPosition;
    CameraType = data.cameraType;
    musicTime = data.musicTime;
    holdMusicTime = data.holdMusicTime;
    blendTimeSwitch = data.blendTime;
    istheme = data.istheme;
    cubeType = data.cubeType;
    initPosition = transform().position();
    ++popInChanges;
}

void BaseElement::Initialize() {
    isHappyTime = false;
    gameControllerForRuntime = engine::RefCast<GameControllerForRuntime>(BaseGameController::theCtrl);
    // Cleared first so that no earlier theme controller survives when there is no run controller.
    // Theme data, when present, takes precedence over the controller's own.
    themeController.Reset();
    if (GameControllerForRuntime* ctrl = Ctrl()) {
        ThemeData* data = ctrl->themeData.Get();
        themeController = data ? data->GetThemeController() : ctrl->GetThemeController();
    }
    SetCollider();
    triggered = false;

    engine::Transform& t = transform();
    switch (updateType) {
        case ElementUpdateType::MoveCycle: msStartPos = t.position(); break;
        case ElementUpdateType::MoveForwardWithBall: mfstartMove = t.position(); break;
        // The placed position is the end of the motion. The start is mstartPos taken through the
        // element's transform, so it has to be computed before the element is moved there.
        case ElementUpdateType::Move: {
            mendMove = t.position();
            const engine::Vec3 start = t.TransformPoint(mstartPos);
            startX = start.x;
            t.SetPosition(start);
            mstartMove = start;
            break;
        }
        default: break;
    }
    update = true;
    // Read after the switch, so for a Move element this is the x of its start, not of its end.
    // ResetElement and Position rely on it.
    cacheX = t.position().x;
    isPlayAnimator = true;
    isAnimatorOver = false;
    endlessModeNumber = 0;
    ++popInChanges;
    if (cubeType != CubeType::None) InitAnimator();
}

// Runs from 0 at begin to 1 at end as dis falls, clamped outside, and expects begin to be the
// larger. With begin 50 and end 5, a dis of 27.5 gives 22.5 / 45 = 0.5.
float BaseElement::GetPercent(float dis) {
    if (dis > begin) return 0;
    if (dis < end) return 1;
    return (begin - dis) / (begin - end);
}

void BaseElement::UpdateElement(float dis) {
    engine::Transform& t = transform();
    switch (updateType) {
        case ElementUpdateType::Move:
            // Computed afresh from the fixed ends, so nothing accumulates between calls and
            // skipped updates do no harm.
            if (update) t.SetPosition(mstartMove + (mendMove - mstartMove) * GetPercent(dis));
            break;
        case ElementUpdateType::MoveForwardWithBall: {
            Ball* role = BaseBall::theBall.Get();
            Tile* last = role ? role->LastTile.Get() : nullptr;
            // Moves only once dis has reached 0 and while this very tile is the role's last one.
            // It then takes the role's x and advances with |dis| up to mfendPos: with a limit of
            // 10, a dis of -4 gives 4 and -15 gives 10.
            if (dis > 0 || !last || last != dynamic_cast<Tile*>(this)) break;
            const engine::Vec3 p = t.position();
            t.SetPosition({role->transform().position().x, p.y, mfstartMove.z + std::min(std::abs(dis), mfendPos)});
            break;
        }
        case ElementUpdateType::MoveCycle: {
            if (!update || dis <= 0) break;
            constexpr float w = 2 * level::kCycleHalfWidth;
            // A triangle wave across the track: s is the path travelled from the left edge, and
            // every second width w runs backwards. With a half-width of 2, w is 4; s = 5 gives c =
            // 1 and along = 1, so x = 4 - 1 - 2 = 1.
            const float s = (msLeft ? -dis : dis) * level::kCycleRate + (msStartPos.x + level::kCycleHalfWidth);
            const float c = std::floor(s / w);
            // Going left can make s negative, which is why floor is used and the remainder is
            // compared with 0: for c = -1 it is -1, and that still counts as odd.
            const bool back = static_cast<long long>(c) % 2 != 0;
            const float along = s - w * c;
            engine::Vec3 p = t.position();
            p.x = (back ? w - along : along) - level::kCycleHalfWidth;
            t.SetPosition(p);
            break;
        }
        default: break;
    }
}

void BaseElement::ResetElement() {
    isAnimatorOver = false;
    isPlayAnimator = true;
    isHappyTime = false;
    update = true;
    endlessModeNumber = 0;
    ++popInChanges;
    // Only x goes back; y and z keep their current values.
    engine::Vec3 p = transform().position();
    p.x = cacheX;
    transform().SetPosition(p);
    InitAnimator();
    PlayAnimator("Idel");
    FollowModelNormalShow();
}

// The other motions recompute their place from dis at the next update, whereas this one stays
// where the role left it once it is no longer the last tile.
void BaseElement::OnRevive() {
    if (updateType == ElementUpdateType::MoveForwardWithBall) transform().SetPosition(mfstartMove);
}

void BaseElement::ResetAfter() {
    engine::Transform& t = transform();
    switch (updateType) {
        case ElementUpdateType::MoveCycle: msStartPos = t.position(); break;
        case ElementUpdateType::MoveForwardWithBall: mfstartMove = t.position(); break;
        case ElementUpdateType::Move: {
            // The reset put the element back at its start x before it was carried ahead, so its
            // current place no longer tells where it ends: both ends move on with it instead.
            const engine::Vec3 p = t.position();
            // x is left out because the element stands at its start x, which may differ from the
            // end's. If the end was at z 100 and the element is now at 600, both ends move by 500.
            const engine::Vec3 shift{0, p.y - mendMove.y, p.z - mendMove.z};
            mendMove += shift;
            mstartMove += shift;
            t.SetPosition(mstartMove);
            break;
        }
        default: break;
    }
}

int BaseElement::IsPerfect(float x) const { return std::abs(transform().position().x - x) <= perfectRange ? 1 : 2; }

// Takes the caller's flag and clears it, so a flag passed to several elements in turn marks just
// the first.
void BaseElement::SetTheme(bool& isthemes) {
    istheme = isthemes;
    isthemes = false;
}

bool BaseElement::GetCollider() const {
    engine::Collider* c = colliders.Get();
    return c && c->enabled();
}

void BaseElement::SetCollider() { colliders = GetComponent<engine::Collider>(); }

void BaseElement::SwitchCollider(bool on) {
    if (engine::Collider* c = colliders.Get()) c->SetEnabled(on);
}

// Leaves out the element's own travel: an element that goes along with the role reports its start,
// and the others report the cached x, so sideways motion does not show.
engine::Vec3 BaseElement::Position() const {
    if (updateType == ElementUpdateType::MoveForwardWithBall) return mfstartMove;
    const engine::Vec3 p = transform().position();
    return {cacheX, p.y, p.z};
}

int BaseElement::CurrentTheme() {
    BaseGameController* ctrl = BaseGameController::theCtrl.Get();
    return ctrl ? ctrl->Theme : 0;
}

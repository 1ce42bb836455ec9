// The frame step of a run, HP, falls, the revive, theme and speed switches, the pop-in of elements
// ahead and the automatic player.

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/data/bd_const.h"
#include "game/run/AudioUtility.h"
#include "game/run/CameraUtility.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/elements/Jump.h"
#include "game/run/elements/Tile.h"
#include "game/run/map/GameMap.h"
#include "game/run/map/LevelGeometry.h"
#include "game/run/railway/Railway.h"
#include "game/run/role/Ball.h"
#include "game/run/visuals/RoleTail.h"
#include "game/run/visuals/ThemeController.h"
#include "game/startup/GameManager.h"
#include "game/startup/Launch.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/screens/DeathUIPanel.h"
#include "game/ui/screens/InternalUIController.h"

namespace {

// A jumping role this far below the track has missed its landing.
constexpr float kMissedLandingY = -1.0f;
// A rolling role this far below has fallen off for good.
constexpr float kFallenY = -2.0f;
constexpr float kDeathPanelDelay = 1.0f;
constexpr const char* kRoleBody = "Model/Node/Ball01/Ball";

// Without a Launch instance the automatic player counts as off.
bool AutoPlay() { return Tonvale::Qorr::Launch::Instance && Tonvale::Qorr::Launch::Instance->Auto(); }

void SetRoleCollider(Ball& role, bool on) {
    for (engine::Collider* c : role.gameObject().GetComponents<engine::Collider>()) c->SetEnabled(on);
}

}  // namespace

// The lap is clamped into the table, so laps past its end keep the last entry: with {0, 0.1, 0.2},
// lap 5 gives 0.2. The empty check must come first, as the clamp would otherwise get an upper
// bound of -1.
float GameControllerForRuntime::SpeedAdd(int lap) const {
    const std::vector<float>& table = musicInfo.speedAdd;
    if (table.empty()) return 0;
    return table[static_cast<size_t>(std::clamp(lap, 0, static_cast<int>(table.size()) - 1))];
}

// The order matters: the railway moves first, then the role, and the map, progress and lap test
// follow from where they ended up. Playing is asked again after each stage that can end the run,
// since FallCheck may go through OnDrop, which switches it off.
void GameControllerForRuntime::FrameStep() {
    if (!Playing()) return;
    if (railway) railway->UpdateRailway();
    Ball* role = mainBall ? dynamic_cast<Ball*>(mainBall.Get()) : nullptr;
    if (role) role->UpdateRole();
    // Read once, after the railway and the role have moved. AutoTwo further down gets this same
    // value, not one taken after FixedUpdateBall.
    const float z = role ? role->transform().position().z : 0.0f;
    if (map) map->UpdateMap(z);
    UpdateProgress();
    const int laps = currentGameData.IfiniteCount;
    // With a level length of 100 and a gap of 10, the lap ends fall at z = 110 for count 0 and z =
    // 220 for count 1. From count 2 on, this test no longer starts a new lap.
    if (IfiniteMode() && laps <= 1 && map && role && z >= (map->GetDistence() + GameMap::kLapGap) * (laps + 1)) {
        OnIfiniteLevelFinish();
        OnIfiniteLevelStart();
    }
    if (!Playing()) return;
    if (Running() && role) {
        role->FixedUpdateBall();
        // Checked after the ball's step so that the height is the current one. The 2D view has no
        // fall test here.
        if (!role->Is2D()) FallCheck();
    }
    if (!Playing()) return;
    if (AutoPlay()) {
        AutoTwo(z);
        if (!Playing()) return;
    }
    AllCubeAnimatorStart();
}

// Decides between rescue and the end of the run by height. A jumping role at y = -1.5 with HP to
// spare pays one HP and has its jump ended; without spare HP nothing happens at -1.5, and the run
// ends once y is below -2. After the finish has been touched no fall counts.
void GameControllerForRuntime::FallCheck() {
    Ball* role = BaseBall::theBall.Get();
    if (!role || finishTouched) return;
    // The death fall ends the play whatever HP or invincibility is left.
    if (role->CurrentState == BaseBall::BallState::DropDie) {
        Running(false);
        OnDrop();
        return;
    }
    const float y = role->transform().position().y;
    // An invincible role takes this branch even with no HP to spare, so a missed landing costs it
    // nothing and the lower limit does not apply.
    if (HasMoreHp() || role->IsInvincible()) {
        if (role->IfJumping() && y < kMissedLandingY) {
            if (!role->IsInvincible()) ReduceHP();
            role->CallEndJump(0, false);
        }
    } else if (y < kFallenY) {
        Running(false);
        OnDrop();
    }
}

// Adds up the base HP, the HP of both assets where their attribute type is Hp, and a bonus from
// the store. A three-star count of 0 or 1 gives 2, a count of 2 gives 1 and more gives none;
// isPlayAd adds another 2. A count of 1 with isPlayAd set therefore adds 4.
void GameControllerForRuntime::SetRoleHP(const RoleAssets* assets, const RoleAssets* assetsVehicle) {
    int sum = bd_const::IntHP;
    if (assets && assets->RoleAttributeType == AttributeType::Hp) sum += assets->HP;
    if (assetsVehicle && assetsVehicle->RoleAttributeType == AttributeType::Hp) sum += assetsVehicle->HP;
    if (GameCacheData* store = GameCacheData::Instance.Get()) {
        const int threeStars = store->GetThreeStarNumber();
        const int bonus = threeStars <= 1 ? 2 : threeStars == 2 ? 1 : 0;
        sum += bonus + (store->isPlayAd ? 2 : 0);
    }
    hp = sum;
    if (InternalUIController* hud = Hud()) hud->HPInit(hp, false);
}

// Takes one HP unless the finish was touched, the role is invincible or the view is 2D. The base
// class is called before those tests, so its part runs in every case.
void GameControllerForRuntime::ReduceHP() {
    BaseGameController::ReduceHP();
    Ball* role = BaseBall::theBall.Get();
    if (finishTouched || !role || role->IsInvincible() || role->Is2D()) return;
    --hp;
    Miss();
    if (InternalUIController* hud = Hud()) hud->SetPlayerHPUI(-1, hp);
    // At zero there is no hit animation and no new invincibility; this method does not end the run
    // itself.
    if (hp <= 0) return;
    if (engine::Transform* hit = role->transform().Find("Hit/Animation")) {
        if (auto* animator = hit->gameObject().GetComponent<engine::Animator>()) {
            // The state name carries the theme index: index 2 plays "Hit_2", so the animator needs
            // a state for each theme in use.
            animator->Play("Hit_" + std::to_string(ThemeIdx), 0, 0.0f);
        }
    }
    role->ShowHideInvincible(true);
    if (InternalUIController* hud = Hud()) hud->ShowInvincibleTime(bd_const::InvincibleTime);
}

// Stops play, camera switch and music, then either stores what a revive needs and opens the death
// panel after a delay, or resets the level. A revive needs both a last tile and a yes from
// KeYiFuHuo. Revive and ReviveStart later work from the values stored here.
void GameControllerForRuntime::OnDrop() {
    Miss();
    // The HUD is told that all remaining HP is gone, but hp itself keeps its value; Revive gives
    // it a new one.
    if (InternalUIController* hud = Hud()) hud->SetPlayerHPUI(-hp, 0);
    Playing(false);
    Running(false);
    StopStartTimer();
    if (mainCamera) mainCamera->StopSwitch();
    AudioUtility::PauseAudio();
    if (InternalUIController* hud = Hud()) hud->StopButtonHide(false);
    Ball* role = BaseBall::theBall.Get();
    Tile* last = role ? role->LastTile.Get() : nullptr;
    if (last && KeYiFuHuo()) {
        reviveTile = last;
        revivePos = last->transform().position();
        currentGameData.IsSuccess = false;
        reviveTime = last->musicTime;
        // The note falls on the role's first contact, which is this far before it stands on the
        // tile; the levels place each contact a little ahead of its note, so that much less.
        reviveLead = 0;
        // For example, a tile at z = 100 whose near edge is at 98 is touched by a role of radius
        // 0.5 at z = 97.5. At speed 10 the remaining 2.5 units take 0.25 s, from which the contact
        // lead is taken off. Without a collider or a forward speed the lead stays 0, which also
        // avoids a division by zero.
        if (last->colliders && map && map->forwardSpeed > 0) {
            const float contactZ = last->colliders->bounds().min.z - level::kRoleRadius;
            reviveLead = std::max(0.0f, revivePos.z - contactZ) / map->forwardSpeed;
            // Clamped a second time because the subtraction can go below zero on a short distance.
            reviveLead = std::max(0.0f, reviveLead - level::kContactLeadSeconds);
        }
        // Ends a wait left from an earlier drop, so at most one panel opening is pending.
        dropWait.Kill();
        dropWait = engine::Tween::Wait(*this, kDeathPanelDelay).OnComplete([this] {
            // The panel is looked up when the wait ends, not when it starts, so it must be tested
            // here.
            if (!uiRootUIPanel) return;
            if (DeathUIPanel* death = uiRootUIPanel->GetDeathUIPanel()) death->Show(currentGameData, 1);
        });
    } else {
        ResetLevel();
    }
    Vibrate();
}

// Brings the element under the role into a state fit for a restart. A pad whose parent is a Tile
// passes the job to that tile; a pad without one handles it itself. The Jump test comes first, so
// a pad never reaches the Hold branch. Other elements are left as they are.
void GameControllerForRuntime::ReviveCube(BaseElement* element) {
    if (auto* pad = dynamic_cast<Jump*>(element)) {
        engine::Transform* parent = pad->transform().parent();
        Tile* hold = parent ? parent->gameObject().GetComponent<Tile>() : nullptr;
        if (hold) {
            hold->Death();
        } else {
            pad->JumpDeath();
        }
    } else if (auto* tile = dynamic_cast<Tile*>(element); tile && tile->cubeType == CubeType::Hold) {
        tile->Revive();
    }
}

// Puts railway, role and map back at the tile stored by OnDrop, with Running off. Movement and
// music begin only with ReviveStart, which must come after this because it uses the same stored
// tile and times.
void GameControllerForRuntime::Revive() {
    BaseGameController::Revive();
    Ball* role = BaseBall::theBall.Get();
    if (!role || !railway) return;
    // Keeps a death panel that is still waiting from opening over the revived run.
    dropWait.Kill();
    if (role->roleTail) role->roleTail->Hide();
    Running(false);
    if (reviveTile) ReviveCube(reviveTile.Get());
    // A fall may have cut a view switch short: the revive tile's view is the one to see.
    if (reviveTile && reviveTile->CameraType == 3) {
        CameraType = 3;
        if (mainCamera) mainCamera->ForceSwitch(-1, 0);
    }
    railway->ResetRailway();
    role->ResetBall();
    // The colliders stay off until the role has been moved and the map put back, so the move
    // cannot cause contacts with elements at the old or new place.
    SetRoleCollider(*role, false);
    // The role returns at x = 0 even if the tile lies to one side; only the tile's height and z
    // are kept.
    revivePos.x = 0;
    const engine::Vec3 rail = railway->transform().position();
    // The railway is placed first and the role after it in world space, so the role's final place
    // does not depend on how the railway's move affects it.
    railway->transform().SetPosition(engine::Vec3(rail.x, rail.y, revivePos.z));
    role->transform().SetPosition(revivePos + engine::Vec3(0.0f, level::kRoleRestHeight, 0.0f));
    if (engine::Transform* body = role->transform().Find(kRoleBody)) body->gameObject().SetActive(true);
    ++fuHuoCiShuAD;
    ++currentGameData.ReviveTime;
    GameCacheData* store = GameCacheData::Instance.Get();
    // Only the tutorial revives for free; every other revive was paid by a video.
    const bool free = store && store->ExternalGuide.Get() == 0;
    const bool isNew = Tonvale::Qorr::GameManager::Instance && Tonvale::Qorr::GameManager::Instance->isDayNew;
    AnalyticsUtility::Track_Level_Revive(musicInfo.musicPath, free ? "Free" : "Ads", isNew);
    hp = bd_const::ReviveHP;
    // OnDrop showed 0 HP, so the change passed here equals the whole new amount.
    if (InternalUIController* hud = Hud()) hud->SetPlayerHPUI(bd_const::ReviveHP, hp);
    if (map) {
        // The map is told the tile first and then updated at the role's new z, so both calls have
        // to follow the placement above.
        map->OnRevive(reviveTile.Get());
        map->UpdateMap(role->transform().position().z);
    }
    SetRoleCollider(*role, true);
    ShowHideRole(true);
    doubleHitNumber = 0;
    role->ShowHideInvincible(true);
    if (role->roleTail) role->roleTail->Show();
    if (themeController) themeController->RevivePortalAnimator();
}

// Restarts song, railway and role together from the values stored by OnDrop. Playing and Running
// go on only after the song and the railway have been started, since FrameStep does nothing before
// that.
void GameControllerForRuntime::ReviveStart() {
    BaseGameController::ReviveStart();
    Ball* role = BaseBall::theBall.Get();
    if (!role) return;
    if (GameCacheData* store = GameCacheData::Instance.Get()) store->Quit_Type.Set("level_play");
    // The latency is in t once: a revive before the song's start waits only what is left.
    const float t = reviveTime + reviveLead - UserDelayTime();
    // One of the two values is always zero. With t = 12 the song starts at 12 s without a wait;
    // with 0.2 + 0.1 - 0.5 = -0.2 it waits 0.2 s and starts at 0.
    StartSong(SongStart(std::max(0.0f, -t), std::max(0.0f, t)));
    if (railway) railway->ChangeStateTo(Railway::RailwayState::Move);
    role->StartBall(0);
    Vibrate();
    Playing(true);
    Running(true);
    if (InternalUIController* hud = Hud()) {
        hud->StopButtonHide(true);
        hud->ShowInvincibleTime(bd_const::InvincibleTime);
    }
    // The role already stands on the revive tile, so the contact is reported directly, once play
    // is on.
    if (reviveTile) reviveTile->TriggerEnter(role);
    if (themeController) themeController->ReviveStartPortalAnimator();
}

// Theme is stored first because the presenter receives it here and Perfect later uses it to choose
// the aura.
void GameControllerForRuntime::ThemeChange(int index, bool isInit) {
    Theme = index;
    if (map) map->ThemeChange(railway ? railway->transform().position().z : 0.0f, isInit);
    if (themeController) themeController->ThemeChange(Theme, isInit);
}

// A base speed of 10 with an addition of 0.2 gives 12. The addition is read at the time of the
// call, so a change of lap count shows only after another call. Refresh must follow the new value.
void GameControllerForRuntime::SetSpeed(bool isAccelerate) {
    if (!map || !railway) return;
    const float speed =
        (isAccelerate ? map->forwardSpeedTwo : map->forwardSpeed) * (1 + SpeedAdd(currentGameData.IfiniteCount));
    railway->SpeedForward = speed;
    railway->Refresh();
}

// Starts the pop-in of elements in the current view once they come within kPopInAhead of the
// railway. A list sorted by z is kept between frames with popInsDue as its cursor, so a normal
// frame looks only at entries newly in reach. Views other than 2 and 3 have no list and do
// nothing.
void GameControllerForRuntime::AllCubeAnimatorStart() {
    if (!map || !railway) return;
    const GameMap::ElementList* list = CameraType == 2   ? &map->allBaseElement2D
                                       : CameraType == 3 ? &map->allBaseElement3D
                                                         : nullptr;
    if (!list) return;
    const float ahead = railway->transform().position().z + kPopInAhead;
    const float lap = map->GetDistence();
    auto due = [&](const BaseElement& e) {
        // An element moved on by whole laps is due later: an initial z of 30, a lap of 100 and a
        // number of 2 give 230. The sorted entries below use the same sum, and the two must agree.
        return ahead >= e.initPosition.z + lap * static_cast<float>(e.endlessModeNumber);
    };
    // The kept list holds indices and computed places, so it is rebuilt whenever the view's list,
    // its size, the lap length or the change counter differs from what it was built with.
    if (!popInsMade || popInsSeen != BaseElement::popInChanges || popInsList != list ||
        popInsListSize != list->size() || popInsLap != lap) {
        popIns.clear();
        for (std::size_t i = 0; i < list->size(); ++i) {
            const BaseElement* e = (*list)[i].Get();
            if (e && e->isPlayAnimator) {
                popIns.push_back({e->initPosition.z + lap * static_cast<float>(e->endlessModeNumber), i});
            }
        }
        std::stable_sort(popIns.begin(), popIns.end(), [](const PopIn& a, const PopIn& b) { return a.at < b.at; });
        // After a rebuild the cursor starts at the front again, so entries already in reach are
        // taken up in this same call.
        popInsDue = 0;
        popInsMade = true;
        popInsSeen = BaseElement::popInChanges;
        popInsList = list;
        popInsListSize = list->size();
        popInsLap = lap;
    }
    // Those now due start in the list's order; the rest are not due or started already.
    popInsNow.clear();
    while (popInsDue < popIns.size() && ahead >= popIns[popInsDue].at) popInsNow.push_back(popIns[popInsDue++].index);
    std::sort(popInsNow.begin(), popInsNow.end());
    for (const std::size_t at : popInsNow) {
        // Tested again because an earlier StartAnimator in this loop may have changed the element
        // or its place.
        if (BaseElement* e = (*list)[at].Get(); e && due(*e)) e->StartAnimator();
        if (popInsSeen == BaseElement::popInChanges) continue;
        // A pop-in changed what is due: the rest of the list is looked at as it now stands.
        popInsMade = false;
        // The indices were sorted, so those still waiting in popInsNow are all above this one and
        // are covered by this walk. The return then skips them, and the next call rebuilds the
        // list.
        for (std::size_t i = at + 1; i < list->size(); ++i) {
            BaseElement* e = (*list)[i].Get();
            if (e && due(*e)) e->StartAnimator();
        }
        return;
    }
}

// Ends the animation of elements in reach in both views, whatever the current camera type, and
// fills startFollowEnd afresh from the 3D list. The comparison uses the initial z without any lap
// offset.
void GameControllerForRuntime::AllCubeAnimatorEnd() {
    startFollowEnd.clear();
    if (!map || !railway) return;
    const float ahead = railway->transform().position().z + kPopInAhead;
    for (const auto& e : map->allBaseElement3D) {
        if (!e || e->initPosition.z > ahead) continue;
        e->EndAnimator();
        if (e->cubeType == CubeType::FollowEnd) {
            startFollowEnd.push_back(e);
            if (auto* pad = dynamic_cast<Jump*>(e.Get())) pad->FollowEndAnimator();
        }
    }
    for (const auto& e : map->allBaseElement2D) {
        if (e && e->initPosition.z <= ahead) e->EndAnimator();
    }
}

// Steers the role from one entry of allAuto to the next. It takes the first pair whose start lies
// at or behind pos, begins a sideways tween to the second entry and handles no more than one pair
// per call.
void GameControllerForRuntime::AutoTwo(float pos) {
    if (!map) return;
    auto& list = map->allAuto;
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        BaseElement* from = list[i].Get();
        BaseElement* to = list[i + 1].Get();
        if (!from || !to || from->initPosition.z > pos) continue;
        // Two tweens running at once would both write the role's x, so the old one ends first.
        var.Kill();
        const float speed = to->CameraType == 2 ? map->forwardSpeedTwo : map->forwardSpeed;
        float duration = speed > 0 ? (to->initPosition.z - from->initPosition.z) / speed : 0.0f;
        // The move ends slightly before the target is reached: 5 units at speed 10 give 0.5 s,
        // shortened to 0.45. A duration of 0.05 s or less is kept whole so that it cannot become
        // zero or negative.
        if (duration - 0.05f > 0) duration -= 0.05f;
        var = engine::Tween::Float(*this, from->initPosition.x, to->initPosition.x, duration, [](float x) {
            Ball* role = BaseBall::theBall.Get();
            if (!role) return;
            const engine::Vec3 p = role->transform().position();
            const float y = role->GetPositionAngle(engine::Vec3(x, p.y, p.z)).first.y;
            // The height found for the new x is set in world space, then read back as a local
            // value for the second call. That call sets the sideways place and holds local z at 0,
            // so the tween never moves the role along the track.
            role->transform().SetPosition(engine::Vec3(p.x, y, p.z));
            const engine::Vec3 local = role->transform().localPosition();
            role->transform().SetLocalPosition(engine::Vec3(x, local.y, 0.0f));
        });
        // Only the start is removed, as the target begins the next pair: A, B, C becomes B, C. The
        // references into the list are stale after this, so the method returns at once.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

/*
 * Builds the level from its records and drives it as the role advances. PreInitialize creates the
 * elements, and Initialize must follow it, since it gathers them from the map's children,
 * initializes them and sorts them into lists by kind. After that UpdateMap is the regular step: it
 * moves elements near the role, recycles passed ones in endless mode and puts distant ones to
 * rest. The lists refer to the same elements, so a change made through one shows in the others.
 * Revive, theme switch and finish pick their elements from these lists by z.
 */
#include "game/run/map/GameMap.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "game/data/GameCacheData.h"
#include "game/run/BaseGameController.h"
#include "game/run/elements/Elements.h"
#include "game/run/elements/Finish.h"
#include "game/run/elements/Jump.h"
#include "game/run/elements/Pickable.h"
#include "game/run/elements/Tile.h"
#include "game/run/map/MapData.h"
#include "game/run/role/Ball.h"
#include "game/run/visuals/Partner.h"
#include "game/run/visuals/Portal.h"
#include "game/startup/Launch.h"

namespace {

bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

float WorldZ(const engine::Ref<BaseElement>& e) { return e ? e->transform().position().z : 0.0f; }

void SortByZ(GameMap::ElementList& list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return WorldZ(a) < WorldZ(b); });
}

bool AutoPlay() { return Tonvale::Qorr::Launch::Instance && Tonvale::Qorr::Launch::Instance->Auto(); }

bool IsLanding(CubeType t) {
    switch (t) {
        case CubeType::Jump:
        case CubeType::JumpAccent:
        case CubeType::Pickable:
        case CubeType::PickableContinuous:
        case CubeType::Hold:
        case CubeType::Finish:
        case CubeType::Follow:
        case CubeType::FollowMid:
        case CubeType::FollowEnd: return true;
        default: return false;
    }
}

bool IsFollowKind(CubeType t) { return t == CubeType::Follow || t == CubeType::FollowMid || t == CubeType::FollowEnd; }

void SetWorldX(BaseElement& e, float x) {
    engine::Vec3 p = e.transform().position();
    p.x = x;
    e.transform().SetPosition(p);
}

}  // namespace

bool GameMap::PreInitialize(const MapData& data, Elements* elements, bool /*isEditor*/, std::string* error) {
    songTimeline = data.songTimeline;
    forwardSpeed = data.forwardSpeed;
    forwardSpeedTwo = data.forwardSpeedTwo;
    delayTime = data.delayTime;
    Elements* catalogue = elements ? elements : Elements::Instance.Get();
    // The scene index counts from 1 and the theme set from 0: scene 3 asks for set 2, and the
    // error text adds the 1 back.
    const int theme = GameCacheData::Instance ? GameCacheData::Instance->SceneIndex() - 1 : 0;
    for (const ElementData& record : data.elements) {
        const engine::Template* t = catalogue ? catalogue->GetGameObject(record.id, theme) : nullptr;
        engine::GameObject* built = t ? &t->Instantiate(&transform()) : nullptr;
        BaseElement* element = built ? built->GetComponent<BaseElement>() : nullptr;
        if (!element) {
            if (error) {
                *error = "element \"" + record.name + "\": the catalogue has no template " + std::to_string(record.id) +
                         " in theme set " + std::to_string(theme + 1);
            }
            // Stops at the first bad record; elements built from earlier records remain children
            // of the map.
            return false;
        }
        built->SetName(record.name);
        // Has to come before the element reads its record: a hold places its end pad and hold
        // points from world positions, which depend on where the tile stands.
        built->transform().SetPosition(record.pos);
        element->PreInitialize(record);
    }
    return true;
}

void GameMap::Initialize() {
    all.clear();
    goFlowerFinish.Reset();
    // The parent test accepts the finish only as a direct child of the map; without one, maxLength
    // below is 0.
    if (engine::Transform* finish = transform().Find("Finish"); finish && finish->parent() == &transform()) {
        goFlowerFinish = &finish->gameObject();
    }
    for (BaseElement* e : gameObject().GetComponentsInChildren<BaseElement>(true)) all.emplace_back(e);
    for (ElementList* list :
         {&allAuto, &allBaseElement, &allPortal, &all3DPortal, &allBaseElement3D, &allBaseElement2D, &allFollows}) {
        list->clear();
    }
    allPartner.clear();
    maxLength = goFlowerFinish ? goFlowerFinish->transform().position().z : 0.0f;
    needUpdate.clear();
    for (const auto& e : all) {
        if (e->updateType != ElementUpdateType::None) needUpdate.push_back(e);
    }
    for (const auto& ref : all) {
        BaseElement& e = *ref;
        e.Initialize();
        const CubeType kind = e.cubeType;
        if (StartsWith(e.gameObject().name(), "Start")) Start = ref;
        if (kind == CubeType::Partner) {
            if (auto* partner = dynamic_cast<Partner*>(&e)) allPartner.emplace_back(partner);
        }
        if (IsLanding(kind)) allBaseElement.push_back(ref);
        // Gates and the elements that may stand next to them, as SetPortal links a gate to its
        // neighbours in this list.
        if (StartsWith(e.gameObject().name(), "JumpMax") || kind == CubeType::Pickable || kind == CubeType::Portal ||
            kind == CubeType::Floor) {
            allPortal.push_back(ref);
        }
        if (kind == CubeType::Portal && e.CameraType == 2) all3DPortal.push_back(ref);
        if (kind != CubeType::None && kind != CubeType::Portal) {
            if (e.CameraType == 3) allBaseElement3D.push_back(ref);
            if (e.CameraType == 2) allBaseElement2D.push_back(ref);
        }
        if (kind == CubeType::Finish) {
            goFinish = ref;
            auto* finish = dynamic_cast<Finish*>(&e);
            if (finish && finish->jumpFinish) {
                const GameCacheData* store = GameCacheData::Instance.Get();
                const float moveX = store ? store->finishMoveXTime : 1.0f;
                const float over = store ? store->finishOverTime : 1.0f;
                // With speed 10, move time 0.5 and over time 1 the distance is 10 * 1.5 * 2 = 30.
                finish->jumpFinish->JumpDistance = forwardSpeed * (moveX + over) * 2;
            }
        }
        if (IsFollowKind(kind)) allFollows.push_back(ref);
        if (AutoPlay() && kind != CubeType::None && kind != CubeType::FollowEnd) {
            allAuto.push_back(ref);
            if (kind == CubeType::Hold) {
                if (auto* tile = dynamic_cast<Tile*>(&e); tile && tile->holdEndJump) {
                    allAuto.emplace_back(tile->holdEndJump.Get());
                }
            }
        }
    }
    ifiniteCount = 0;
    ListResting();
    StartRoutine(SortAutoLater());
    UpdateMap(0);
    SetPortal();
    SortByZ(allFollows);
    SortByZ(allBaseElement);
}

engine::Routine GameMap::SortAutoLater() {
    co_await engine::Seconds(0.5f);
    UpdateMap(0);
    std::stable_sort(allAuto.begin(), allAuto.end(), [](const auto& a, const auto& b) {
        return (a ? a->initPosition.z : 0.0f) < (b ? b->initPosition.z : 0.0f);
    });
}

void GameMap::SetPortal() {
    SortByZ(allPortal);
    // The first and last entries are passed over, as a gate needs a neighbour on both sides.
    // Writing i + 1 < size() also avoids size() - 1, which would wrap to a huge number on an empty
    // list.
    for (size_t i = 1; i + 1 < allPortal.size(); ++i) {
        auto* portal = dynamic_cast<Portal*>(allPortal[i].Get());
        if (!portal) continue;
        BaseElement* before = allPortal[i - 1].Get();
        if (before) {
            before->portal = portal;
            if (before->cubeType == CubeType::Pickable) {
                // A pick-up right before a gate gets a collider 10 wide, whatever its own width
                // was.
                if (auto* box = before->GetComponent<engine::BoxCollider>()) box->size.x = 10;
            }
        }
        portal->last = allPortal[i - 1];
        portal->next = allPortal[i + 1];
        portal->Init();
    }
}

void GameMap::UpdateMap(float ball) {
    for (const auto& ref : needUpdate) {
        if (!ref) continue;
        BaseElement& e = *ref;
        const float dis = e.Position().z - ball;
        // The window is normally -10 to 50 around the role. A MoveForwardWithBall element with
        // mfendPos 15 stays in it down to -25.
        float lower = -kUpdateBehind;
        if (e.updateType == ElementUpdateType::MoveForwardWithBall) lower -= e.mfendPos;
        if (lower < dis && dis < kUpdateAhead) e.UpdateElement(dis);
    }
    // ifiniteCount grows by one per full pass over bases, so recycling ends after two passes. It
    // runs before Rest, which then works with the new places.
    if (ifiniteMode && ifiniteCount <= 1) Recycle(ball);
    Rest(ball);
}

void GameMap::ListResting() {
    // Wakes the elements before the list is dropped; one left dormant might no longer have an
    // entry through which Rest could wake it.
    for (const Resting& r : resting) {
        if (r.element) r.element->gameObject().SetDormant(false);
    }
    resting.clear();
    restingRead = 0;
    for (const auto& ref : all) {
        BaseElement& e = *ref;
        // Moving elements, gates, partners, the start and the finish keep every step's work.
        if (e.transform().parent() != &transform() || e.updateType != ElementUpdateType::None) continue;
        if (StartsWith(e.gameObject().name(), "Start")) continue;
        switch (e.cubeType) {
            case CubeType::None:
            case CubeType::Partner:
            case CubeType::Portal:
            case CubeType::Finish:
            case CubeType::StartPortal: continue;
            default: break;
        }
        resting.push_back({ref, e.transform().position().z, false});
    }
}

void GameMap::Rest(float ball) {
    // A few places are read again each step, for an element moved along by anything else.
    constexpr size_t kReadsAStep = 64;
    // Reads go round the list in turn: with 640 entries a place is refreshed every 10 steps, and
    // with fewer than 64 some are read more than once in a step.
    for (size_t i = 0; i < kReadsAStep && !resting.empty(); ++i) {
        Resting& r = resting[restingRead];
        if (r.element) r.z = r.element->transform().position().z;
        restingRead = (restingRead + 1) % resting.size();
    }
    for (Resting& r : resting) {
        // The stored z is a cheap first test. With the role at 200, an element stored beyond 300
        // or before 50 counts as far; its state changes only once the real z, read below, agrees.
        const bool far = r.z - ball > kRestAhead || ball - r.z > kRestBehind;
        if (far == r.dormant) continue;
        BaseElement* e = r.element.Get();
        if (!e) continue;
        r.z = e->transform().position().z;
        const bool now = r.z - ball > kRestAhead || ball - r.z > kRestBehind;
        if (now == r.dormant) continue;
        r.dormant = now;
        e->gameObject().SetDormant(now);
    }
}

// Handles at most one element a call, the one at ResetIndex, so a lap is laid out in list order
// and spread over many steps. An entry whose element is gone is skipped, while one still under the
// role or not far enough behind holds up those after it.
void GameMap::Recycle(float ball) {
    if (bases.empty()) return;
    if (ResetIndex >= 0 && ResetIndex < static_cast<int>(bases.size())) {
        const engine::Ref<BaseElement>& ref = bases[static_cast<size_t>(ResetIndex)];
        BaseElement* e = ref.Get();
        // The tile the role stands on, or would revive on, waits until the role has left it.
        const Ball* role = BaseBall::theBall.Get();
        const bool underRole = e && role &&
                               (static_cast<BaseElement*>(role->LastTile.Get()) == e ||
                                static_cast<BaseElement*>(role->CurrentTile.Get()) == e);
        if (!e) {
            ++ResetIndex;
        } else if (!underRole && e->transform().position().z <= ball - kRecycleBehind) {
            // Place and lap number are taken before ResetElement and written after it, so the
            // reset cannot disturb them. With maxLength 200 and a latency length of -2, an element
            // at z 10 lands at 10 + 202 + 5 = 217.
            const engine::Vec3 p = e->Position();
            const int n = e->endlessModeNumber;
            e->ResetElement();
            e->transform().SetPosition(p + engine::Vec3(0, 0, 1) * (GetDistence() + kLapGap));
            e->endlessModeNumber = n + 1;
            ++BaseElement::popInChanges;
            e->ResetAfter();
            for (Resting& r : resting) {
                // Rest goes by the stored z, so the jump is entered at once instead of waiting for
                // its turn in the round of reads.
                if (r.element == e) r.z = e->transform().position().z;
            }
            ++ResetIndex;
        }
    }
    // A full pass ends here. The latency length is part of the lap, so this refresh falls between
    // passes; in the middle of one it could shift elements against each other.
    if (ResetIndex > static_cast<int>(bases.size()) - 1) {
        ResetIndex = 0;
        ++ifiniteCount;
        if (BaseGameController::theCtrl) BaseGameController::theCtrl->RefreshUserDelayLength();
    }
}

float GameMap::GetDistence() const {
    const float latency = BaseGameController::theCtrl ? BaseGameController::theCtrl->UserDelayLength() : 0.0f;
    return maxLength - latency;
}

void GameMap::ResetIfiniteMode(bool ifinite) {
    ifiniteMode = ifinite;
    if (ifinite) {
        bases.clear();
        for (engine::Transform* child : transform().children()) {
            if (auto* e = child->gameObject().GetComponent<BaseElement>()) bases.emplace_back(e);
        }
        SortByZ(bases);
    }
    if (goFlowerFinish) {
        if (auto* finish = goFlowerFinish->GetComponentInChildren<Finish>(true)) finish->IfiniteMode(ifiniteMode);
    }
    ifiniteCount = 0;
}

void GameMap::OnRevive(BaseElement* baseElement) {
    for (const auto& e : needUpdate) {
        if (e) e->OnRevive();
    }
    if (!baseElement) return;
    const float z = baseElement->transform().position().z;
    for (const auto& ref : allBaseElement3D) {
        if (!ref) continue;
        const float ez = ref->transform().position().z;
        // From the revive point up to, but not including, 20 ahead: for z 40, elements from 40 to
        // just under 60 are taken.
        if (ez < z || ez >= z + 20) continue;
        ref->DisableUpdate();
        SetWorldX(*ref, 0);
    }
    if (engine::Transform* parent = baseElement->transform().parent()) {
        if (auto* tile = parent->gameObject().GetComponent<Tile>()) SetWorldX(*tile, 0);
    }
}

void GameMap::GameFinish() {
    if (!goFinish) return;
    // With the finish at 300, elements from 280 on are switched off; the finish itself stays.
    const float from = goFinish->transform().position().z - 20;
    for (const auto& ref : allBaseElement) {
        if (!ref || ref->cubeType == CubeType::Finish) continue;
        if (ref->transform().position().z >= from) ref->gameObject().SetActive(false);
    }
}

void GameMap::ThemeChange(float railwayZ, bool isInit) {
    for (const auto& ref : allBaseElement) {
        if (!ref) continue;
        BaseElement& e = *ref;
        auto* hold = e.cubeType == CubeType::Hold ? dynamic_cast<Tile*>(&e) : nullptr;
        if (isInit) {
            e.SetThemeChange(false);
            if (hold) hold->HoldPointThemeChange();
            continue;
        }
        // Elements more than 20 behind railwayZ keep their old theme. Among the rest, one without
        // a collider changes only if it is a jump, and then with true passed and SetAimator
        // called.
        if (e.transform().position().z < railwayZ - 20) continue;
        if (!e.GetCollider()) {
            if (e.cubeType == CubeType::Jump || e.cubeType == CubeType::JumpAccent) {
                e.SetThemeChange(true);
                e.SetAimator();
            }
            continue;
        }
        e.SetThemeChange(false);
        if (hold) hold->HoldPointThemeChange();
    }
}

void GameMap::SetAllAllPartner(const engine::Template& go) {
    for (const auto& partner : allPartner) {
        if (partner) partner->Init(go);
    }
}

void GameMap::Release() {
    // Off at once, so that no element of the old level meets the role before the end of the frame.
    gameObject().SetActive(false);
    engine::Destroy(&gameObject());
}

engine::Vec3 GameMap::GetFlowerFinishVec() const {
    // Gives the world origin when the level has no finish.
    return goFlowerFinish ? goFlowerFinish->transform().position() : engine::Vec3(0.0f);
}

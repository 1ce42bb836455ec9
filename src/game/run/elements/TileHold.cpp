// A hold tile: its set-up from the record, the cursor that follows the rolling role, its points,
// and its part in a revive.

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/run/elements/HoldPointItem.h"
#include "game/run/elements/Jump.h"
#include "game/run/elements/Looks.h"
#include "game/run/elements/Tile.h"
#include "game/run/role/Ball.h"

namespace {

// The cursor node keeps only its coordinate along the hold.
void KeepAlongHold(engine::Transform& node, float worldZ) {
    const engine::Vec3 p = node.position();
    node.SetPosition({p.x, p.y, worldZ});
    node.SetLocalPosition({0, node.localPosition().y, 0});
}

engine::Transform* Node(const engine::Ref<engine::GameObject>& object) {
    return object ? &object->transform() : nullptr;
}

engine::Transform* First(const std::vector<engine::Ref<engine::GameObject>>& nodes) {
    return nodes.empty() ? nullptr : Node(nodes[0]);
}

void SetLocalY(engine::Transform* node, float y) {
    if (!node) return;
    engine::Vec3 p = node->localPosition();
    p.y = y;
    node->SetLocalPosition(p);
}

}  // namespace

void Tile::SetUpHold(const ElementData& data) {
    engine::Transform& t = transform();
    engine::Transform* start1 = t.Find("Hold1/Hold/Dummy002/Start");
    engine::Transform* end1 = t.Find("Hold1/Hold/Dummy002/End");
    engine::Transform* start2 = t.Find("Hold2/Hold/Dummy002/Start");
    engine::Transform* end2 = t.Find("Hold2/Hold/Dummy002/End");
    // The ends of the hold are set along the nodes' local y. The second model copies whole
    // positions from the first, so the two agree.
    SetLocalY(start1, data.se.x);
    SetLocalY(end1, data.se.y);
    if (start1 && start2) start2->SetLocalPosition(start1->localPosition());
    if (end1 && end2) end2->SetLocalPosition(end1->localPosition());

    if (auto* b = GetComponent<engine::BoxCollider>()) {
        // With se.y = -9 the centre is 4.5 and the size 10, so the box covers -0.5 to 9.5: half a
        // unit beyond 0 and beyond 9.
        b->center.z = data.se.y * -0.5f;
        b->size.z = 1 - data.se.y;
    }
    holdPointList = data.holdPointList;

    if (Jump* pad = holdEndJump.Get()) {
        // Needs the End node already moved by the record, since the pad takes its world position
        // from it.
        if (end1) pad->transform().SetPosition(end1->position());
        pad->Init();
        pad->jumpHeightMax = 2;
        pad->JumpDistance = data.jumpDistance;
        // A revive on the end pad resumes the song where the hold ends.
        pad->musicTime = data.holdMusicTime;
    }
    holdAnimator = GetComponent<engine::Animator>();

    holdPointItems.clear();
    if (goHoldPoint) {
        const engine::Vec3 origin = t.position();
        for (float z : holdPointList) {
            engine::GameObject& copy = goHoldPoint.Instantiate(&t);
            // The list holds world z values, so they replace the tile's z instead of adding to it.
            copy.transform().SetPosition({origin.x, origin.y, z});
            copy.transform().SetLocalScale(engine::Vec3(1.0f));
            if (auto* point = copy.GetComponent<HoldPointItem>()) holdPointItems.emplace_back(point);
        }
    }
    looks::SetActiveAll(goHoldLight, false);
}

void Tile::ResetHold() {
    for (const auto& point : holdPointItems) {
        if (point) point->ResetElement();
    }
    const engine::Vec3 origin = transform().position();
    for (const auto& node : follow) {
        if (node) node->transform().SetPosition(origin);
    }
    looks::SetActiveAll(goHoldLight, false);
    if (Jump* pad = holdEndJump.Get()) {
        if (engine::Collider* c = pad->colliders.Get()) c->SetEnabled(true);
    }
    looks::PlayState(holdAnimator.Get(), "Normal");
    HideMoveModels();
}

void Tile::Update() {
    if (isUpdatePos && !follow.empty()) UpdateHoldCursor();
}

void Tile::UpdateHoldCursor() {
    engine::Transform* cursor = First(follow);
    engine::Transform* endPoint = First(endTran);
    if (!cursor) return;
    const engine::Vec3 role = BaseBall::BallPosition();
    // Compares the cursor as the previous call left it. With the end at 30 and the cursor at 29.8,
    // a role at 30.4 still pulls it to 30.4; the next call sets it back to 30, plays End and stops
    // the updates.
    const bool ended = endPoint && cursor->position().z >= endPoint->position().z;
    const float z = ended ? endPoint->position().z : role.z;
    KeepAlongHold(*cursor, z);
    if (ended) {
        // Stops later updates only; the rest of this call still brings the second node and the
        // models to the end point.
        isUpdatePos = false;
        looks::PlayState(holdAnimator.Get(), "End");
    }
    if (follow.size() > 1 && follow[1]) follow[1]->transform().SetLocalPosition(cursor->localPosition());
    const float y = cursor->position().y;
    for (const auto& model : goMoveModel) {
        if (model) model->transform().SetPosition({role.x, y, z});
    }
}

void Tile::Death() {
    isDeath = true;
    looks::PlayState(holdAnimator.Get(), "Normal");
}

void Tile::Revive() {
    looks::PlayState(holdAnimator.Get(), "Loop");
    if (engine::Transform* cursor = First(follow)) {
        // Read once before the loop, because the cursor is itself one of the moved nodes. It goes
        // back to the tile's z because a cursor left at the end point would make the next update
        // count the hold as finished.
        const engine::Vec3 at{cursor->position().x, cursor->position().y, transform().position().z};
        for (const auto& node : follow) {
            if (node) node->transform().SetPosition(at);
        }
    }
    isUpdatePos = true;
}

void Tile::HoldPointThemeChange() {
    for (const auto& point : holdPointItems) {
        // A point whose GetCollider() gives nothing keeps its present look.
        if (point && point->GetCollider()) point->SetThemeChange(false);
    }
}

void Tile::SetEndJump(float distence) {
    Jump* pad = holdEndJump.Get();
    if (!pad) return;
    pad->JumpDistance = distence;
    if (engine::Transform* endPoint = First(endTran)) pad->transform().SetPosition(endPoint->position());
}

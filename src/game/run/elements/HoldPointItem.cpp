/*
 * Repeats the hold's landing judgement when the role touches the point. Init stores the owning
 * tile before it initializes the point, and the contact later reads isPerfect from that tile. The
 * contact also switches the collider off and hides the point's objects, so it counts once until
 * ResetElement restores both.
 */
#include "game/run/elements/HoldPointItem.h"

#include "engine/core/GameObject.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/elements/Looks.h"
#include "game/run/elements/Tile.h"
#include "game/run/role/BaseBall.h"
#include "game/run/visuals/RoleTail.h"

void HoldPointItem::Init(Tile* owner) {
    hold = owner;
    Initialize();
}

void HoldPointItem::Initialize() {
    BaseElement::Initialize();
    looks::ShowOnly(goModel, CurrentTheme());
    looks::SetActiveAll(goPoints, true);
    SetCollider();
}

void HoldPointItem::ResetElement() {
    SwitchCollider(true);
    looks::ShowOnly(goModel, CurrentTheme());
    looks::SetActiveAll(goPoints, true);
}

void HoldPointItem::TriggerEnter(BaseBall* ball) {
    BaseElement::TriggerEnter(ball);
    SwitchCollider(false);
    // Every point repeats the judgement of the landing on its hold.
    GameControllerForRuntime* ctrl = Ctrl();
    // A point without an owner takes the Great branch.
    const Tile* owner = hold.Get();
    if (owner && owner->isPerfect) {
        looks::PlayEffect(ForTheme(goModelEffect));
        if (ctrl) ctrl->Perfect(true);
    } else {
        looks::PlayEffect(ForTheme(goModelGreatEffect));
        if (ctrl) ctrl->Great(true);
    }
    looks::SetActiveAll(goPoints, false);
    RoleTail* tail = ball ? ball->roleTail.Get() : nullptr;
    if (tail) tail->PlayAnimator();
}

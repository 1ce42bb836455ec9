/*
 * Hangs a figure on a track element and, once it is picked up, moves the figure's effects along
 * with the railway. Init supplies the figure and the effects' rest position, TriggerEnter hides
 * the body and sets isMove, and Update carries the effects until the ride distance is used up.
 * ResetElement can break off a ride at any point and restores the untaken state.
 */
#include "game/run/visuals/Partner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/railway/Railway.h"
#include "game/run/role/BaseBall.h"
#include "game/run/visuals/RoleTail.h"
#include "game/run/visuals/TailModel.h"

void Partner::Init(const engine::Template& go) {
    // The previous figure goes first, so repeated calls never stack figures. An empty template
    // then leaves the partner without one, and the other methods skip their model steps.
    if (goPartnerModel) engine::Destroy(goPartnerModel.Get());
    goPartnerModel = nullptr;
    tailModel = nullptr;
    if (!go) return;
    engine::Transform* parent = goModelParent ? &goModelParent->transform() : &transform();
    engine::GameObject& figure = go.Instantiate(parent);
    // Position, rotation and scale are reset so that the figure sits exactly on its parent,
    // whatever transform the template carried.
    figure.transform().SetLocalPosition(engine::Vec3(0.0f));
    figure.transform().SetLocalEulerAngles(engine::Vec3(0.0f));
    figure.transform().SetLocalScale(engine::Vec3(1.0f));
    goPartnerModel = figure;
    tailModel = figure.GetComponent<TailModel>();
    if (TailModel* model = tailModel.Get()) {
        // Kept for ReturnEffects, which puts the effects back here after each ride.
        startVector = model->GetStartVector();
        model->Hide();
    }
    ShowHide(true, false);
}

void Partner::Initialize() {
    BaseElement::Initialize();
    if (goEditor) goEditor->SetActive(false);
    isMove = false;
}

void Partner::TriggerEnter(BaseBall* ball) {
    BaseElement::TriggerEnter(ball);
    SwitchCollider(false);
    if (ball) {
        if (RoleTail* tail = ball->roleTail.Get()) tail->ShowTail();
        ball->ShowRoleTail();
    }
    isMove = true;
    ShowHide(false, false);
    ThemeChange();
    PlayAnimator("Tile");
    PortalAnimator();
    if (GameControllerForRuntime* ctrl = gameControllerForRuntime.Get()) ctrl->Perfect(true);
    if (TailModel* model = tailModel.Get()) model->Effect(CurrentTheme());
}

void Partner::ResetElement() {
    BaseElement::ResetElement();
    SwitchCollider(true);
    ShowHide(true, false);
    isMove = false;
    ReturnEffects();
    if (TailModel* model = tailModel.Get()) model->Hide();
}

void Partner::ShowHide(bool isShow, bool /*isTriggerEnter*/) {
    TailModel* model = tailModel.Get();
    if (model && model->goModel) model->goModel->SetActive(isShow);
}

void Partner::Update() {
    if (!isMove) return;
    GameControllerForRuntime* ctrl = gameControllerForRuntime.Get();
    Railway* railway = ctrl ? ctrl->railway.Get() : nullptr;
    TailModel* model = tailModel.Get();
    if (!railway || !model) return;
    const float railwayZ = railway->transform().position().z;
    for (const auto& effect : model->GetPartnerPerfectEffect()) {
        if (!effect) continue;
        const engine::Vec3 p = effect->transform().position();
        // Only z follows the railway; x and y stay as they are, so the effects keep their place
        // across the track.
        effect->transform().SetPosition({p.x, p.y, railwayZ});
    }
    // With the partner at z 100 the ride goes on up to railway z 130 and ends in the first frame
    // beyond it.
    if (railwayZ > transform().position().z + kRideDistance) {
        isMove = false;
        ReturnEffects();
    }
}

void Partner::ReturnEffects() {
    TailModel* model = tailModel.Get();
    if (!model) return;
    for (const auto& effect : model->GetPartnerPerfectEffect()) {
        if (effect) effect->transform().SetLocalPosition(startVector);
    }
}

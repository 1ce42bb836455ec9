/*
 * Builds and drives the chain of figures behind the role. CreateTail hangs one hidden copy of the
 * vehicle under each anchor, ShowTail reveals them one at a time through `count`, and TailAnimator
 * walks the list as a routine that pulses them in turn. Init and ResetElement both stop running
 * pulses and set `count` back to -1, so the next reveal starts at the first figure. Calls that
 * touch figures do nothing until CreateTail has filled the list.
 */
#include "game/run/visuals/RoleTail.h"

#include "engine/anim/DampedFollow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/run/visuals/TailModel.h"

namespace {

TailModel* ModelOf(const engine::Ref<engine::GameObject>& figure) {
    return figure ? figure->GetComponent<TailModel>() : nullptr;
}

}  // namespace

void RoleTail::Init() {
    count = -1;
    SetSpacing(initSpacing);
    for (const auto& damped : allDampeds) {
        if (!damped) continue;
        damped->weight = weight;
        damped->dampPosition = dampPosition;
        damped->dampRotation = dampRotation;
    }
    roleTailAnimator.clear();
    StopAllRoutines();
}

// Figures of an earlier vehicle are destroyed before the new ones are made, so a repeated call
// replaces the chain. With an empty template the old chain is still removed and the list stays
// empty.
void RoleTail::CreateTail(const engine::Template& go) {
    for (const auto& figure : allGoTali) {
        if (figure) engine::Destroy(figure.Get());
    }
    allGoTali.clear();
    if (!go) return;
    for (const auto& anchor : allRoot) {
        if (!anchor) continue;
        engine::GameObject& copy = go.Instantiate(&anchor->transform());
        copy.SetActive(false);
        // A model starts with one random face and its effects off. The local transform is then
        // overwritten, so the figure sits exactly on its anchor whatever offset its template
        // carries.
        if (TailModel* model = copy.GetComponent<TailModel>()) model->SetExpression();
        copy.transform().SetLocalPosition(engine::Vec3(0.0f));
        copy.transform().SetLocalEulerAngles(engine::Vec3(0.0f));
        copy.transform().SetLocalScale(engine::Vec3(1.0f));
        allGoTali.emplace_back(copy);
    }
    // Written as i + 1 < size because size() - 1 would wrap around to a huge unsigned value on an
    // empty list. The last figure gets no successor here.
    for (size_t i = 0; i + 1 < allGoTali.size(); ++i) {
        if (TailModel* model = ModelOf(allGoTali[i])) model->nextTailModel = ModelOf(allGoTali[i + 1]);
    }
}

void RoleTail::SetSpacing(float spacing) {
    // The constraints keep the offsets they were bound with; switching them off and on again
    // re-takes the offsets at the new spacing.
    for (const auto& damped : allDampeds) {
        if (damped) damped->SetEnabled(false);
    }
    for (size_t i = 0; i < allRoot.size(); ++i) {
        if (allRoot[i]) {
            // The first anchor is already one step away from the origin: with spacing 0.5, anchors
            // 0, 1 and 2 land at z 0.5, 1.0 and 1.5.
            allRoot[i]->transform().SetLocalPosition(engine::Vec3(0, 0, static_cast<float>(i + 1) * spacing));
        }
    }
    for (const auto& damped : allDampeds) {
        if (damped) damped->SetEnabled(true);
    }
}

void RoleTail::PlayAnimator() { StartPulse(); }

engine::Routine RoleTail::TailAnimator() {
    // The size is read again after each wait, so the loop copes with a list that CreateTail
    // rebuilt in between. Hidden figures take their turn as well: at 0.08 seconds a step, figure 3
    // pulses about 0.24 seconds after figure 0.
    for (size_t i = 0; i < allGoTali.size(); ++i) {
        if (TailModel* model = ModelOf(allGoTali[i])) model->TailAnimator(animatorTime);
        co_await engine::Seconds(nextAnimatorTime);
    }
}

void RoleTail::ShowTail() {
    StartPulse();
    ++count;
    // `count` goes on rising once the chain is full: with three figures the fourth call sets it to
    // 3 and reveals nothing, yet the pulse still runs. Both lists are checked because figures may
    // be absent while anchors exist.
    if (count < static_cast<int>(allRoot.size()) && count < static_cast<int>(allGoTali.size())) {
        if (engine::GameObject* figure = allGoTali[count].Get()) {
            figure->SetActive(true);
            if (TailModel* model = figure->GetComponent<TailModel>()) model->Show();
        }
    }
}

void RoleTail::Show() { gameObject().SetActive(true); }

void RoleTail::Hide() {
    gameObject().SetActive(false);
    for (size_t i = 0; i < allRoot.size(); ++i) {
        if (!allRoot[i]) continue;
        allRoot[i]->transform().SetLocalEulerAngles(engine::Vec3(0.0f));
        // Rest is measured with initSpacing, not with the spacing last passed to SetSpacing.
        allRoot[i]->transform().SetLocalPosition(engine::Vec3(0, 0, initSpacing * static_cast<float>(i + 1)));
    }
}

void RoleTail::ResetElement() {
    // Routines stop first; a sequence still waiting would otherwise go on to pulse figures that
    // have just been put at rest.
    StopAllRoutines();
    count = -1;
    for (const auto& figure : allGoTali) {
        if (!figure) continue;
        figure->SetActive(false);
        if (TailModel* model = figure->GetComponent<TailModel>()) model->ResetElement();
    }
}

void RoleTail::SetTailRotate(float rotateX, float rotateY) {
    for (const auto& figure : allGoTali) {
        if (figure) figure->transform().SetLocalEulerAngles(engine::Vec3(rotateX, rotateY, 0));
    }
}

void RoleTail::StartPulse() { StartRoutine(TailAnimator()); }

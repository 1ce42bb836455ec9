/*
 * Starts one animator state from its first frame per call, and does nothing while the object it
 * checks is inactive in the hierarchy.
 */
#include "game/ui/screens/NewStarItem.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace {

void Play(const engine::Ref<engine::Animator>& animator, const char* state) {
    if (animator) animator->Play(state, 0, 0.0f);
}

}  // namespace

void NewStarItem::Show() {
    // Show checks the animator's object, whereas Hide and Resident check this one.
    if (goStarAnimator && goStarAnimator->gameObject().activeInHierarchy()) Play(goStarAnimator, "StarBG");
}

void NewStarItem::Hide() {
    if (gameObject().activeInHierarchy()) Play(goStarAnimator, "Normal");
}

void NewStarItem::Resident() {
    if (gameObject().activeInHierarchy()) Play(goStarAnimator, "StarBG_Loop");
}

void NewStarItem::Disable() { engine::Destroy(&gameObject()); }

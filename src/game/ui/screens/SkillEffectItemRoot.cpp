/*
 * Switches a pooled flight on, forwards its endpoints and its own ease to the item that moves, and
 * later gives the whole object back to the SkillEffectAnimator singleton for reuse.
 */
#include "game/ui/screens/SkillEffectItemRoot.h"

#include "engine/core/GameObject.h"
#include "game/ui/screens/SkillEffectAnimator.h"
#include "game/ui/screens/SkillEffectItem.h"

void SkillEffectItemRoot::Show(engine::Vec3 start, engine::Vec3 end, int index, int goldTYpe, int pickableType) {
    gameObject().SetActive(true);
    if (!item) return;
    item->gameObject().SetActive(false);
    item->Move(*this, start, end, easeType, index, goldTYpe, pickableType);
}

void SkillEffectItemRoot::RecoveryPool() {
    if (SkillEffectAnimator::Instance) SkillEffectAnimator::Instance->RecoveryPool(gameObject());
}

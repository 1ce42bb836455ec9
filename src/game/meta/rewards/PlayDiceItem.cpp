/*
 * Draws a board cell from its record and later gives it the collected look. Show hides the
 * pictures and turns on the one for the record's kind; GoldAnimator plays the collect animation
 * and ends in GetInit, which switches to the look that stays. Show leaves goNormal and goGet
 * alone, so it does not bring a collected cell back.
 */
#include "game/meta/rewards/PlayDiceItem.h"

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameCacheData.h"
#include "game/ui/framework/PanelSteps.h"

namespace {

using PanelSteps::SetActive;

}  // namespace

void PlayDiceItem::HidePictures() {
    if (goldHead) goldHead->gameObject().SetActive(false);
    if (roleHead) roleHead->gameObject().SetActive(false);
    SetActive(goFree, false);
}

void PlayDiceItem::Show(const PlayDiceDatas& monopolyDatas) {
    // Kept as a copy, so the cell does not depend on the caller's record.
    playDiceDatas = monopolyDatas;
    HidePictures();
    switch (monopolyDatas.landRweardType) {
        case LandRweardType::Free: SetActive(goFree, true); break;
        case LandRweardType::Role: {
            if (!roleHead) break;
            roleHead->gameObject().SetActive(true);
            GameCacheData* store = GameCacheData::Instance.Get();
            if (!store || !spriteOf) break;
            for (const RoleAssets& role : store->Roles) {
                if (role.Name != monopolyDatas.RoleName) continue;
                roleHead->sprite = spriteOf(role.Head);
                break;
            }
            break;
        }
        case LandRweardType::Diamond:
            if (goldHead) {
                goldHead->gameObject().SetActive(true);
                if (spriteOf) goldHead->sprite = spriteOf(monopolyDatas.goldHead);
            }
            // A record of 50 coins reads "X50".
            if (goldText) goldText->SetText(fmt::format("X{0}", monopolyDatas.goldNumber));
            break;
        default: break;
    }
}

void PlayDiceItem::GoldAnimator() {
    if (getAnimator) getAnimator->Play(kCollectState, 0, 0.0f);
    GetInit();
}

// Plays nothing itself, so it can also set the collected look without the animation.
void PlayDiceItem::GetInit() {
    SetActive(goNormal, false);
    SetActive(goGet, true);
    HidePictures();
}

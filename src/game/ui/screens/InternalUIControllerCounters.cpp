// The HUD's counters: score, progress and stars, the in-run coins, the pick-up flights, the combo
// badge, and the miss report.

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/data/StarLadder.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/screens/InternalUIController.h"
#include "game/ui/screens/ProgressScoreUIPanel.h"
#include "game/ui/screens/SkillEffectAnimator.h"
#include "game/ui/screens/StarCrownShowAnimator.h"

void InternalUIController::SetScoresUI(float scoreValue, bool isStart) {
    if (!progressScoreUIPanel) return;
    if (isStart) {
        progressScoreUIPanel->ScoreInit(0);
    } else {
        progressScoreUIPanel->ScoreUpDate(scoreValue);
    }
}

void InternalUIController::SetStarUI(float progress) {
    if (progressScoreUIPanel) progressScoreUIPanel->ProgressUpDate(progress);
}

// The count starts from the number on display, so a new value arriving midway carries on smoothly:
// with 7 showing and 20 requested it runs from 7 to 20. Text that is not a number leaves start at
// 0. The old tween is killed so that two never write to the label in turn.
void InternalUIController::SetCoinsNumber(int value) {
    if (!goCoinsText) return;
    const std::string& text = goCoinsText->text();
    int start = 0;
    std::from_chars(text.data(), text.data() + text.size(), start);
    coinsCount_.Kill();
    // Unscaled, so that it finishes while an interstitial holds the game's time.
    coinsCount_ = engine::Tween::Float(*this, static_cast<float>(start), static_cast<float>(value), 0.5f,
                                       [this](float v) {
                                           // The label is checked again on each step because it
                                           // may be gone by the time the tween runs.
                                           if (goCoinsText)
                                               goCoinsText->SetText(std::to_string(static_cast<int>(std::floor(v))));
                                       })
                      .SetUnscaledTime()
                      .OnComplete([this, value] {
                          // Writes the integer itself, since the float steps are rounded down and
                          // cannot represent every large int exactly.
                          if (goCoinsText) goCoinsText->SetText(std::to_string(value));
                      });
}

// With 2 completed laps and a value worth 1 star the result is 7. Without a run controller laps
// count as 0.
int InternalUIController::ProgressStarShow(float value) {
    const int laps = gameControllerForRuntime ? gameControllerForRuntime->currentGameData.IfiniteCount : 0;
    return StarLadder::Stars(value, laps);
}

// Stars are worked out from the current progress, not taken from starCrownCount. The percentage is
// cut off, so 0.419 is sent as 41. Without a cache nothing is sent; without a song the path is
// empty.
void InternalUIController::Level_MIss(int types, bool isDoubles) {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return;
    const datatable_level* song = store->GetPlayMusicInfoItem();
    const float progress = RunProgress();
    AnalyticsUtility::Track_Level_MIss(song ? song->musicPath : std::string(), ProgressStarShow(progress), energy,
                                       isEnergy, duration, static_cast<int>(progress * 100), types, isDoubles,
                                       missTimes, store->playLevelType);
}

void InternalUIController::CreateSkillEffect(engine::Vec3 pos, int index, int goldTYpe, int pickable) {
    InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
    if (SkillEffectAnimator* launcher = root ? root->GetSkillEffectAnimator() : nullptr) {
        launcher->Create(pos, themeType, index, goldTYpe, pickable);
    }
}

// The bounce needs a visible coin counter, but the pick-up is passed to the run either way.
void InternalUIController::GoldAnimator(int type) {
    if (goCoins && goCoins->activeInHierarchy() && coinsAnimator) coinsAnimator->Play("Coins", 0, 0.0f);
    if (gameControllerForRuntime) gameControllerForRuntime->ProgressEffect(type);
}

// Reaches only the items resting in the pool; one handed out by GetSkillGameObject is not in the
// list at that time.
void InternalUIController::InitSkillData() {
    for (auto& item : goSkillPool) {
        if (item) engine::Destroy(item.Get());
    }
    goSkillPool.clear();
}

// Hands out an item that goes back to the pool by itself after one second, so a caller must not
// keep using it beyond that. Returns null when the pool has none and the template or parent is
// missing.
engine::GameObject* InternalUIController::GetSkillGameObject() {
    engine::GameObject* item = nullptr;
    // Takes the oldest entry first and drops those whose object has been destroyed, until a live
    // one turns up.
    while (!item && !goSkillPool.empty()) {
        item = goSkillPool.front().Get();
        goSkillPool.erase(goSkillPool.begin());
    }
    if (!item) {
        if (!goSkillItem || !skillItemParent) return nullptr;
        item = &goSkillItem.Instantiate();
        item->transform().SetParent(&skillItemParent->transform(), false);
        engine::ui::RectTransform::Of(*item).Stretch();
        item->transform().SetLocalScale(engine::Vec3(1.0f));
    }
    item->SetActive(true);
    StartRoutine(RecoveryPool(item));
    return item;
}

// The item is held as a Ref, so one destroyed during the wait is noticed and not pooled.
engine::Routine InternalUIController::RecoveryPool(engine::Ref<engine::GameObject> item) {
    co_await engine::Seconds(1.0f);
    if (!item) co_return;
    item->SetActive(false);
    goSkillPool.push_back(item);
}

void InternalUIController::SetCombo(bool isPrefact, int number) {
    if (!comboAnimator) return;
    if (!isPrefact) {
        comboAnimator->Play("Great", 0, 0.0f);
        return;
    }
    // A count of 5 plays "Perfect", 6 to 10 play "Perfect2", and 11 or more "Perfect3". The
    // "Great" branch returns earlier and leaves the old number in the texts.
    comboAnimator->Play(number < 6 ? "Perfect" : number <= 10 ? "Perfect2" : "Perfect3", 0, 0.0f);
    for (auto& text : comboText) {
        if (text) text->SetText(fmt::format("X{}", number));
    }
}

// Entries that are null or lack the animator component are passed over.
void InternalUIController::HideScoresUI() {
    for (auto& go : starCrownList) {
        if (StarCrownShowAnimator* star = go ? go->GetComponent<StarCrownShowAnimator>() : nullptr) {
            star->DataReduction();
        }
    }
}

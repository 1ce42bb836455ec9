// The settlement's result: the stars and their records, the score count-up with its best mark, the
// icons lit one by one, the victory report, the tutorial's progress and the first day.

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/core/DayStamp.h"
#include "game/data/GameCacheData.h"
#include "game/data/StarLadder.h"
#include "game/startup/GameManager.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/InternalUIController.h"
#include "game/ui/screens/SettlementUIPanel.h"
#include "game/ui/screens/StarCrownShowAnimator.h"

namespace {

// Endless laps beyond this many add no stars.
constexpr int kCountedLaps = 2;
constexpr int kIconsPerGroup = 3;

using PanelSteps::SetActive;

}  // namespace

// The order matters: the stars are worked out first, SetScore then puts all the icons out, and
// only after that does the animator begin to light them. The animator gets the base stars and adds
// the endless laps itself.
void SettlementUIPanel::SetSettlementData() {
    SetMusicName();
    getStarCrownCount = StarCrownSettlementMethods(gameData.Progress);
    SetScore(score);
    NewNewStarCrownTrophyAnimator(getStarCrownCount);
}

void SettlementUIPanel::SetMusicName() {
    const datatable_level* row = GameCacheData::Instance ? GameCacheData::Instance->GetPlayMusicInfoItem() : nullptr;
    if (musicNameText && row) musicNameText->SetText(row->musicName);
}

// Returns the base stars only; the total with endless laps goes to sumStarCrownCount, which the
// records use.
int SettlementUIPanel::StarCrownSettlementMethods(float progress) {
    const int base = StarLadder::Stars(progress);
    sumStarCrownCount = base;
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return base;
    const std::string id = SongId();
    if (gameData.IsIfiniteMode) {
        // Each counted lap is worth 3. Base 2 after one lap gives 2 + 3 = 5; base 3 after four
        // laps gives 3 + 6 = 9, since only two laps count.
        sumStarCrownCount = base + 3 * std::min(gameData.IfiniteCount, kCountedLaps);
        store->SetEndlessPatternStar(id, sumStarCrownCount);
    } else {
        store->SetNormalPatternStar(id, base);
    }
    // Must come before SetMusicStarCrownCount: it reports a win of 3 or more only while the song's
    // stored count is still 0.
    if (sumStarCrownCount >= 3 && store->GetMusicStarCrownCount(id) == 0) AnalyticsUtility::AppsFlyerTrack_levelwin();
    store->SetMusicStarCrownCount(id, sumStarCrownCount);
    // The running sum grows by the base stars alone, without those for laps.
    store->PlayGameStarSum.Set(store->PlayGameStarSum.Get() + base);
    const bool isNew = Tonvale::Qorr::GameManager::Instance && Tonvale::Qorr::GameManager::Instance->isDayNew;
    AnalyticsUtility::Star_Get(store->PlayGameStarSum.Get(), sumStarCrownCount, gameData.IsSuccess ? "Victory" : "Fail",
                               isNew, id);
    AnalyticsUtility::UpdateStars();
    // Whatever the stars: the star bar animates from this less 3 up to it.
    store->StarObtainNumber.Set(store->StarObtainNumber.Get() + 3);
    return base;
}

// Stores the score at once but shows it gradually: the text counts from 0 to the value in uiSpeed
// seconds, however large the score is.
void SettlementUIPanel::SetScore(int value) {
    SetActive(goBest, false);
    GameCacheData* store = GameCacheData::Instance.Get();
    bool isMax = false;
    if (store) {
        const std::string id = SongId();
        isMax = store->SetMaxScore(id, value);
        if (gameData.IsIfiniteMode) store->SetEndlessPatternScore(id, value);
    }
    for (auto& icon : goStarList) {
        if (icon) icon->SettlementEnd();
    }
    // A count left from an earlier showing would write to the same text as the new one.
    tweener.Kill();
    if (scoreText) scoreText->SetText("0");
    // Unscaled, so that the count finishes under an interstitial.
    tweener = engine::Tween::Float(*this, 0.0f, static_cast<float>(value), uiSpeed,
                                   [this](float v) {
                                       if (scoreText)
                                           scoreText->SetText(std::to_string(static_cast<int>(std::floor(v))));
                                   })
                  .SetUnscaledTime()
                  .OnComplete([this, isMax] {
                      // The answer from SetMaxScore is carried along by value, so the best mark
                      // appears only when the count has finished.
                      if (isMax) SetActive(goBest, true);
                  });
}

// Picks one group of three icons and how many of them to light. A total of 5 gives ceil(5 / 3.0) -
// 1 = 1, so the crowns, with 5 - 3 = 2 lit; a total of 3 gives tier 0 with all three stars lit.
void SettlementUIPanel::NewNewStarCrownTrophyAnimator(int value) {
    if (gameData.IsIfiniteMode) value += 3 * std::min(gameData.IfiniteCount, kCountedLaps);
    starCrownTrophyList.clear();
    // Dividing by 3.0 keeps the fraction for ceil; in whole numbers 5 / 3 would be 1 and the tier
    // would come out as 0.
    const int tier = static_cast<int>(std::ceil(value / 3.0)) - 1;
    int group = 0;
    if (tier >= 0 && tier <= 2) {
        group = tier;
        value -= 3 * tier;
        for (int i = 0; i < kIconsPerGroup; ++i) {
            const size_t at = static_cast<size_t>(tier * kIconsPerGroup + i);
            if (at < goStarList.size()) starCrownTrophyList.push_back(goStarList[at]);
        }
    }
    // One group is visible at a time. A total of 0 gives tier -1, which leaves group 0 showing
    // with nothing lit.
    for (auto& icons : allGoStar) SetActive(icons, false);
    if (static_cast<size_t>(group) < allGoStar.size()) SetActive(allGoStar[static_cast<size_t>(group)], true);
    if (value >= 1 && value <= 3 && tier >= 0 && tier <= 2) StartRoutine(StarCrownTrophyAnimatorTimer(value));
}

engine::Routine SettlementUIPanel::StarCrownTrophyAnimatorTimer(int count) {
    for (int i = 0; i < count; ++i) {
        // The wait comes before each icon, the first included: at the default 0.5 they light after
        // about 0.5, 1 and 1.5 seconds.
        co_await engine::Seconds(showTime);
        if (static_cast<size_t>(i) < starCrownTrophyList.size() && starCrownTrophyList[static_cast<size_t>(i)]) {
            starCrownTrophyList[static_cast<size_t>(i)]->SettlementStart();
        }
    }
}

// Worked out from gameData on each call, so it is meaningful once Show has copied the run's data.
int SettlementUIPanel::GetStar() const { return StarLadder::Stars(gameData.Progress, gameData.IfiniteCount); }

// Reports the finished level. The HUD's figures fall back to 0 or false when there is no HUD, and
// isFirst still tells how the song stood before this run.
void SettlementUIPanel::Level_Victory() {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return;
    InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
    InternalUIController* hud = root ? root->GetInternalUIController() : nullptr;
    AnalyticsUtility::Track_Level_Victory(store->PlayerPlayMusicID(), GetStar(), score, gameData.ReviveTime,
                                          hud ? hud->energy : 0, hud && hud->isEnergy, hud ? hud->duration : 0, 0, 0,
                                          isFirst);
}

// Moves the tutorial on by one stage per settlement.
void SettlementUIPanel::IsShowGuide() {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return;
    if (store->ExternalGuide.Get() == 0) {
        store->ExternalGuide.Set(4);
        store->ExternalResurrectionGuide.Set(1);
        store->SetGuideNextMusic();
        store->GuideInternalStart.Set(1);
    } else if (store->GuideInternalStart.Get() == 1) {
        // An else branch, so the 1 set above is not raised to 2 in the same call; that waits for a
        // later settlement.
        store->GuideInternalStart.Set(2);
    }
}

// Not a pure query: the first call ever stores today's stamp and answers true.
bool SettlementUIPanel::FirstDayUser() {
    const std::string stamp = FirstDayUserTime.Get();
    if (stamp == DayStamp::kNever) {
        FirstDayUserTime.Set(DayStamp::Today());
        return true;
    }
    const auto day = DayStamp::Parse(stamp);
    // 0 whole days since the stamp is still the first day and 1 is not. A negative count, as after
    // the clock is set back, also passes; a stamp that cannot be parsed gives false.
    return day && DayStamp::WholeDaysBetween(*day, engine::Clock::Now()) <= 0;
}

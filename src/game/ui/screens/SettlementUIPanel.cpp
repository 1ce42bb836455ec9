#include "game/ui/screens/SettlementUIPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameCacheData.h"
#include "game/data/StarLadder.h"
#include "game/meta/rewards/AutoUIPanelController.h"
#include "game/startup/LoadingUIPanel.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/InternalUIController.h"
#include "game/ui/screens/ProgressScoreUIPanel.h"

void SettlementUIPanel::Awake() { gameObject().SetActive(false); }

void SettlementUIPanel::Start() {
    PanelSteps::OnClick(*this, noThanksButton.Get(), [this] { NoThanksButtonClick(); });
    PanelSteps::OnClick(*this, noThanksButtonX.Get(), [this] { NoThanksButtonClick(); });
}

void SettlementUIPanel::Show(BaseGameController::GameData data) {
    gameData = data;
    score = data.Score;
    isRewards = false;
    isCilck = true;
    if (InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get()) {
        if (InternalUIController* hud = root->GetInternalUIController()) {
            hud->Hide();
            hud->isStop = true;
            if (hud->progressScoreUIPanel) hud->progressScoreUIPanel->InitHide();
        }
    }
    AutoUIPanelController::Instance().SetLevelNumber(AutoUIPanelController::Instance().LevelNumber() + 1);
    if (GameCacheData* store = GameCacheData::Instance.Get()) {
        store->PlayLevelNumber.Set(store->PlayLevelNumber.Get() + 1);
        if (store->InternalGuide.Get() == 0) store->InternalGuide.Set(1);
        const std::string id = store->PlayerPlayMusicID();
        if (const datatable_level* row = store->GetPlayMusicInfoItem(); row && musicNameText) {
            musicNameText->SetText(row->musicName);
        }
        StarCrownSettlementMethods(data.Progress);
        store->SetMaxScore(id, score);
        if (store->ExternalGuide.Get() == 0) {
            store->ExternalGuide.Set(4);
            store->ExternalResurrectionGuide.Set(1);
            store->SetGuideNextMusic();
            store->GuideInternalStart.Set(1);
        } else if (store->GuideInternalStart.Get() == 1) {
            store->GuideInternalStart.Set(2);
        }
        store->NextMusicInfo();
    }
    if (scoreText) scoreText->SetText(std::to_string(score));
    PanelSteps::ShowInFront(gameObject());
}

void SettlementUIPanel::ShowReward() {}

void SettlementUIPanel::SkinUIPanelShow() { NextButtonCilck(); }

void SettlementUIPanel::NextButtonCilck() {
    Hide();
    if (GameCacheData* store = GameCacheData::Instance.Get()) {
        store->SetNextMusicInfo("");
    }
    if (Tonvale::Qorr::LoadingUIPanel::Instance) Tonvale::Qorr::LoadingUIPanel::Instance->Show(false);
    if (BaseGameController::theCtrl) BaseGameController::theCtrl->GoNextLevel();
}

void SettlementUIPanel::PulleyItemTopMusic() {}

void SettlementUIPanel::Hide() {
    tweener.Kill();
    for (auto& go : allGoldAnimator) {
        if (go) engine::Destroy(go.Get());
    }
    allGoldAnimator.clear();
    gameObject().SetActive(false);
}

int SettlementUIPanel::GetStar() const { return StarLadder::Stars(gameData.Progress, gameData.IfiniteCount); }

bool SettlementUIPanel::FirstDayUser() { return false; }

void SettlementUIPanel::DateInit() {
    if (GameCacheData::Instance) GameCacheData::Instance->UnlockAllMusic();
}

void SettlementUIPanel::StarCrownSettlementMethods(float progress) {
    getStarCrownCount = StarLadder::Stars(progress);
    sumStarCrownCount = getStarCrownCount;
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return;
    const std::string id = store->PlayerPlayMusicID();
    if (gameData.IsIfiniteMode) {
        sumStarCrownCount += 3 * std::min(gameData.IfiniteCount, 2);
        store->SetEndlessPatternStar(id, sumStarCrownCount);
    } else {
        store->SetNormalPatternStar(id, getStarCrownCount);
    }
    store->SetMusicStarCrownCount(id, sumStarCrownCount);
    store->StarObtainNumber.Set(store->StarObtainNumber.Get() + 3);
}

void SettlementUIPanel::NoThanksButtonClick() {
    if (isRewards) return;
    isRewards = true;
    SkinUIPanelShow();
}

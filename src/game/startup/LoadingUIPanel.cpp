/*
 * Shows the loading panel and times how long it was up. Show resets the bar and notes the start
 * time, Progress moves the bar forward, and Hide reports the seconds since Show. ShowInit and
 * HideInit wrap that pair for the boot and swap the boot face with the progress face. StartWaiting
 * and Waiting form a separate timer that leaves the panel itself alone.
 */
#include "game/startup/LoadingUIPanel.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/ui/framework/PanelSteps.h"

namespace Tonvale::Qorr {

namespace {

using PanelSteps::SetActive;

void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// In per cent: far below a step anyone reads, far above a float's error at 100.
constexpr float kPercentSlack = 1e-3f;

// Whole seconds, rounded up.
int CeilSeconds(float seconds) { return static_cast<int>(std::ceil(std::max(0.0f, seconds))); }

}  // namespace

void LoadingUIPanel::Awake() {
    if (!Instance) Instance = this;
    Hide(false, true);
}

void LoadingUIPanel::ShowInit() {
    loadingNumber = 0;
    isFirstLoading = true;
    // Set before Show, which asks for a banner only while this is false.
    IsInitLoading = true;
    if (GameCacheData::Instance) GameCacheData::Instance->ChallengeLevelPattern.Set(0);
    Show(true);
    SetActive(progressNode, false);
    SetActive(initNode, true);
}

void LoadingUIPanel::HideInit() {
    SetActive(initNode, false);
    SetActive(progressNode, true);
    Hide(true, true);
}

void LoadingUIPanel::Show(bool isFirst) {
    isLodingOver = false;
    gameObject().SetActive(true);
    // ShowInit leaves the count at 1, the next Show(false) raises it to 2 with the plain face, and
    // the one after that brings the tips.
    if (loadingNumber < 2 || isFirst) {
        ++loadingNumber;
        SetActive(goNormal, true);
        SetActive(goTips, false);
    } else {
        SetActive(goTips, true);
        SetActive(goNormal, false);
    }
    // Cleared first, or Progress would refuse to go back to 0.
    cache = 0;
    Progress(0);
    SetActive(failNode, false);
    startTime = engine::Time::time();
    if (GameCacheData::Instance && !IsInitLoading) {
        GameCacheData::Instance->ShowBanner("Other", GameCacheData::Instance->PlayerPlayMusicID());
    }
    InitLoadingLanguage();
}

// Takes a share from 0 to 1: 0.605 reads as 61%. At 0 the slack gives -0.1 hundredths of a per
// cent at most, which rounds up to 0.
void LoadingUIPanel::Progress(float p) {
    if (!(p >= cache)) return;  // never backwards, and never NaN
    cache = p;
    if (fillImage) fillImage->fillAmount = p;
    // Rounded up, but not past a whole number that float steps overshoot (0.6f is 60.000002 per cent).
    SetText(progressText, fmt::format("{}%", static_cast<int>(std::ceil(p * 100.0f - kPercentSlack))));
}

void LoadingUIPanel::Hide(bool isInitGame, bool hidebannder) {
    gameObject().SetActive(false);
    SetActive(failNode, false);
    failClickEvent = nullptr;
    endTime = engine::Time::time();
    // A started second counts in full: 2.1 seconds is sent as 3.
    AnalyticsUtility::Track_Loading(CeilSeconds(endTime - startTime), isInitGame ? "Login" : "LevelIn");
    if (hidebannder && GameCacheData::Instance && !IsInitLoading) GameCacheData::Instance->HideBanner();
    isLodingOver = true;
}

void LoadingUIPanel::ShowFailed(std::function<void()> onFailed) {
    SetActive(failNode, true);
    failClickEvent = std::move(onFailed);
}

void LoadingUIPanel::FailClick() {
    // Hidden before the retry, so that a retry that fails at once can show the view again.
    SetActive(failNode, false);
    // A copy: the retry may show the failed view again, which replaces the stored callback.
    if (auto retry = failClickEvent) retry();
}

void LoadingUIPanel::StartWaiting() { startWaitingTime = engine::Time::time(); }

void LoadingUIPanel::Waiting(bool isHide) {
    endWaitingTime = engine::Time::time();
    // The report never goes above 5: 2.3 seconds is sent as 3 and 7.2 as 5, while isHide sends 5
    // whatever the wait was.
    const int value = isHide ? 5 : CeilSeconds(endWaitingTime - startWaitingTime);
    AnalyticsUtility::Track_Loading(std::min(value, 5), "Waiting");
}

void LoadingUIPanel::InitLoadingLanguage() {
    struct Texts {
        const char* caption;
        const char* tip;
    };
    static constexpr Texts kByLanguage[] = {
        {"Loading......", "Use earphones for better experience"},
        {"Загрузка......", "Наденьте наушники для наилучшего восприятия"},
        {"Đang tải......", "Đeo tai nghe để có trải nghiệm tốt nhất"},
        {"Sedang Mengunduh......", "Pakai Headset untuk merasakan pengalaman terbaik"},
        {"Carregando......", "Use fones de ouvido para uma melhor experiência."},
    };
    const int language = GameCacheData::Instance ? GameCacheData::Instance->LanguageTypeData.Get() : 0;
    // -1 takes the first row, as does a missing store. An index outside the rows gives empty
    // texts, and the bound 5 has to follow the table when a language is added.
    const int index = language == -1 ? 0 : language;
    const Texts texts = index >= 0 && index < 5 ? kByLanguage[index] : Texts{"", ""};
    SetText(loadingText, texts.caption);
    SetText(downLoadText, texts.caption);
    SetText(tileText, texts.tip);
}

}  // namespace Tonvale::Qorr

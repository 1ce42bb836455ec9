/*
 * Runs a needle game in which each frame moves the needle and rewrites the shown amount, and a
 * press freezes both. The amount is read back from the text into gold, and then either a short
 * wait or a rewarded video opens the claim box. Coins are paid only by the claim box's button, so
 * closing earlier pays nothing. A panel opened automatically hands on to the next one on both ways
 * out, claim and close.
 */
#include "game/meta/rewards/LuckyBonusUIPanel.h"

#include <fmt/format.h>

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdvertisingVideoController.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/meta/rewards/AutoUIPanelController.h"
#include "game/meta/rewards/RewardSteps.h"
#include "game/ui/framework/PanelSteps.h"

namespace {

constexpr const char* kCoinsFrom = "FailReward";
// Seconds before the claim box of a zone without video.
constexpr float kClaimDelay = 1.0f;

using PanelSteps::SetActive;

// The whole number at the start of a shown amount; 0 when there is none.
int ParseAmount(const std::string& text) {
    // Stays 0 when the text is empty or does not start with a number. Parsing stops at the first
    // character that is no digit, so "1500" and "1500.0" both give 1500.
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

LuckyBonusUIPanel::Zone LuckyBonusUIPanel::ZoneAt(float angle) {
    // Tested from the top down, so each test needs only its lower bound: 24 gives three times,
    // 23.9 and -24 give five, and -24.1 gives three again.
    if (angle >= 63) return {1, false};
    if (angle >= 24) return {3, true};
    if (angle >= -24) return {5, true};
    if (angle >= -63) return {3, true};
    return {1, false};
}

float LuckyBonusUIPanel::ClampAngle(float angle, float min, float max) {
    // Folds back one turn at most before limiting: with limits of -90 and 90, 400 becomes 40,
    // while 95 is cut to 90.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return angle < min ? min : angle > max ? max : angle;
}

void LuckyBonusUIPanel::Start() {
    PanelSteps::OnClick(*this, goGet.Get(), [this] { GetClick(); });
    PanelSteps::OnClick(*this, goGet_2.Get(), [this] { GetClick_2(); });
    PanelSteps::OnClick(*this, closeButton.Get(), [this] { CloseButtonClick(); });
}

void LuckyBonusUIPanel::Show(bool auto_) {
    ++showing_;
    AnalyticsUtility::Track_Ads_Show(kAdsType);
    isAuto = auto_;
    GameCacheData* store = GameCacheData::Instance.Get();
    if (store) store->levelFailCount = 0;
    SetActive(GoBg_2, false);
    PanelSteps::ShowInFront(gameObject());
    isMove = true;
    isClick = false;
    if (store) store->LuckyBonusUIPanelNumber.Set(store->LuckyBonusUIPanelNumber.Get() + 1);
    SetActive(goTap, false);
    // The needle rests where the last showing left it, so the amount and isAd are set for that
    // angle before the first frame moves it.
    SetDataNumber();
}

void LuckyBonusUIPanel::Hide() {
    // Ends this showing, so that a video answer arriving after the close finds it over.
    ++showing_;
    isMove = false;
    gameObject().SetActive(false);
}

void LuckyBonusUIPanel::Update() {
    if (isMove) AutoRotateZRange();
}

void LuckyBonusUIPanel::AutoRotateZRange() {
    const float a = axisZ + speed * engine::Time::deltaTime() * static_cast<float>(dir);
    // The direction is set from the side reached, not flipped, so a frame that stays on the limit
    // cannot turn it back outwards. At 300 degrees a second a 0.016 s frame moves 4.8: from 88 the
    // sum is 92.8, the needle stops at 90 and the next frame goes to 85.2.
    if (a >= 90 || a <= -90) dir = a <= -90 ? 1 : -1;
    axisZ = ClampAngle(a, -90, 90);
    if (goPointer) {
        const engine::Vec3 angles = goPointer->transform().localEulerAngles();
        goPointer->transform().SetLocalEulerAngles({angles.x, angles.y, axisZ});
    }
    SetDataNumber();
}

void LuckyBonusUIPanel::SetDataNumber() {
    const Zone zone = ZoneAt(axisZ);
    // Set together with the text, so the amount and the need for a video come from the same angle.
    isAd = zone.video;
    if (textNumber) textNumber->SetText(fmt::format("{0}", static_cast<float>(zone.multiple * goldNumber)));
}

void LuckyBonusUIPanel::GetClick() {
    if (isClick) return;
    // Stays set until the next Show, so a failed video does not allow a second press.
    isClick = true;
    RewardSteps::ClickSound();
    isMove = false;
    const std::string shown = textNumber ? textNumber->text() : std::string();
    gold = ParseAmount(shown);
    if (textNumber_2) textNumber_2->SetText(shown);
    if (!isAd) {
        StartRoutine(ClaimLater());
        return;
    }
    AdvertisingVideoController* ads = AdvertisingVideoController::Instance.Get();
    if (!ads) {
        FilailTap();
        return;
    }
    ads->PlayAdvertisingDataTrack(kAdsType, 1, 0);
    // The panel stays up while the video runs, so that the reward has its claim box to show; a
    // video that is missing or fails to start replays the tip.
    const auto tip = RewardSteps::WhileShowing(*this, &LuckyBonusUIPanel::FilailTap);
    ads->PlayAdvertising(RewardADScene::LuckyBonusUIPanel,
                         RewardSteps::WhileShowing(*this, &LuckyBonusUIPanel::PlayVideoRewards), tip, nullptr, nullptr,
                         tip);
}

engine::Routine LuckyBonusUIPanel::ClaimLater() {
    co_await engine::Seconds(kClaimDelay);
    ShowClaim();
}

void LuckyBonusUIPanel::ShowClaim() { SetActive(GoBg_2, true); }

void LuckyBonusUIPanel::PlayVideoRewards() {
    if (gameObject().activeInHierarchy()) ShowClaim();
}

void LuckyBonusUIPanel::FilailTap() {
    SetActive(goTap, false);
    SetActive(goTap, true);
}

void LuckyBonusUIPanel::GetClick_2() {
    RewardSteps::ClickSound();
    // Taken before Hide, while the coin picture is still on screen.
    const engine::Vec2 from = RewardSteps::CanvasPoint(goldRect.Get());
    Hide();
    const int balance = RewardSteps::PayCoins(gold);
    AnalyticsUtility::Track_Coins_Get(balance, gold, kCoinsFrom, RewardSteps::CurrentSongId(), false);
    // The coins are already in the balance, so the flight is only for show and needs no callback.
    RewardSteps::FlyCoins(from, nullptr);
    if (isAuto) AutoUIPanelController::Instance().NextAutoUIPanel();
}

void LuckyBonusUIPanel::CloseButtonClick() {
    isMove = false;
    Hide();
    if (isAuto) AutoUIPanelController::Instance().NextAutoUIPanel();
}

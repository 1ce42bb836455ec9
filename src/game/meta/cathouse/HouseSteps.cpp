/*
 * Carries out the shared steps that need the store, the UI root, the ads controller or tweens.
 * Each call looks these up afresh and has an answer for a missing one: step 0, no overlay, not
 * paid, or a failed video.
 */
#include "game/meta/cathouse/HouseSteps.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/ads/AdvertisingVideoController.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/screens/GoldUIPanel.h"
#include "game/ui/screens/TokensUIPanel.h"

namespace HouseSteps {

namespace {
// The cat house's scene in the coin-use reports.
constexpr int kCoinScene = 5;
// Seconds of each leg of a pop.
constexpr float kLeg = 0.15f;
}  // namespace

int GuideStep() { return GameCacheData::Instance ? GameCacheData::Instance->BuildingGuide.Get() : 0; }

GuideMask* Overlay() {
    InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
    return root ? root->GetFetgoGuideHolder() : nullptr;
}

// The callback keeps a reference to `back`, so both tweens must live as long as the owner, as its
// fields do, and not as locals of the caller.
void Pulse(engine::Component& owner, engine::Tween& out, engine::Tween& back, float peak) {
    // Both legs are stopped before the reset, or an old one would go on scaling the body. A peak
    // of 1.2 is reached after 0.15 s and 1 again after 0.3 s.
    out.Kill();
    back.Kill();
    engine::Transform& body = owner.transform();
    body.SetLocalScale(engine::Vec3(1.0f));
    // The tweens end with their owner, so `owner` outlives every step below.
    out = engine::Tween::Scale(owner, body, peak, kLeg).OnComplete([&owner, &body, &back] {
        back = engine::Tween::Scale(owner, body, 1.0f, kLeg).OnComplete([&body] {
            body.SetLocalScale(engine::Vec3(1.0f));
        });
    });
}

bool PayCoins(int price, const char* reason, const engine::Ref<engine::GameObject>& tip) {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return false;
    InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
    // Having exactly the price is enough: 100 coins pay for 100. Nothing is changed before this
    // test.
    if (store->PlayerGold() < price) {
        ReplayTip(tip);
        if (GoldUIPanel* coins = root ? root->GetGoldUIPanel() : nullptr) coins->Init(true);
        return false;
    }
    const int balance = store->PlayerGoldUpdate(IncreaseOrDecrease::Decrease, price);
    if (TokensUIPanel* bar = root ? root->GetTokensUIPanel() : nullptr) bar->UpDateCurrencyData();
    AnalyticsUtility::Track_Coins_Use(balance, kCoinScene, price, reason, store->PlayerPlayMusicID());
    return true;
}

void AskVideo(const char* placement, int needed, int watched, std::function<void()> rewards,
              std::function<void()> failed) {
    AdvertisingVideoController* ads = AdvertisingVideoController::Instance.Get();
    if (!ads) {
        // Called before AskVideo returns, so callers must be ready for the answer within their own
        // call.
        if (failed) failed();
        return;
    }
    ads->PlayAdvertisingDataTrack(placement, needed, watched);
    ads->PlayAdvertising(RewardADScene::CatBuild, std::move(rewards), std::move(failed));
}

}  // namespace HouseSteps

/*
 * Keeps the coin label in step with the stored balance and sends coins flying towards the icon.
 * CurrencyData writes the balance at once, while UpDateCurrencyData counts to it from the number
 * on show; both stop goldAnimator first, so an older count cannot write over the newer value.
 * GoldAnimator spawns the coins and gives each one this panel and the caller's action, and the
 * settlement and challenge entry points forward to it.
 */
#include "game/ui/screens/TokensUIPanel.h"

#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DayStamp.h"
#include "game/data/GameCacheData.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/AudioUIPanel.h"
#include "game/ui/screens/GoldMoveAnimator.h"
#include "game/ui/screens/GoldUIPanel.h"

namespace {

int Balance() { return GameCacheData::Instance ? GameCacheData::Instance->PlayerGold() : 0; }

using PanelSteps::SetActive;

}  // namespace

void TokensUIPanel::Start() {
    PanelSteps::OnClick(*this, coinsButton.Get(), [this] { CoinsButtonClick(); });
}

void TokensUIPanel::Init() {
    ShowHide(true);
    RedPointShowHide(OffersLeftToday());
    HideBuildStar();
}

bool TokensUIPanel::OffersLeftToday() {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return false;
    // A stamp from an earlier day outweighs the count: with GoldAdNumber at 3, today's stamp gives
    // false and yesterday's gives true.
    return store->GoldAdNumber.Get() < kDailyVideos || DayStamp::IsNewDay(store->GoldAdUpDataTime.Get());
}

void TokensUIPanel::ShowHide(bool isShow) {
    if (isShow) CurrencyData();
    gameObject().SetActive(isShow);
    HideBuildStar();
}

void TokensUIPanel::RedPointShowHide(bool isShow) { SetActive(goRad, isShow); }

// Unlike ShowHide, this does not refresh the label, so the number on show can lag behind the
// balance.
void TokensUIPanel::NewShowHide(bool isShow) {
    gameObject().SetActive(isShow);
    HideBuildStar();
}

void TokensUIPanel::ShowBuildStar() {
    SetActive(goStar, true);
    if (goStarText && GameCacheData::Instance)
        goStarText->SetText(std::to_string(GameCacheData::Instance->GetStarNumber()));
}

void TokensUIPanel::HideBuildStar() { SetActive(goStar, false); }

void TokensUIPanel::CurrencyData() {
    goldAnimator.Kill();
    if (coinsText) coinsText->SetText(std::to_string(Balance()));
}

void TokensUIPanel::UpDateCurrencyData() { UpDateCurrencyData(Balance()); }

void TokensUIPanel::UpDateCurrencyData(int number) {
    goldAnimator.Kill();
    if (!coinsText) return;
    // The start is read from the label itself, so a count cut short goes on from where it was:
    // stopped at 120 with 150 to reach, it runs from 120 to 150.
    int shown = 0;
    const std::string& text = coinsText->text();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), shown);
    // from_chars stops at the first character that does not fit, so "12k" would count from 12
    // without the check on `end`. Such text, an empty label or an overflowing number skips the
    // count and shows the new value at once.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        coinsText->SetText(std::to_string(number));
        return;
    }
    // The tween keeps its own reference and tests it at each step, since the label may go away
    // while the count runs.
    const engine::Ref<engine::ui::Text> label = coinsText;
    goldAnimator = engine::Tween::Int(*this, shown, number, 0.3f, [label](int v) {
                       if (label) label->SetText(std::to_string(v));
                   }).SetUnscaledTime();
}

void TokensUIPanel::CoinsButtonClick() {
    if (!InternalUIRootUIPanel::Instance) return;
    if (AudioUIPanel* audio = InternalUIRootUIPanel::Instance->GetAudioUIPanel()) audio->ButonClickAudio();
    if (GoldUIPanel* offer = InternalUIRootUIPanel::Instance->GetGoldUIPanel()) offer->Init(false);
}

void TokensUIPanel::GoldAnimator(engine::Vec2 startVec, std::function<void()> action) {
    if (!goMoveGold || !tokenParent || countVlaue < 1) {
        // Without its coins the bar still counts up and hands over.
        UpDateCurrencyData();
        if (action) action();
        return;
    }
    const engine::Vec3 end = goldIcon ? goldIcon->transform().position() : transform().position();
    for (int i = 0; i < countVlaue; ++i) {
        engine::GameObject& coin = goMoveGold.Instantiate(&tokenParent->transform());
        coin.transform().SetLocalScale(engine::Vec3(1.0f));
        // Each coin gets its own scatter of up to 150 units per axis: from (0, 0), a = -40 and b =
        // 90 give the point (-40, 90).
        const int a = engine::Random::Range(-150, 150);
        const int b = engine::Random::Range(-150, 150);
        engine::ui::RectTransform::Of(coin).SetAnchoredPosition(startVec);
        coin.SetActive(true);
        auto* flight = coin.GetComponent<GoldMoveAnimator>();
        if (!flight) flight = &coin.AddComponent<GoldMoveAnimator>();
        // The action is passed without a move, which would leave the later coins with an empty
        // one.
        flight->TokensGoldAnimator(startVec + engine::Vec2(static_cast<float>(a), static_cast<float>(b)), end, i, *this,
                                   countVlaue, action);
    }
}

void TokensUIPanel::SettlementGoldAnimator(engine::Vec2 startVec, std::function<void()> action) {
    GoldAnimator(startVec, std::move(action));
}

void TokensUIPanel::ChallengeLevelGoldAnimator(engine::Vec2 startVec, std::function<void()> action) {
    GoldAnimator(startVec, std::move(action));
}

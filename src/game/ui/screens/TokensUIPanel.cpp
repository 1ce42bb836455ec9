#include "game/ui/screens/TokensUIPanel.h"

#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameCacheData.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/AudioUIPanel.h"
#include "game/ui/screens/GoldUIPanel.h"

namespace {

int Balance() { return GameCacheData::Instance ? GameCacheData::Instance->PlayerGold() : 0; }

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

void TokensUIPanel::Start() {
    PanelSteps::OnClick(*this, coinsButton.Get(), [this] { CoinsButtonClick(); });
}

void TokensUIPanel::Init() {
    ShowHide(true);
    RedPointShowHide(GameCacheData::Instance && GameCacheData::Instance->GoldAdNumber.Get() < 3);
    HideBuildStar();
}

void TokensUIPanel::ShowHide(bool isShow) {
    if (isShow) CurrencyData();
    gameObject().SetActive(isShow);
    HideBuildStar();
}

void TokensUIPanel::RedPointShowHide(bool isShow) { SetActive(goRad, isShow); }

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
    int shown = 0;
    const std::string& text = coinsText->text();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), shown);
    if (error != std::errc() || end != text.data() + text.size()) {
        coinsText->SetText(std::to_string(number));
        return;
    }
    goldAnimator = engine::Tween::Float(*this, static_cast<float>(shown), static_cast<float>(number), 0.3f,
                                        [this](float v) {
                                            if (coinsText)
                                                coinsText->SetText(std::to_string(static_cast<int>(std::floor(v))));
                                        })
                       .SetUnscaledTime()
                       .OnComplete([this, number] {
                           if (coinsText) coinsText->SetText(std::to_string(number));
                       });
}

void TokensUIPanel::CoinsButtonClick() {
    if (!InternalUIRootUIPanel::Instance) return;
    if (AudioUIPanel* audio = InternalUIRootUIPanel::Instance->GetAudioUIPanel()) audio->ButonClickAudio();
    if (GoldUIPanel* offer = InternalUIRootUIPanel::Instance->GetGoldUIPanel()) offer->Init(false);
}

void TokensUIPanel::GoldAnimator(engine::Vec2 /*startVec*/, std::function<void()> action) {
    UpDateCurrencyData();
    if (action) action();
}

void TokensUIPanel::SettlementGoldAnimator(engine::Vec2 startVec, std::function<void()> action) {
    GoldAnimator(startVec, std::move(action));
}

void TokensUIPanel::ChallengeLevelGoldAnimator(engine::Vec2 startVec, std::function<void()> action) {
    GoldAnimator(startVec, std::move(action));
}

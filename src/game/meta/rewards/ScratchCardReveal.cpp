/*
 * Takes one card at a time through three stages: Deal resets it, Update polls the rubbing each
 * frame and calls Reveal, and the end of the fade calls Revealed, which pays. revealing_ and
 * revealed_ record how far the card has come, and only Deal clears them. Start wires the buttons
 * but deals no card itself.
 */
#include "game/meta/rewards/ScratchCardReveal.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/scratch/ScratchProgress.h"
#include "game/meta/rewards/RewardSteps.h"
#include "game/meta/rewards/ScratchCardManager.h"
#include "game/ui/framework/PanelSteps.h"

namespace {

using PanelSteps::SetActive;

}  // namespace

void ScratchCardReveal::Start() {
    PanelSteps::OnClick(*this, nextButton.Get(), [this] {
        RewardSteps::ClickSound();
        Deal();
    });
    PanelSteps::OnClick(*this, closeButton.Get(), [this] { Close(); });
}

void ScratchCardReveal::Deal() {
    ScratchCardManager* card = manager.Get();
    if (!card) return;
    // Stopped before the flags are cleared: a fade still running from the last card would reach
    // Revealed and pay the new card unscratched.
    fade_.Kill();
    revealing_ = false;
    revealed_ = false;
    // Three rewards come out as 0, 1, 2, 0 and so on; the empty test also keeps the remainder from
    // dividing by zero.
    current_ = rewards.empty() ? GuagualeReward{} : rewards[next_++ % rewards.size()];
    if (cover) cover->alpha = 1;
    SetActive(nextButton, false);
    SetActive(card->headJ, false);
    SetActive(card->headMusicJ, false);
    card->ResetScratchCard();
    card->InitData(current_);
    card->Show(card->MainCamera.Get());
}

void ScratchCardReveal::Update() {
    ScratchCardManager* card = manager.Get();
    if (!revealing_ && card && card->Progress && card->Progress->isCompleted) Reveal();
}

void ScratchCardReveal::Reveal() {
    ScratchCardManager* card = manager.Get();
    if (!card || revealing_) return;
    // Stays set until the next Deal, so Update does not start a second fade while isCompleted is
    // still true.
    revealing_ = true;
    card->DisableScratchCard();
    card->SetGoldAnimator(current_.landRweardType);
    // Without a cover the fade still runs, from 1, because its end is what pays the prize.
    const float from = cover ? cover->alpha : 1.0f;
    fade_ = engine::Tween::Float(*this, from, 0.0f, kFadeTime, [this](float a) {
                if (cover) cover->alpha = a;
            }).OnComplete([this] { Revealed(); });
}

void ScratchCardReveal::Revealed() {
    ScratchCardManager* card = manager.Get();
    if (!card || revealed_) return;
    revealed_ = true;
    card->EndAnimator();
    if (current_.landRweardType == LandRweardType::Diamond) RewardSteps::PayCoins(current_.diamondNumber);
    card->GoldAnimator(current_.diamondNumber);
    SetActive(nextButton, true);
}

void ScratchCardReveal::Close() {
    RewardSteps::ClickSound();
    // A card rubbed clear but still fading pays as it goes.
    if (revealing_ && !revealed_) fade_.Complete();
    if (manager) manager->Hide();
}

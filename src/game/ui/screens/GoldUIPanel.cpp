#include "game/ui/screens/GoldUIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/bd_const.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/AudioUIPanel.h"

void GoldUIPanel::Start() {
    if (goldText) goldText->SetText(std::to_string(bd_const::GoldUINumber));
    PanelSteps::OnClick(*this, getButton.Get(), [this] { GetButtonClick(); });
    PanelSteps::OnClick(*this, closeButton.Get(), [this] { CloseButton(); });
}

void GoldUIPanel::Init(bool /*isAuto*/) { Show(); }
void GoldUIPanel::Show() { PanelSteps::ShowInFront(gameObject()); }
void GoldUIPanel::Hide() { gameObject().SetActive(false); }
void GoldUIPanel::GetButtonClick() {}

void GoldUIPanel::CloseButton() {
    if (InternalUIRootUIPanel::Instance) {
        if (AudioUIPanel* audio = InternalUIRootUIPanel::Instance->GetAudioUIPanel()) audio->ButonClickAudio();
    }
    Hide();
}

void GoldUIPanel::PlayVideoRewards() {}

void GoldUIPanel::FilailTips() {
    if (!goTips) return;
    goTips->SetActive(false);
    goTips->SetActive(true);
}

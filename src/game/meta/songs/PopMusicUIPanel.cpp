#include "game/meta/songs/PopMusicUIPanel.h"

#include "game/meta/rewards/RewardSteps.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/SettlementUIPanel.h"

void PopMusicUIPanel::Start() {
    PanelSteps::OnClick(*this, getButton.Get(), [this] { GetButtonClick(); });
    PanelSteps::OnClick(*this, closeButton.Get(), [this] { GetButtonClick(); });
}

void PopMusicUIPanel::SetData(engine::Vec3 startVec, SettlementUIPanel& panel) {
    vec = startVec;
    settlementUIPanel = &panel;
}

void PopMusicUIPanel::Show(const datatable_level& item, int showType) {
    type = showType;
    musicInfoItem = item;
    PanelSteps::ShowInFront(gameObject());
    if (musicText) musicText->SetText(item.musicName);
}

void PopMusicUIPanel::GetButtonClick() {
    // Only a showing hands on: a second tap on the hidden panel does nothing.
    if (!gameObject().activeSelf()) return;
    Hide();
    if (type == 2) {
        InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
        if (SettlementUIPanel* settlement = root ? root->GetSettlementUIPanel() : nullptr) {
            settlement->SkinUIPanelShow();
        }
    } else if (type == 1) {
        RewardSteps::FlyCoins(engine::Vec2(vec), RewardSteps::HandBack(settlementUIPanel));
    }
    musicInfoItem.reset();
}

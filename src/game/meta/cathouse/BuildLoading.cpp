/*
 * Covers a change of screen with a timed bar: Show stops the music, picks a tip and starts the
 * tween, and Finish runs when the tween completes. The isInit flag travels with the tween's
 * callback, so Finish opens the house on the way in and restarts the music on the way out.
 */
#include "game/meta/cathouse/BuildLoading.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/Utilitys.h"
#include "game/meta/cathouse/CatHouseBuildingUIPanel.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/AudioUIPanel.h"

int BuildLoading::PickTip(int last) {
    // To avoid a repeat, one number fewer is drawn and results from `last` upward move up by one:
    // with last = 1 the draws 0, 1, 2 become tips 0, 2, 3, equally likely. A `last` out of range,
    // such as the initial -1, draws from all four.
    const bool skip = last >= 0 && last < kTipCount;
    int tip = engine::Random::Range(0, skip ? kTipCount - 1 : kTipCount);
    if (skip && tip >= last) ++tip;
    return tip;
}

void BuildLoading::Show(bool isInit) {
    if (isInit) AnalyticsUtility::Track_Funish_In();
    InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
    if (AudioUIPanel* audio = root ? root->GetAudioUIPanel() : nullptr) audio->StopBGAudio();

    PanelSteps::ShowInFront(gameObject());
    index = PickTip(index);
    if (buildLoadText) buildLoadText->SetText(Utilitys::GetInfoById(kFirstTip + index));

    // A fill left from an earlier Show must not go on moving the bar or finish this one early.
    fill_.Kill();
    if (fillImage) fillImage->fillAmount = 0;
    const engine::Ref<engine::ui::Image> image = fillImage;
    fill_ = engine::Tween::Float(*this, 0, 1, time, [image](float value) {
                if (image) image->fillAmount = value;
            }).OnComplete([this, isInit] { Finish(isInit); });
}

void BuildLoading::Finish(bool isInit) {
    if (fillImage) fillImage->fillAmount = 1;
    gameObject().SetActive(false);
    InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
    if (isInit) {
        if (CatHouseBuildingUIPanel* house = root ? root->GetCatHouseBuildingUIPanel() : nullptr) house->Show();
        return;
    }
    // Back on the home screen its music plays again, as it does after every other screen.
    if (AudioUIPanel* audio = root ? root->GetAudioUIPanel() : nullptr) audio->PlayBGAudio();
}

/*
 * Builds the game's panels on demand. Most getters go through GetPanel, which copies a template
 * from internalUIPrefab, puts it under its layer and keeps it in a field, so later calls return
 * the same object. Those fields are empty until a getter fills them, and a getter returns null
 * when its template or component is missing. Init has to run before GetPosition, which needs the
 * canvas found there. The numbers in the getters are positions in the template list, so the list's
 * order must not change.
 */
#include "game/ui/framework/InternalUIRootUIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/meta/cathouse/BuildLoading.h"
#include "game/meta/cathouse/CatHouseBuildingUIPanel.h"
#include "game/meta/challenge/ChallengeLevelUIPanel.h"
#include "game/meta/guide/GuideMask.h"
#include "game/meta/rewards/DailyRewardUIPanel.h"
#include "game/meta/rewards/GoLuckyDraw.h"
#include "game/meta/rewards/LoginRewardUIPanel.h"
#include "game/meta/rewards/LuckyBonusUIPanel.h"
#include "game/meta/rewards/PushUIPanel.h"
#include "game/meta/rewards/RateUsUIPanel.h"
#include "game/meta/rewards/StarRewardUIPanel.h"
#include "game/meta/shop/NewRoleOnTrialUIPanel.h"
#include "game/meta/shop/NewRoleShopUIPanel.h"
#include "game/meta/shop/NewRoleUIPanel.h"
#include "game/meta/shop/NewSkinUIPanel.h"
#include "game/meta/songs/NewMusicListUIPanel.h"
#include "game/meta/songs/PopMusicUIPanel.h"
#include "game/meta/songs/SearchMusicUIPanel.h"
#include "game/meta/songs/SoundWaveUI.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/ui/screens/AudioUIPanel.h"
#include "game/ui/screens/DeathUIPanel.h"
#include "game/ui/screens/GoldUIPanel.h"
#include "game/ui/screens/InternalStartPlayUIPanel.h"
#include "game/ui/screens/InternalUIController.h"
#include "game/ui/screens/LoadUI.h"
#include "game/ui/screens/SetUIPanel.h"
#include "game/ui/screens/SettlementUIPanel.h"
#include "game/ui/screens/SkillEffectAnimator.h"
#include "game/ui/screens/StopUIPanel.h"
#include "game/ui/screens/TokensUIPanel.h"

namespace ui = engine::ui;
using Layer = InternalUIRootUIPanel::UIPanelType;

// An index outside the list and an empty slot are both logged and give null, which the getters
// pass on to their callers.
engine::GameObject* InternalUIRootUIPanel::Copy(int index) {
    if (index < 0 || index >= static_cast<int>(internalUIPrefab.size()) || !internalUIPrefab[index]) {
        engine::log::Error("UI root: no panel template at index {}", index);
        return nullptr;
    }
    return &internalUIPrefab[index].Instantiate();
}

// Returns the cached panel or makes it. SwitchOff::Before turns the copy off before it is put
// under its layer, After only once it is laid out, and No leaves it in the state the template has.
// A copy without a T is logged and gives null.
template <class T>
T* InternalUIRootUIPanel::GetPanel(engine::Ref<T>& cache, int index, UIPanelType layer, SwitchOff off) {
    if (cache) return cache.Get();
    engine::GameObject* copy = Copy(index);
    if (!copy) return nullptr;
    if (off == SwitchOff::Before) copy->SetActive(false);
    ResetRectTransform(*copy, layer);
    if (off == SwitchOff::After) copy->SetActive(false);
    cache = copy->GetComponent<T>();
    if (!cache) engine::log::Error("UI root: template {} carries no panel of its kind", index);
    return cache.Get();
}

// Moves the object under its layer and stretches it over the whole of it. Layer::Null, or a layer
// whose parent is not set, leaves the object where it is and only lays it out.
void InternalUIRootUIPanel::ResetRectTransform(engine::GameObject& go, UIPanelType uIPanelType) {
    ui::RectTransform* parent = nullptr;
    switch (uIPanelType) {
        case Layer::Normal: parent = normalUIPanelParent.Get(); break;
        case Layer::Permanent: parent = permanentUIPanelParent.Get(); break;
        case Layer::Notification: parent = notificationUIPanelParent.Get(); break;
        case Layer::Null: break;
    }
    if (parent) go.transform().SetParent(&parent->transform(), true);
    auto& rect = ui::RectTransform::Of(go);
    // Zero inset and zero size come first, then anchors from corner to corner: with nothing added
    // to the anchored area, the rectangle equals its parent's at any screen size.
    rect.SetInsetAndSizeFromParentEdge(ui::RectTransform::Edge::Left, 0, 0);
    rect.SetInsetAndSizeFromParentEdge(ui::RectTransform::Edge::Top, 0, 0);
    rect.SetAnchors({0, 0}, {1, 1});
    // Done after SetParent, since moving under a new parent may change the local scale.
    go.transform().SetLocalScale(engine::Vec3(1.0f));
}

void InternalUIRootUIPanel::Init(GameControllerForRuntime* controller) {
    gameControllerForRuntime = controller;
    ResetRectTransform(gameObject(), Layer::Null);
    engine::Transform* parent = transform().parent();
    // Only the direct parent is searched for the canvas, and the camera only from that canvas
    // down. Without a canvas both stay empty and GetPosition answers {0, 0}.
    UICanvas = parent ? parent->gameObject().GetComponent<ui::Canvas>() : nullptr;
    UICamera = UICanvas ? UICanvas->gameObject().GetComponentInChildren<engine::Camera>(true) : nullptr;
    // The token panel is made up front; the other panels wait for their first use.
    if (TokensUIPanel* tokens = GetTokensUIPanel()) tokens->Init();
}

// True when none of the four panels is showing, the reverse of what the name suggests. The getters
// create a missing panel, so asking has a side effect, and the check stops at the first panel that
// shows. A null panel counts as not showing.
bool InternalUIRootUIPanel::GetAllInternalUIPanelIsShow() {
    const auto showing = [](const engine::Component* panel) {
        return panel && panel->gameObject().activeInHierarchy();
    };
    if (showing(GetDeathUIPanel())) return false;
    if (showing(GetStopUIPanel())) return false;
    if (showing(GetInternalStartUIPanel())) return false;
    if (showing(GetSettlementUIPanel())) return false;
    return true;
}

// Converts a point to the canvas's local coordinates. {0, 0} also stands for no canvas or a failed
// conversion, so a caller cannot tell those from the canvas's own origin.
engine::Vec2 InternalUIRootUIPanel::GetPosition(const engine::Vec3& vec) {
    ui::Canvas* canvas = UICanvas.Get();
    if (!canvas) return {0, 0};
    // The canvas draws over the screen, so its world space is screen pixels; a UI camera, when the
    // scene gives one, places the point first.
    const engine::Vec2 screen =
        UICamera ? engine::Vec2(UICamera->WorldToScreenPoint(vec)) : ui::RectTransformUtility::WorldToScreenPoint(vec);
    engine::Vec2 local{0, 0};
    if (!ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas->rectTransform(), screen, local)) {
        return {0, 0};
    }
    return local;
}

// ---- Getters, in the order of the template list ----

InternalUIController* InternalUIRootUIPanel::GetInternalUIController() {
    return GetPanel(internalUIController, 0, Layer::Normal, SwitchOff::No);
}
InternalStartPlayUIPanel* InternalUIRootUIPanel::GetInternalStartUIPanel() {
    return GetPanel(internalStartUIPanel, 1, Layer::Normal, SwitchOff::No);
}
LoadUI* InternalUIRootUIPanel::GetloadUI() { return GetPanel(loadUI, 2, Layer::Notification, SwitchOff::No); }
SkillEffectAnimator* InternalUIRootUIPanel::GetSkillEffectAnimator() {
    return GetPanel(skillEffectAnimator, 3, Layer::Normal, SwitchOff::No);
}
// Left as the template has it: if that is active, the panel shows as soon as a getter call, even
// one from GetAllInternalUIPanelIsShow, first creates it.
DeathUIPanel* InternalUIRootUIPanel::GetDeathUIPanel() {
    return GetPanel(deathUIPanel, 4, Layer::Normal, SwitchOff::No);
}
SettlementUIPanel* InternalUIRootUIPanel::GetSettlementUIPanel() {
    return GetPanel(settlementUIPanel, 5, Layer::Normal, SwitchOff::No);
}

// Does not use GetPanel, which would stretch the copy over a layer. A missing component gives null
// here without a log line.
SoundWaveUI* InternalUIRootUIPanel::GetSoundWaveUI() {
    if (soundWaveUI) return soundWaveUI.Get();
    engine::GameObject* copy = Copy(6);
    if (!copy) return nullptr;
    // Out of sight and outside every layer: the ring draws through its own camera.
    copy->transform().SetLocalScale(engine::Vec3(1.0f));
    copy->transform().SetPosition({1000, 0, 0});
    soundWaveUI = copy->GetComponent<SoundWaveUI>();
    return soundWaveUI.Get();
}

// Made switched off, so that when GetAllInternalUIPanelIsShow is what creates it, it does not
// count as showing.
StopUIPanel* InternalUIRootUIPanel::GetStopUIPanel() {
    return GetPanel(stopUIPanel, 7, Layer::Normal, SwitchOff::Before);
}
SetUIPanel* InternalUIRootUIPanel::GetSetUIPanel() {
    return GetPanel(setUIPanel, 8, Layer::Notification, SwitchOff::No);
}
NewMusicListUIPanel* InternalUIRootUIPanel::GetNewMusicListUIPanel() {
    return GetPanel(newMusicListUIPanel, 9, Layer::Normal, SwitchOff::Before);
}
NewSkinUIPanel* InternalUIRootUIPanel::GetNewSkinUIPanel() {
    return GetPanel(newSkinUIPanel, 10, Layer::Normal, SwitchOff::No);
}
DailyRewardUIPanel* InternalUIRootUIPanel::GetDailyRewardUIPanel() {
    return GetPanel(dailyRewardUIPanel, 11, Layer::Normal, SwitchOff::No);
}
LoginRewardUIPanel* InternalUIRootUIPanel::GetLoginRewardUIPanel() {
    return GetPanel(loginRewardUIPanel, 12, Layer::Normal, SwitchOff::No);
}
// Comes back switched off the first time, so the caller has to turn it on to show it.
PushUIPanel* InternalUIRootUIPanel::GetPushUIPanel() {
    return GetPanel(pushUIPanel, 13, Layer::Notification, SwitchOff::After);
}
ChallengeLevelUIPanel* InternalUIRootUIPanel::GetChallengeLevelUIPanel() {
    return GetPanel(challengeLevelUIPanel, 14, Layer::Normal, SwitchOff::After);
}
RateUsUIPanel* InternalUIRootUIPanel::GetRateUsUIPanel() {
    return GetPanel(rateUsUIPanel, 15, Layer::Notification, SwitchOff::After);
}
NewRoleUIPanel* InternalUIRootUIPanel::GetNewRoleUIPanel() {
    return GetPanel(newRoleUIPanel, 16, Layer::Normal, SwitchOff::After);
}
NewRoleOnTrialUIPanel* InternalUIRootUIPanel::GetNewRoleOnTrialUIPanel() {
    return GetPanel(newRoleOnTrialUIPanel, 17, Layer::Notification, SwitchOff::After);
}
TokensUIPanel* InternalUIRootUIPanel::GetTokensUIPanel() {
    return GetPanel(tokensUIPanel, 18, Layer::Permanent, SwitchOff::No);
}
GoldUIPanel* InternalUIRootUIPanel::GetGoldUIPanel() {
    return GetPanel(goldUIPanel, 19, Layer::Notification, SwitchOff::After);
}
// Positions 20 and 21 have no getter here, but the list must keep them: without them, index 22
// would give the template meant for 24.
CatHouseBuildingUIPanel* InternalUIRootUIPanel::GetCatHouseBuildingUIPanel() {
    return GetPanel(catHouseBuildingUIPanel, 22, Layer::Normal, SwitchOff::After);
}
BuildLoading* InternalUIRootUIPanel::GetBuildLoading() {
    return GetPanel(buildLoading, 23, Layer::Notification, SwitchOff::After);
}
AudioUIPanel* InternalUIRootUIPanel::GetAudioUIPanel() {
    return GetPanel(audioUIPanel, 24, Layer::Normal, SwitchOff::No);
}
NewRoleShopUIPanel* InternalUIRootUIPanel::GetNewRoleShopUIPanel() {
    return GetPanel(newRoleShopUIPanel, 25, Layer::Normal, SwitchOff::No);
}
GoLuckyDraw* InternalUIRootUIPanel::GetGoLuckyDraw() {
    return GetPanel(goLuckyDraw, 26, Layer::Normal, SwitchOff::Before);
}
LuckyBonusUIPanel* InternalUIRootUIPanel::GetLuckyBonusUIPanel() {
    return GetPanel(luckyBonusUIPanel, 27, Layer::Notification, SwitchOff::Before);
}
StarRewardUIPanel* InternalUIRootUIPanel::GetStarRewardUIPanel() {
    return GetPanel(starRewardUIPanel, 28, Layer::Notification, SwitchOff::Before);
}
PopMusicUIPanel* InternalUIRootUIPanel::GetPopMusicUIPanel() {
    return GetPanel(popMusicUIPanel, 29, Layer::Notification, SwitchOff::Before);
}
SearchMusicUIPanel* InternalUIRootUIPanel::GetSearhMusicUIPanel() {
    return GetPanel(searchMusicUIPanel, 30, Layer::Normal, SwitchOff::Before);
}

// Copies goGuideHolder instead of a list entry and returns its GuideMask. The copy is given no
// parent here and only its scale is set, so it is not placed in any of the three layers.
GuideMask* InternalUIRootUIPanel::GetFetgoGuideHolder() {
    if (guideMask) return guideMask.Get();
    if (!goGuideHolder) {
        engine::log::Error("UI root: no tutorial mask template");
        return nullptr;
    }
    engine::GameObject& copy = goGuideHolder.Instantiate();
    guideMask = copy.GetComponent<GuideMask>();
    copy.transform().SetLocalScale(engine::Vec3(1.0f));
    return guideMask.Get();
}

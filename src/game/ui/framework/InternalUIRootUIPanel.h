#pragma once
// The UI root of the main scene and the one registry of panels: each getter makes its panel from the
// template at that index the first time it is asked, hangs it under its layer's parent, stretched
// over it, and hands out the same panel afterwards. A panel that destroyed its own object is made
// again on the next request. The root never shows or hides a panel: that is each panel's business.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

class GameControllerForRuntime;
class InternalUIController;
class InternalStartPlayUIPanel;
class LoadUI;
class SkillEffectAnimator;
class DeathUIPanel;
class SettlementUIPanel;
class SoundWaveUI;
class StopUIPanel;
class SetUIPanel;
class NewMusicListUIPanel;
class NewSkinUIPanel;
class DailyRewardUIPanel;
class LoginRewardUIPanel;
class PushUIPanel;
class ChallengeLevelUIPanel;
class RateUsUIPanel;
class NewRoleUIPanel;
class NewRoleOnTrialUIPanel;
class TokensUIPanel;
class GoldUIPanel;
class CatHouseBuildingUIPanel;
class GuideMask;
class BuildLoading;
class AudioUIPanel;
class NewRoleShopUIPanel;
class GoLuckyDraw;
class LuckyBonusUIPanel;
class StarRewardUIPanel;
class PopMusicUIPanel;
class SearchMusicUIPanel;

class InternalUIRootUIPanel : public engine::Component {
public:
    // The layer a new panel is hung under.
    enum class UIPanelType { Null = 0, Normal = 1, Permanent = 2, Notification = 3 };
    // Entries of the template list; 20 and 21 hold no panel.
    static constexpr int kTemplateCount = 31;

    // The newest root: set when the component is created.
    static inline engine::Ref<InternalUIRootUIPanel> Instance;

    // The panels made so far, in template order; empty until their getter first runs.
    engine::Ref<InternalUIController> internalUIController;
    engine::Ref<InternalStartPlayUIPanel> internalStartUIPanel;
    engine::Ref<LoadUI> loadUI;
    engine::Ref<SkillEffectAnimator> skillEffectAnimator;
    engine::Ref<DeathUIPanel> deathUIPanel;
    engine::Ref<SettlementUIPanel> settlementUIPanel;
    engine::Ref<SoundWaveUI> soundWaveUI;
    engine::Ref<StopUIPanel> stopUIPanel;
    engine::Ref<SetUIPanel> setUIPanel;
    engine::Ref<NewMusicListUIPanel> newMusicListUIPanel;
    engine::Ref<NewSkinUIPanel> newSkinUIPanel;
    engine::Ref<DailyRewardUIPanel> dailyRewardUIPanel;
    engine::Ref<LoginRewardUIPanel> loginRewardUIPanel;
    engine::Ref<PushUIPanel> pushUIPanel;
    engine::Ref<ChallengeLevelUIPanel> challengeLevelUIPanel;
    engine::Ref<RateUsUIPanel> rateUsUIPanel;
    engine::Ref<NewRoleUIPanel> newRoleUIPanel;
    engine::Ref<NewRoleOnTrialUIPanel> newRoleOnTrialUIPanel;
    engine::Ref<TokensUIPanel> tokensUIPanel;
    engine::Ref<GoldUIPanel> goldUIPanel;
    engine::Ref<CatHouseBuildingUIPanel> catHouseBuildingUIPanel;
    engine::Ref<GuideMask> guideMask;
    engine::Ref<BuildLoading> buildLoading;
    engine::Ref<AudioUIPanel> audioUIPanel;
    engine::Ref<NewRoleShopUIPanel> newRoleShopUIPanel;
    engine::Ref<GoLuckyDraw> goLuckyDraw;
    engine::Ref<LuckyBonusUIPanel> luckyBonusUIPanel;
    engine::Ref<StarRewardUIPanel> starRewardUIPanel;
    engine::Ref<PopMusicUIPanel> popMusicUIPanel;
    engine::Ref<SearchMusicUIPanel> searchMusicUIPanel;

    // The tutorial mask's template; not one of the list.
    engine::Template goGuideHolder;
    // The panel templates by index, filled by the scene.
    std::vector<engine::Template> internalUIPrefab;
    engine::Ref<engine::Camera> UICamera;
    engine::Ref<engine::ui::Canvas> UICanvas;
    engine::Ref<GameControllerForRuntime> gameControllerForRuntime;
    engine::Ref<engine::ui::RectTransform> normalUIPanelParent;
    engine::Ref<engine::ui::RectTransform> permanentUIPanelParent;
    engine::Ref<engine::ui::RectTransform> notificationUIPanelParent;

    // Binds the run controller, stretches the root over its parent, finds canvas and camera, and
    // makes the coin bar, the first panel of every level.
    void Init(GameControllerForRuntime* gameControllerForRuntime);
    // Hangs `go` under the layer's parent and stretches it over that parent at scale 1.
    void ResetRectTransform(engine::GameObject& go, UIPanelType uIPanelType);
    // True while none of the death, pause, home and settlement panels is showing.
    bool GetAllInternalUIPanelIsShow();
    // The point of the canvas rectangle under a world position; (0, 0) when it cannot be had.
    engine::Vec2 GetPosition(const engine::Vec3& vec);

    InternalUIController* GetInternalUIController();
    InternalStartPlayUIPanel* GetInternalStartUIPanel();
    LoadUI* GetloadUI();
    SkillEffectAnimator* GetSkillEffectAnimator();
    DeathUIPanel* GetDeathUIPanel();
    SettlementUIPanel* GetSettlementUIPanel();
    SoundWaveUI* GetSoundWaveUI();
    StopUIPanel* GetStopUIPanel();
    SetUIPanel* GetSetUIPanel();
    NewMusicListUIPanel* GetNewMusicListUIPanel();
    NewSkinUIPanel* GetNewSkinUIPanel();
    DailyRewardUIPanel* GetDailyRewardUIPanel();
    LoginRewardUIPanel* GetLoginRewardUIPanel();
    PushUIPanel* GetPushUIPanel();
    ChallengeLevelUIPanel* GetChallengeLevelUIPanel();
    RateUsUIPanel* GetRateUsUIPanel();
    NewRoleUIPanel* GetNewRoleUIPanel();
    NewRoleOnTrialUIPanel* GetNewRoleOnTrialUIPanel();
    TokensUIPanel* GetTokensUIPanel();
    GoldUIPanel* GetGoldUIPanel();
    CatHouseBuildingUIPanel* GetCatHouseBuildingUIPanel();
    BuildLoading* GetBuildLoading();
    AudioUIPanel* GetAudioUIPanel();
    NewRoleShopUIPanel* GetNewRoleShopUIPanel();
    GoLuckyDraw* GetGoLuckyDraw();
    LuckyBonusUIPanel* GetLuckyBonusUIPanel();
    StarRewardUIPanel* GetStarRewardUIPanel();
    PopMusicUIPanel* GetPopMusicUIPanel();
    SearchMusicUIPanel* GetSearhMusicUIPanel();
    GuideMask* GetFetgoGuideHolder();

protected:
    void Awake() override { Instance = this; }

private:
    // When the fresh copy is switched off: before it is hung under its layer, after, or never.
    enum class SwitchOff { No, Before, After };
    template <class T>
    T* GetPanel(engine::Ref<T>& cache, int index, UIPanelType layer, SwitchOff off);
    // The copy of a template, or none when the scene left that entry empty.
    engine::GameObject* Copy(int index);
};

/*
 * Assembles the run's UI as one template and registers it, with the shop's theme models and the
 * latency screen, as built-in resources. RegisterScreens is the way in: it registers the template
 * from UIRoot, whose builder is Build. Build makes the canvas, hangs the UI root component under
 * it with its three layers, and hands that component the table from PanelTemplates. The table ties
 * a panel index to a builder function, so the screens' own code stays in their files.
 */
#include "content/screens/UIRoot.h"

#include "content/screens/CalibrationScreen.h"
#include "content/screens/CoinBar.h"
#include "content/screens/GetCoinsPanel.h"
#include "content/screens/HomeScreen.h"
#include "content/screens/Hud.h"
#include "content/screens/LoadSpinner.h"
#include "content/screens/RunEffects.h"
#include "content/screens/RunPanels.h"
#include "content/screens/ScreenPieces.h"
#include "content/screens/SettingsPanel.h"
#include "content/screens/SoundPanel.h"
#include "content/screens/cathouse/CatHouseLooks.h"
#include "content/screens/guide/GuideLook.h"
#include "content/screens/rewards/RewardLooks.h"
#include "content/screens/shop/ShopLooks.h"
#include "content/screens/songs/SongLooks.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"

namespace content::screens {

namespace ui = engine::ui;

namespace {

// Over the level, under the launch scene's loading screen.
constexpr int kCanvasOrder = 10;

engine::Template Panel(const char* name, engine::GameObject& (*build)(engine::Transform*)) {
    return engine::Template(name, build);
}

// The templates by panel index; 20 and 21 hold none.
std::vector<engine::Template> PanelTemplates() {
    // Sized up front, so an index with no assignment below keeps a default-made Template. The
    // assignments are not bounds-checked: kTemplateCount has to be at least 31 for index 30 to be
    // inside the list.
    std::vector<engine::Template> list(InternalUIRootUIPanel::kTemplateCount);
    // The position is the panel's index, so inserting or reordering entries means moving the
    // numbers that users of the list rely on.
    list[0] = Panel("InternalUIController", Hud);
    list[1] = Panel("InternalStartPlayUIPanel", HomeScreen);
    list[2] = Panel("LoadUI", LoadSpinner);
    list[3] = Panel("SkillEffectAnimator", SkillEffects);
    list[4] = Panel("DeathUIPanel", DeathPanel);
    list[5] = Panel("SettlementUIPanel", SettlementPanel);
    // SoundWaveRing is called here and its result stored, while the other entries pass their
    // builder uncalled through Panel.
    list[6] = SoundWaveRing();
    list[7] = Panel("StopUIPanel", PausePanel);
    list[8] = Panel("SetUIPanel", SettingsPanel);
    list[9] = Panel("NewMusicListUIPanel", SongListPanel);
    list[10] = Panel("NewSkinUIPanel", SkinPanel);
    list[11] = Panel("DailyRewardUIPanel", DailyRewardPanel);
    list[12] = Panel("LoginRewardUIPanel", LoginRewardPanel);
    list[13] = Panel("PushUIPanel", PushPanel);
    list[14] = Panel("ChallengeLevelUIPanel", ChallengePanel);
    list[15] = Panel("RateUsUIPanel", RateUsPanel);
    list[16] = Panel("NewRoleUIPanel", RoleCarouselPanel);
    list[17] = Panel("NewRoleOnTrialUIPanel", TrialPanel);
    list[18] = Panel("TokensUIPanel", CoinBar);
    list[19] = Panel("GoldUIPanel", GetCoinsPanel);
    // The index jumps from 19 to 22; closing the gap would shift the panels after it.
    list[22] = Panel("CatHouseBuildingUIPanel", CatHousePanel);
    list[23] = Panel("BuildLoading", BuildLoadingPanel);
    // The string repeats the name the builder gives its root: SoundPanel names its object
    // "AudioUIPanel".
    list[24] = Panel("AudioUIPanel", SoundPanel);
    list[25] = Panel("NewRoleShopUIPanel", ShopPanel);
    list[26] = Panel("GoLuckyDraw", LuckySpinPanel);
    list[27] = Panel("LuckyBonusUIPanel", LuckyBonusPanel);
    list[28] = Panel("StarRewardUIPanel", StarRewardPanel);
    list[29] = Panel("PopMusicUIPanel", PopMusicPanel);
    list[30] = Panel("SearchMusicUIPanel", SearchPanel);
    return list;
}

// Runs with the parent it is given and makes a new canvas, root and template list on each call;
// nothing is kept between calls.
engine::GameObject& Build(engine::Transform* parent) {
    auto& canvasRect = PanelRoot(parent, "UIRootCanvas");
    auto& canvas = canvasRect.gameObject().AddComponent<ui::Canvas>();
    canvas.sortingOrder = kCanvasOrder;
    canvas.barColor = kit::palette::Night;
    auto& rootRect = Area(canvasRect, "InternalUIRootUIPanel");
    auto& root = rootRect.gameObject().AddComponent<InternalUIRootUIPanel>();
    // The layers draw in this order: panels, then the coin bar over them, then pop-ups over all.
    root.normalUIPanelParent = Area(rootRect, "Normal");
    root.permanentUIPanelParent = Area(rootRect, "Permanent");
    root.notificationUIPanelParent = Area(rootRect, "Notification");
    root.internalUIPrefab = PanelTemplates();
    root.goGuideHolder = GuideHolder();
    // The canvas object is returned, so InternalUIRootUIPanel sits on a child of the result, not
    // on the result itself.
    return canvasRect.gameObject();
}

}  // namespace

engine::Template UIRoot() { return engine::Template("Internal_UIRoot", Build); }

void RegisterScreens() {
    engine::Resources::Register(kUIRootPath, UIRoot());
    shop::RegisterThemeModels();
    // The latency screen has a path of its own and no index in the panel list, so it is loaded
    // apart from the UI root.
    engine::Resources::Register(kCalibrationPath, CalibrationScreen());
}

}  // namespace content::screens

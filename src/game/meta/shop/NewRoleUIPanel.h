#pragma once
// A second role picker: a carousel of role cards whose centred card's cat stands in the scene at
// the run's role's place, with the buttons that wear, buy, win by videos or try that cat. Nothing in
// the game opens it; it needs the home screen and a run role in the scene, whose model it hides
// while open.
//
// The operations live in files by topic: NewRoleUIPanel.cpp (opening, listing, the centred cat and
// closing) and NewRoleUIPanelButtons.cpp (the buttons and what they do).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/RoleAssets.h"
#include "game/meta/shop/ItemData.h"

namespace engine::ui {
class Button;
class Text;
struct Sprite;
}  // namespace engine::ui
class GameCacheData;
class InternalStartPlayUIPanel;
class ScrollView;

class NewRoleUIPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Button> useButton;
    engine::Ref<engine::ui::Button> goldUnlockButton;
    engine::Ref<engine::ui::Button> adUnlockButton;
    engine::Ref<engine::GameObject> goInUseButton;
    engine::Ref<engine::ui::Text> goldText;
    engine::Ref<engine::ui::Text> adNumber;
    engine::Ref<engine::GameObject> goAdTap;
    engine::Ref<engine::GameObject> goGoldTips;
    engine::Ref<engine::GameObject> goTrial;
    engine::Ref<engine::ui::Text> goTrialText;
    engine::Ref<ScrollView> scrollView;
    // Template: the cards' heads by the catalogue's picture names.
    std::function<std::shared_ptr<engine::ui::Sprite>(const std::string&)> spriteOf;

    std::vector<RoleAssets> allRoleList;
    std::vector<ItemData> items;
    RoleAssets roleAssets;
    engine::Ref<engine::GameObject> goRole;
    engine::Ref<InternalStartPlayUIPanel> internalStartPlayUIPanel;

    void Show(InternalStartPlayUIPanel* internalStartPlayUIPanel);
    void SetTrialText(const std::string& str);
    void SetTrialTextHide();

    void CloseButton();
    void UseButtonClick();
    void GoldUnlockButtonClick();
    void AdUnlockButtonClick();
    void TrialButtonClick();
    void OnSelectionChanged(int index);
    void ShowData();
    void RoleSwitch();
    void InitAdNumber();

    // The roles the carousel offers, unlocking those of kind None on sight (and, in the debug
    // build, every one), in the numeric order of their names.
    static std::vector<RoleAssets> ListRoles(GameCacheData& store, bool debugBuild, const engine::DateTime& now);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateCells();
    void UseRole();
    void PlayVideoRewards();
    void DestroyRole();
};

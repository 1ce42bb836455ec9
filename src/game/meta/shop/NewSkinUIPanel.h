#pragma once
// The after-level skin progress: a role won by finishing levels fills in from its locked look to
// its full look at 20 % a level. A video adds a step; at full progress the role itself is offered
// for one video. Every way out starts the next level.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/data/RoleAssets.h"
#include "game/meta/shop/NewSkinMaterial.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class NewSkinUIPanel : public engine::Component {
public:
    // A progress above this is full.
    static constexpr int kFullProgress = 4;

    engine::Ref<engine::ui::Button> unLock;
    engine::Ref<engine::ui::Button> noThanks;
    engine::Ref<engine::ui::Button> adButton;
    engine::Ref<engine::ui::Button> nextLevelButton;
    engine::Ref<engine::ui::Text> roleProgressText;
    engine::Ref<engine::GameObject> goTapAd;
    engine::Ref<engine::GameObject> goTapUnLock;
    std::vector<engine::Ref<engine::GameObject>> settlementLsit;
    std::vector<NewSkinMaterial> settlementMaterial;
    engine::Ref<engine::GameObject> goSkill;
    engine::Ref<engine::ui::Text> cotentText;

    std::optional<RoleAssets> roleAssets;
    std::string musicID;
    NewSkinMaterial roleMaterial;

    void Show(const RoleAssets& roleAssets);
    void Hide();
    void AdButtonClick();
    void AdRewards();
    void UnLockButtonClick();
    void UnLockRewards();
    void NoThanksClick();
    void ProgressAnimator(int v);

    // The "_Lerp" of a progress, and the text shown for it.
    static float LerpOf(int progress) { return static_cast<float>(progress) * 0.2f; }
    static std::string PercentText(int progress);

protected:
    void Start() override;

private:
    void HideButton();
    void SettlementShow();
    void SetLerp(float value);
    void ShowUnlockOffer();
    engine::Routine Leave();
    bool leaving_ = false;
    int showing_ = 0;
    engine::Tween progress_;
};

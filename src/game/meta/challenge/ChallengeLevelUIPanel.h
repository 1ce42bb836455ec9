#pragma once
// The daily challenge: its start view, and the result view of a challenge run.
//
// Incomplete: the meta-game issue builds it; until then it opens in front of the others and its
// close control hides it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/framework/PanelSteps.h"

class ChallengeLevelUIPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Button> closeButton;
    // isOver false: the start view; true: the result of a challenge run for `star` stars, with
    // `count` the day's best before it.
    void Show(bool /*isOver*/, int /*star*/, int /*type*/, int /*count*/, bool /*isPop*/) { Open(); }
    void Hide() { gameObject().SetActive(false); }

protected:
    void Start() override {
        PanelSteps::OnClick(*this, closeButton.Get(), [this] { Hide(); });
    }
    void Open() { PanelSteps::ShowInFront(gameObject()); }
};

#pragma once
// The cat-house building game.
//
// Incomplete: the meta-game issue builds it; until then it opens in front of the others and its
// close control hides it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/framework/PanelSteps.h"

class CatHouseBuildingUIPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Button> closeButton;
    void Show() { Open(); }
    void Hide() { gameObject().SetActive(false); }

protected:
    void Start() override {
        PanelSteps::OnClick(*this, closeButton.Get(), [this] { Hide(); });
    }
    void Open() { PanelSteps::ShowInFront(gameObject()); }
};

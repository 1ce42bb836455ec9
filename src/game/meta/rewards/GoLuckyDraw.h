#pragma once
// The lucky spin.
//
// Incomplete: the meta-game issue builds it; until then it opens in front of the others and its
// close control hides it.

#include <string>
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/framework/PanelSteps.h"

class GoLuckyDraw : public engine::Component {
public:
    engine::Ref<engine::ui::Button> closeButton;
    // isClick is reported with the spin-in event.
    void Show(bool /*isAuto*/, bool /*isClick*/) { Open(); }
    // Reports that the player left the spin ("Kill" when the app lost focus over it).
    void LuckySpin_Quit(const std::string& /*CType*/) {}
    void Hide() { gameObject().SetActive(false); }

protected:
    void Start() override {
        PanelSteps::OnClick(*this, closeButton.Get(), [this] { Hide(); });
    }
    void Open() { PanelSteps::ShowInFront(gameObject()); }
};

#pragma once
// The pop-up that presents a song won on the prize wheel (type 2) or the multiplier bar (type 1):
// taking it hands the settlement on, for type 1 after the bar's coins have flown.
//
// Incomplete: the meta-game issue adds the icon and the preview.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/datatable_level.h"

class SettlementUIPanel;

class PopMusicUIPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Button> getButton;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Text> musicText;

    std::optional<datatable_level> musicInfoItem;
    int type = 0;
    engine::Ref<SettlementUIPanel> settlementUIPanel;
    // Canvas point the multiplier bar's coins fly from.
    engine::Vec3 vec{0.0f};

    void SetData(engine::Vec3 startVec, SettlementUIPanel& panel);
    void Show(const datatable_level& item, int showType);
    void GetButtonClick();
    void Hide() { gameObject().SetActive(false); }

protected:
    void Start() override;
};

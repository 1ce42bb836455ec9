#pragma once
// The trial-role offer: one role, put on a new player for a limited time. Closing the offer accepts
// it. The trial's end is tested whenever the home screen opens (EndTrialIfOver); when the trial is
// over and its role is still worn without being owned, the role worn before it comes back.

#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/RoleAssets.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class NewRoleOnTrialUIPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Text> rolePercentText;
    engine::Ref<engine::ui::Text> rolePercentTextTwo;
    bool isAuto = false;
    std::optional<RoleAssets> roleAssets;

    void Show(bool isAuto);
    void Init();
    void CloseButtonClick();
    void UseRole();
    // Whole seconds of trial time left; ends the trial when none is left.
    static int UpdateTime();

    // The start stamp "year_month_day_hour_minute_second" of a local time, without leading zeros.
    static std::string Stamp(const engine::DateTime& time);
    // Whole seconds from the stamp to `now`; 0 for "-1" or a stamp that cannot be read.
    static long long Elapsed(const std::string& stamp, const engine::DateTime& now);
    // The home screen's test: a running trial whose time is up ends; true when the role worn before
    // it was put back, so that the run's role must be rebuilt.
    static bool EndTrialIfOver();

protected:
    void Start() override;
};

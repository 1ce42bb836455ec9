#pragma once
// The behaviour shared by the ad services' local stand-ins. Ads load after a short delay with a
// seeded revenue above 0; a placeholder ad lasts 3 s for a reward and otherwise 2 s, and can be
// closed at once. Time here is unscaled game time, so a game held still by an ad still sees it end.
//
// The mode says how ads behave from now on; a runtime reset brings back Fill.

#include <optional>
#include <string_view>

namespace services {

enum class AdMode {
    Fill,     // ads load and show as a player sees them
    Instant,  // a shown ad runs to its end within the frame
    Empty,    // no ad loads, and none that loaded before is ready
    Fail,     // ads load but fail to show
    Skip,     // a shown ad is closed at once, without its reward
};

class AdStandIns {
public:
    static constexpr float kRewardSeconds = 3.0f;
    static constexpr float kCardSeconds = 2.0f;
    // A load takes between these.
    static constexpr float kLoadSecondsMin = 0.4f;
    static constexpr float kLoadSecondsMax = 1.2f;

    static void SetMode(AdMode mode);
    static AdMode Mode();
    // "fill", "instant", "empty", "fail", "skip".
    static std::optional<AdMode> ParseMode(std::string_view word);
};

}  // namespace services

#pragma once
// How the ad services' local stand-ins show themselves: placeholder ads, the banner strip, the
// consent form and the mediation debugger. The content installs the one that draws them; without
// one the stand-ins still keep their timing and nothing is seen.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace services {

// What a placeholder ad says about itself.
struct AdCardLook {
    std::string kind;     // "Interstitial", "Rewarded video", "App-open", "Native"
    std::string network;  // who served it
    bool rewarded = false;
    // A native ad has a call to action that reports a click.
    bool clickable = false;
};

// One unit in the mediation debugger.
struct AdDebuggerLine {
    std::string format;  // "BANNER", "INTER", "REWARDED"
    std::string unit;    // shortened: unit ids are configuration and are not shown whole
    std::string state;   // "loading", "ready", "showing", "failed: ...", "none"
};

class AdScreens {
public:
    using CardId = int;
    struct CardEvents {
        std::function<void()> closePressed;
        // The part pressed and its distance to the close control, in canvas units.
        std::function<void(const std::string& part, float distanceToClose)> clicked;
    };

    virtual ~AdScreens() = default;
    // Covers the whole screen until CloseCard.
    virtual CardId OpenCard(const AdCardLook& look, CardEvents events) = 0;
    // Whole seconds until the card ends by itself; 0 takes the count away.
    virtual void ShowCountdown(CardId card, int seconds) = 0;
    virtual void CloseCard(CardId card) = 0;
    // The slim strip at the bottom edge; it takes no touches.
    virtual void ShowBanner(bool shown, const std::string& network) = 0;
    virtual void OpenConsentForm(std::function<void(bool granted)> answered) = 0;
    virtual void OpenDebugger(const std::vector<AdDebuggerLine>& lines) = 0;

    // The one installed, or none. It lasts the process: a runtime reset keeps it.
    static AdScreens* Current();
    static void Use(std::unique_ptr<AdScreens> screens);
};

}  // namespace services

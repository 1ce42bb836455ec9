#pragma once
// How the ad services' stand-ins look: a placeholder ad card, the banner strip, the consent form
// and the mediation debugger's list. Each builds its tree under a full-screen parent.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "services/ads/AdScreens.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace content::ads {

struct CardParts {
    engine::GameObject* root = nullptr;
    engine::ui::Text* countdown = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Button* learnMoreButton = nullptr;  // a native ad's call to action; none otherwise
    // From the call to action's centre to the close control's, in canvas units.
    float ctaToClose = 0;
};
// Covers the screen and takes every touch; "Placeholder ad" over the kind and the network.
CardParts PlaceholderCard(engine::ui::RectTransform& parent, const services::AdCardLook& look);
// The count under the card's title ("Reward in 3", "Closes in 2").
std::string CountdownText(bool rewarded, int seconds);

// A slim strip along the bottom edge that lets every touch through to what is under it.
engine::GameObject& BannerStrip(engine::ui::RectTransform& parent);
void SetBannerNetwork(engine::GameObject& strip, const std::string& network);

struct ConsentParts {
    engine::GameObject* root = nullptr;
    engine::ui::Button* acceptButton = nullptr;
    engine::ui::Button* refuseButton = nullptr;
};
ConsentParts ConsentForm(engine::ui::RectTransform& parent);

struct DebuggerParts {
    engine::GameObject* root = nullptr;
    engine::ui::Button* closeButton = nullptr;
};
DebuggerParts DebuggerList(engine::ui::RectTransform& parent, const std::vector<services::AdDebuggerLine>& lines);

}  // namespace content::ads

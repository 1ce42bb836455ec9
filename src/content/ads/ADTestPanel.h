#pragma once
// The ad test panel: a column of buttons, one per bidding processor and one for the banner, over a
// plain backdrop. Nothing in the game opens it.

namespace engine {
class GameObject;
}

namespace content::ads {

// Builds it on a canvas of its own; its set-up starts the ad manager.
engine::GameObject& OpenADTest();

}  // namespace content::ads

#pragma once
// The loading screen: its boot face, its progress face with the plain caption or the headset tip,
// and the failed view with its retry.

namespace engine::ui {
class RectTransform;
}

namespace content::startup {

// The screen's object is named after its class and hides itself when it wakes.
void LoadingScreen(engine::ui::RectTransform& canvas);

}  // namespace content::startup

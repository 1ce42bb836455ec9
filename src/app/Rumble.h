#pragma once
// Plays the game's vibrations on the first rumble device SDL finds (a phone's motor, a game pad).

namespace app {

// Installs the player when there is such a device; false when there is none.
bool InstallRumble();

}  // namespace app

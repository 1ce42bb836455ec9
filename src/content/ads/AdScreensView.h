#pragma once
// Draws the ad services' stand-ins over everything else the game shows: placeholder ads, the
// banner strip, the consent form and the mediation debugger, on a canvas of their own that
// outlives scene changes.

namespace content::ads {

// Installs the drawing for the process; a second call changes nothing.
void InstallAdScreens();

}  // namespace content::ads

#pragma once
// The launch scene, which stays loaded for the whole run, and the registration of the main scene
// "Marimbola", loaded afresh for every level (built in content/run/).

#include "engine/core/Scene.h"

namespace content {

// The launch object's scene switches.
struct LaunchSettings {
    bool debug = false;     // rewards without ads, free unlocks, every song open, tutorial done
    bool autoPlay = false;  // the role plays by itself
    bool showFps = false;   // the frame-rate label
};

// Registers both scenes, the launch scene first so that it has build index 0.
void RegisterStartupScenes(LaunchSettings settings = {});

void BuildLaunchScene(const LaunchSettings& settings);

}  // namespace content

#pragma once
// The latency calibration screen, the built-in resource "UI/MusicSettings": a canvas of its own
// over the run's UI.

#include "engine/core/Template.h"

namespace content::screens {

inline constexpr const char* kCalibrationPath = "UI/MusicSettings";

engine::Template CalibrationScreen();

}  // namespace content::screens

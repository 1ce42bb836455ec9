#pragma once
// The run's UI: the built-in resource "UI/Internal_UIRoot", a canvas holding the UI root with its
// three layers and the template of every panel, and "UI/MusicSettings", the latency screen.

#include "engine/core/Template.h"

namespace content::screens {

inline constexpr const char* kUIRootPath = "UI/Internal_UIRoot";

// The UI root's template: its canvas is the template's own root object.
engine::Template UIRoot();
// Registers the run screens' built-in resources.
void RegisterScreens();

}  // namespace content::screens

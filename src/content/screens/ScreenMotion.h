#pragma once
// The animation states the run screens play by name, as shared controllers: a bounce, the lighting
// of a progress mark, and the combo badge's pops.

#include <memory>
#include <string>

namespace engine {
class AnimatorController;
}

namespace content::screens::motion {

// "Idle", then `state`: a quick swell and settle of the whole element.
std::shared_ptr<const engine::AnimatorController> Bounce(const std::string& state, float swell = 1.25f,
                                                         float seconds = 0.28f);
// A mark's states on its "Lit" child: "Normal" (dark), "StarBG" (lights up with a pop) and
// "StarBG_Loop" (lit, breathing gently).
std::shared_ptr<const engine::AnimatorController> Mark();
// "Idle", "Great", "Perfect", "Perfect2" and "Perfect3": pops that grow with the combo.
std::shared_ptr<const engine::AnimatorController> Combo();

}  // namespace content::screens::motion

#pragma once
// The things that stand on the track: the note gems the cat collects, the glowing orbs of a follow
// stretch, a hold's beads, the partner's pedestal, the portal's ring and the finish gate.

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::run {

// A faceted gem with a music-note heart, floating `height` above the ground.
engine::GameObject& BuildGem(engine::Transform& parent, engine::Color color, float height);
// A glowing orb on a follow stretch.
engine::GameObject& BuildOrb(engine::Transform& parent, engine::Color color, float radius);
// A bead on a hold strip.
engine::GameObject& BuildBead(engine::Transform& parent, engine::Color color);
// A round pedestal for a partner to stand on.
engine::GameObject& BuildPedestal(engine::Transform& parent, engine::Color color);
// An upright ring over the whole track, `radius` round.
engine::GameObject& BuildPortalRing(engine::Transform& parent, engine::Color color, float radius);
// A tall chequered arch over the whole track, `width` across.
engine::GameObject& BuildFinishGate(engine::Transform& parent, engine::Color color, engine::Color trim, float width);

}  // namespace content::run

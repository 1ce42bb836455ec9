#pragma once
// The element templates of a theme set (0-based: SceneIndex - 1), one per catalogue entry, and the
// entry itself. The sets share their shapes and colliders; each dresses them in its own looks.
// Each carries its kind's collider from the level geometry the bake lays levels out with, one model
// per look, a Perfect and a Great effect per look, and the animator states the run plays.
//
// The start pad, the finish pad, the "JumpMax" pads of a portal chain and follow-end pads span the
// whole track; plain and accent pads are the width the player aims at.

#include "engine/core/Template.h"
#include "game/run/elements/EiementItem.h"

namespace content::run::elements {

engine::Template JumpTemplate(int set);
engine::Template JumpAccentTemplate(int set);
engine::Template JumpMaxTemplate(int set);
engine::Template FollowEndTemplate(int set);
engine::Template FloorTemplate(int set);
engine::Template HoldTemplate(int set);
engine::Template FollowTemplate(int set);
engine::Template FollowMidTemplate(int set);
engine::Template PickableTemplate(int set);
engine::Template PartnerTemplate(int set);
engine::Template PortalTemplate(int set);
engine::Template FinishTemplate(int set);

// The catalogue entry of a theme set.
EiementItem ThemeElements(int set);

}  // namespace content::run::elements

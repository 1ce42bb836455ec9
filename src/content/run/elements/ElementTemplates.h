#pragma once
// The element templates of the first theme set, one per catalogue entry, and the entry itself.
// Each carries its kind's collider from the level geometry the bake lays levels out with, one model
// per look, a Perfect and a Great effect per look, and the animator states the run plays.
//
// The start pad, the finish pad, the "JumpMax" pads of a portal chain and follow-end pads span the
// whole track; plain and accent pads are the width the player aims at.

#include "engine/core/Template.h"
#include "game/run/elements/EiementItem.h"

namespace content::run::elements {

engine::Template JumpTemplate();
engine::Template JumpAccentTemplate();
engine::Template JumpMaxTemplate();
engine::Template FollowEndTemplate();
engine::Template FloorTemplate();
engine::Template HoldTemplate();
engine::Template FollowTemplate();
engine::Template FollowMidTemplate();
engine::Template PickableTemplate();
engine::Template PartnerTemplate();
engine::Template PortalTemplate();
engine::Template FinishTemplate();

// The catalogue entry of the first theme set.
EiementItem ThemeOneElements();

}  // namespace content::run::elements

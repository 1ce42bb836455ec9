#pragma once
// The pad kinds share one builder: a Jump on a root with its kind's collider and looks.

#include <string>

#include "content/run/models/Pads.h"
#include "content/run/models/RunLooks.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Jump;

namespace content::run::elements {

struct PadKind {
    std::string name;
    float halfWidth;   // of the collider
    float modelWidth;  // of the model
    PadMark mark;
    engine::Color RunLook::*color;
    bool varied = false;  // takes one of the look's pad colours by its place
};

// A jump pad of theme set `set` (0-based) under `parent` (none: at the top of the scene).
Jump& BuildJump(engine::Transform* parent, const PadKind& kind, int set);

// The kinds.
PadKind PlainPad();
PadKind AccentPad();
PadKind WidePad(std::string name = "JumpMax");

}  // namespace content::run::elements

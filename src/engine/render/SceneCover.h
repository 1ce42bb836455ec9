#pragma once
// Whether the UI of this frame hides the scene cameras' picture entirely, so that drawing it would
// be wasted. Internal to the renderer.

#include <vector>

namespace engine {

struct UiDrawList;

// True when one of the lists holds a plain, fully opaque rectangle over the whole `width` x `height`
// screen: its own colour (no material, no text coverage), every corner's alpha 1, a texture with no
// see-through pixel or none, and a clip that leaves the screen whole.
bool UiCoversScreen(const std::vector<const UiDrawList*>& lists, int width, int height);

}  // namespace engine

#pragma once
// The toolkit's toggle group, under the game's name.

#include "engine/ui/ToggleGroup.h"

class UIToggleGroup : public engine::ui::ToggleGroup {};

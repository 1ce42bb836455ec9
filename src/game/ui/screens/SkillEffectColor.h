#pragma once
// The head and trail colours of a pick-up flight in one scene theme set, for both looks of the 3D
// and the 2D view. A head colour tints the flying head; a trail colour starts the trail particles.

#include "engine/core/Math.h"

struct SkillEffectColor {
    engine::Color headColor_3D_ThemeOne{1, 1, 1, 1};
    engine::Color tailColor_3D_ThemeOne{1, 1, 1, 1};
    engine::Color headColor_3D_ThemeTwo{1, 1, 1, 1};
    engine::Color tailColor_3D_ThemeTwo{1, 1, 1, 1};
    engine::Color headColor_2D_ThemeOne{1, 1, 1, 1};
    engine::Color tailColor_2D_ThemeOne{1, 1, 1, 1};
    engine::Color headColor_2D_ThemeTwo{1, 1, 1, 1};
    engine::Color tailColor_2D_ThemeTwo{1, 1, 1, 1};
};

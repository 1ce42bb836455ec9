#pragma once
// The colours the authoring aids draw in, shared so that a kind of line reads the same in every aid.

#include "engine/core/Math.h"

namespace aid {

inline constexpr engine::Color Green{0, 1, 0, 1};
inline constexpr engine::Color Red{1, 0, 0, 1};
inline constexpr engine::Color Cyan{0, 1, 1, 1};
inline constexpr engine::Color Magenta{1, 0, 1, 1};
inline constexpr engine::Color Grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr engine::Color Blue{0, 0, 1, 1};
inline constexpr engine::Color White{1, 1, 1, 1};
inline constexpr engine::Color Yellow{1, 0.92156863f, 0.015686275f, 1};

}  // namespace aid

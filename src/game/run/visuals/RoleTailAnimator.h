#pragma once
// A marker a template may put on tail parts; it has no behaviour.

#include "engine/core/Component.h"

class RoleTailAnimator : public engine::Component {};

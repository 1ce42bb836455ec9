#pragma once
// A marker element on templates; it adds nothing to its base.

#include "game/run/elements/Enemy.h"

class AnimEnemy : public Enemy {};

#pragma once
// A marker element on templates; it adds nothing to its base.

#include "game/run/elements/BaseElement.h"

class Enemy : public BaseElement {};

#pragma once
// A marker on the end of the level's templates; not an element.

#include "engine/core/Component.h"

class End : public engine::Component {};

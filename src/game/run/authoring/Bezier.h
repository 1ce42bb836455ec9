#pragma once
// A marker for curved stretches of track; it carries nothing and does nothing.

#include "engine/core/Component.h"

class Bezier : public engine::Component {};

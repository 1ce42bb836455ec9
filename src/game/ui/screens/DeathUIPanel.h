#pragma once
// The death and revive panel.
//
// Incomplete: the run screens issue builds it; start-up only asks whether it is showing.

#include "engine/core/Component.h"

class DeathUIPanel : public engine::Component {};

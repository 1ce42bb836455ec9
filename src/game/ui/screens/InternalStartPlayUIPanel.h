#pragma once
// The home screen.
//
// Incomplete: the run screens issue builds it; start-up only asks whether it is showing.

#include "engine/core/Component.h"

class InternalStartPlayUIPanel : public engine::Component {};

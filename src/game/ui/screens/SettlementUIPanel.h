#pragma once
// The settlement panel.
//
// Incomplete: the run screens issue builds it; start-up only asks whether it is showing.

#include "engine/core/Component.h"

class SettlementUIPanel : public engine::Component {};

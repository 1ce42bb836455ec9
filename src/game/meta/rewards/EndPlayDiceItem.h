#pragma once
// The dice board's last cell: the goal, with the picture of what it gives.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class EndPlayDiceItem : public engine::Component {
public:
    engine::Ref<engine::GameObject> goHead;
};

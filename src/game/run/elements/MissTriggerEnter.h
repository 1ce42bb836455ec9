#pragma once
// A marker on miss zones of the templates; it has no behaviour.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameControllerForRuntime;

class MissTriggerEnter : public engine::Component {
public:
    engine::Ref<GameControllerForRuntime> gameControllerForRuntime;
};

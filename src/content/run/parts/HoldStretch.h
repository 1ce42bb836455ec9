#pragma once
// Stretches a hold's strip between its start and end marks, which the level places for each hold,
// and the lit strip from the start to where the cat has rolled.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace content::run {

class HoldStretch final : public engine::Component {
public:
    // Filled by the template: the hold's marks, its cursor, and the two strips, each built one
    // unit long from z 0 to z 1 in this object's space.
    engine::Ref<engine::GameObject> start;
    engine::Ref<engine::GameObject> end;
    engine::Ref<engine::GameObject> cursor;
    engine::Ref<engine::GameObject> strip;
    engine::Ref<engine::GameObject> lit;

protected:
    void LateUpdate() override;
};

}  // namespace content::run

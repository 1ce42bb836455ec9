#pragma once
// Level authoring aid: numbered marks every `percentage` per cent of a stretch, measured along z
// from z 0, each a copy of the mark template under `goParent`.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class GameObject;
}

class PercentageLine : public engine::Component {
public:
    engine::Ref<engine::GameObject> goStart;
    engine::Ref<engine::GameObject> goEnd;
    engine::Template goItem;  // carries a PercentageLineText
    engine::Ref<engine::GameObject> goParent;
    float number = 0;  // marks placed
    float halflength = 5;
    float y = 0;
    int percentage = 5;  // step between marks, per cent

    // Replaces the marks under goParent.
    void Click();
};

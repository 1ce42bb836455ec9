#pragma once
// The label of one percentage mark.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class TextMesh;
}

class PercentageLineText : public engine::Component {
public:
    engine::Ref<engine::TextMesh> textMesh;

    void Init(float number);
};

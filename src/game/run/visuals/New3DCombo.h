#pragma once
// One of the 3D combo texts that the theme presenter drives on every judgement.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class TextMesh;
}  // namespace engine

class New3DCombo : public engine::Component {
public:
    // Template: the combo count, and an animator with the states "Normal", "Perfect", "Great" and
    // "Miss".
    engine::Ref<engine::TextMesh> perfectCombo;
    engine::Ref<engine::Animator> animator;

    void SetNormalCombo();
    void SetPerfectCombo();
    void SetGreatCombo();
    void SetMissCombo();
    // The count as "X12".
    void SetCombo(int combo);

private:
    void Play(const char* state);
};

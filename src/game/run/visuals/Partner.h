#pragma once
// A partner: a figure of the selected vehicle standing on the track. Picking it up is always a
// Perfect, adds the next figure to the role's chain, and sends the figure's effects riding along
// with the railway for a while.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/run/elements/BaseElement.h"

namespace engine {
class Template;
}

class TailModel;

class Partner : public BaseElement {
public:
    // The effects ride this far past the partner before they return to it.
    static constexpr float kRideDistance = 30;

    engine::Ref<engine::GameObject> goPartnerModel;  // the figure, a copy of the vehicle
    engine::Ref<engine::GameObject> goEditor;        // template: an authoring marker, hidden in play
    engine::Ref<engine::GameObject> goModelParent;   // template: where the figure hangs
    engine::Vec3 startVector{0.0f};                  // rest local position of the effects
    engine::Ref<TailModel> tailModel;
    bool isMove = false;  // the effects ride with the railway

    // Gives the partner a fresh figure of the vehicle template.
    void Init(const engine::Template& go);
    void Initialize() override;
    void TriggerEnter(BaseBall* ball) override;
    void ResetElement() override;
    // Shows or hides the figure's body; isTriggerEnter is not read.
    void ShowHide(bool isShow, bool isTriggerEnter);

protected:
    void Update() override;

private:
    void ReturnEffects();
};

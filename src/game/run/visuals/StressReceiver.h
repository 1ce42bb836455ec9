#pragma once
// A trauma-based shake of the object it sits on. Trauma (0 to 1) is added by InduceStress and runs
// out at one unit per second; the shake adds only the change of its offset each frame, so motion
// that other code gives the object adds to it, and the last offset is taken back once at the end.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class StressReceiver : public engine::Component {
public:
    float _trauma = 0;
    engine::Vec3 _lastPosition{0.0f};
    engine::Vec3 _lastRotation{0.0f};  // degrees
    float TraumaExponent = 1;
    engine::Vec3 MaximumAngularShake{5.0f};  // degrees per axis
    engine::Vec3 MaximumTranslationShake{0.75f};

    void InduceStress(float Stress);

protected:
    void Update() override;
};

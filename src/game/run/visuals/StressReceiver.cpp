/*
 * Shakes a transform by noise whose strength follows a trauma value that InduceStress raises and
 * Update drains. Update remembers the offset it applied last and adds only the difference to the
 * new one, so the object's other motion is kept. Once the strength reaches zero, the remaining
 * offset is subtracted.
 */
#include "game/run/visuals/StressReceiver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/PerlinNoise.h"

namespace {

// Noise in [-1, 1] on its own row `row` of the noise plane.
float Signed(float row, float t) { return 2 * engine::PerlinNoise(row, t) - 1; }

float LengthSquared(const engine::Vec3& v) { return glm::dot(v, v); }

}  // namespace

// Stress adds up but saturates: 0.8 plus 0.5 gives 1, so repeated hits cannot shake beyond the
// maximum offsets.
void StressReceiver::InduceStress(float Stress) { _trauma = std::clamp(_trauma + Stress, 0.0f, 1.0f); }

void StressReceiver::Update() {
    engine::Transform& t = transform();
    // An exponent above 1 softens small trauma: with 2, trauma 0.5 gives strength 0.25. The
    // exponent must be above 0, because pow(0, 0) is 1 and the shake would then never end.
    const float shake = std::pow(_trauma, TraumaExponent);
    if (shake > 0) {
        const engine::Vec3 prevPos = _lastPosition;
        const engine::Vec3 prevRot = _lastRotation;
        const float at = engine::Time::time() * 25;
        // Each axis reads its own noise row, 0 to 2 for position and 3 to 5 for rotation, so the
        // axes do not move in step.
        _lastPosition =
            engine::Vec3(MaximumTranslationShake.x * Signed(0, at), MaximumTranslationShake.y * Signed(1, at),
                         MaximumTranslationShake.z * Signed(2, at)) *
            shake;
        _lastRotation = engine::Vec3(MaximumAngularShake.x * Signed(3, at), MaximumAngularShake.y * Signed(4, at),
                                     MaximumAngularShake.z * Signed(5, at)) *
                        shake;
        // If the last offset was 0.2 and the new one is 0.3, the object moves by 0.1; adding the
        // full 0.3 each frame would make it drift away.
        t.SetLocalPosition(t.localPosition() + _lastPosition - prevPos);
        t.SetLocalEulerAngles(t.localEulerAngles() + _lastRotation - prevRot);
        _trauma = std::clamp(_trauma - engine::Time::deltaTime(), 0.0f, 1.0f);
    } else if (LengthSquared(_lastPosition) >= 1e-10f || LengthSquared(_lastRotation) >= 1e-10f) {
        t.SetLocalPosition(t.localPosition() - _lastPosition);
        t.SetLocalEulerAngles(t.localEulerAngles() - _lastRotation);
        _lastPosition = engine::Vec3(0.0f);
        _lastRotation = engine::Vec3(0.0f);
    }
}

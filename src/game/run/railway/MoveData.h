#pragma once
// A straight motion from a begin point to a target point, with a speed at each end and uniform
// acceleration between them; past the target (or with none) it goes on at the target speed.

#include "engine/core/Math.h"

class MoveData {
public:
    float Vbegin = 0;
    float Vtarget = 0;
    engine::Vec3 Pbegin{0.0f};
    engine::Vec3 Ptarget{0.0f};
    engine::Vec3 ForwardDir{0.0f};  // unit
    float distance = 0;             // from Pbegin to Ptarget along ForwardDir
    float accelerateTime = 0;       // seconds to cover distance
    float VbeginSqr = 0;
    float VtargetSqr = 0;

    MoveData() = default;
    MoveData(float vBegin, float vTarget, engine::Vec3 pBegin, engine::Vec3 pTarget, engine::Vec3 forDir);

    // Units per second squared; 0 when distance is 0.
    float Acceleration() const { return acceleration; }

    void InitializeData();
    // The position dt seconds after currentPos; true while still accelerating.
    bool GetNextPos(engine::Vec3 currentPos, float deltaTime, engine::Vec3& nextPos) const;
    void ReverseDir() { ForwardDir = -ForwardDir; }

private:
    float acceleration = 0;
};

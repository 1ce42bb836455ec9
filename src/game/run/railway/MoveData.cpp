/*
 * Works out a straight motion between two points: InitializeData derives distance, acceleration
 * and duration, and GetNextPos uses them to advance a position.
 */
#include "game/run/railway/MoveData.h"

#include <cmath>
#include <limits>

MoveData::MoveData(float vBegin, float vTarget, engine::Vec3 pBegin, engine::Vec3 pTarget, engine::Vec3 forDir)
    : Vbegin(vBegin), Vtarget(vTarget), Pbegin(pBegin), Ptarget(pTarget), ForwardDir(forDir) {
    InitializeData();
}

void MoveData::InitializeData() {
    VbeginSqr = Vbegin * Vbegin;
    VtargetSqr = Vtarget * Vtarget;
    distance = glm::dot(Ptarget - Pbegin, ForwardDir);
    if (distance == 0) {
        acceleration = 0;
        accelerateTime = 0;
        return;
    }
    // From v² = u² + 2as: speeds 4 and 6 over 10 units give (36 - 16) * 0.5 / 10 = 1, and a time
    // of 20 / 10 = 2.
    acceleration = (VtargetSqr - VbeginSqr) * 0.5f / distance;
    accelerateTime = 2 * distance / (Vbegin + Vtarget);
}

bool MoveData::GetNextPos(engine::Vec3 currentPos, float deltaTime, engine::Vec3& nextPos) const {
    const float d = glm::dot(currentPos - Pbegin, ForwardDir);
    // Zero acceleration has to leave here, as the code below divides by it. This step starts from
    // currentPos and keeps an offset from the line; the accelerated one lands on the line itself.
    if (d >= distance || acceleration == 0) {
        nextPos = currentPos + ForwardDir * Vtarget * deltaTime;
        return false;
    }
    // Time since the begin point, plus this step; a position the motion cannot reach counts as past it.
    const float square = 2 * acceleration * d + VbeginSqr;
    const float t =
        square >= 0 ? (std::sqrt(square) - Vbegin) / acceleration + deltaTime : std::numeric_limits<float>::infinity();
    if (t >= accelerateTime) {
        nextPos = Ptarget + ForwardDir * Vtarget * (t - accelerateTime);
        return false;
    }
    const float s = Vbegin * t + 0.5f * acceleration * t * t;
    nextPos = Pbegin + ForwardDir * s;
    return true;
}

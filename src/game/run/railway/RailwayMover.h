/*
 * Pairs a MoveData with a travel direction that must agree with it, so both are replaced or
 * reversed together.
 */
#pragma once
// Steps the railway's position along its current MoveData.

#include "engine/core/Math.h"
#include "game/run/railway/MoveData.h"

class RailwayMover {
public:
    enum class MoveState : int { Normal = 0, SpeedUp = 1, SpeedDown = 2, StateLength = 3 };
    enum class MoveDir : int { Forward = 0, Backward = 1 };

    // MoveForward returns its state without storing it here, so this field changes only when a
    // caller writes it.
    MoveState CurrentState = MoveState::Normal;
    MoveDir CurrentDir = MoveDir::Forward;
    MoveData currentMoveInfo;

    RailwayMover(MoveData data, MoveDir dir) : CurrentDir(dir), currentMoveInfo(data) {}
    void ResetMoveData(MoveData data, MoveDir dir);

    MoveState MoveForward(engine::Vec3 curPos, float deltaTime, engine::Vec3& nextPos);
    // Flips the direction of travel.
    void ReverseData();
};

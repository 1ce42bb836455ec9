/*
 * Holds the motion data and direction in use, and reports from each step whether the speed is
 * changing.
 */
#include "game/run/railway/RailwayMover.h"

void RailwayMover::ResetMoveData(MoveData data, MoveDir dir) {
    currentMoveInfo = data;
    CurrentDir = dir;
}

RailwayMover::MoveState RailwayMover::MoveForward(engine::Vec3 curPos, float deltaTime, engine::Vec3& nextPos) {
    if (!currentMoveInfo.GetNextPos(curPos, deltaTime, nextPos)) return MoveState::Normal;
    // Any acceleration not above zero counts as SpeedDown here, zero included.
    return currentMoveInfo.Acceleration() > 0 ? MoveState::SpeedUp : MoveState::SpeedDown;
}

void RailwayMover::ReverseData() {
    CurrentDir = CurrentDir == MoveDir::Forward ? MoveDir::Backward : MoveDir::Forward;
    currentMoveInfo.ForwardDir = -currentMoveInfo.ForwardDir;
}

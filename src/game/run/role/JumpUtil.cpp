/*
 * Maps a position on a jump to a height. SetJumpInfo has to run first, since it stores the start
 * point, axis and signed distance that the Get methods read.
 */
#include "game/run/role/JumpUtil.h"

JumpUtil::JumpUtil(engine::Vec3 beginPos, engine::Vec3 endPos, engine::Vec3 jumpNormal, float maxHeight,
                   float jumpBeginY) {
    SetJumpInfo(beginPos, endPos, jumpNormal, maxHeight, jumpBeginY);
}

void JumpUtil::SetJumpInfo(engine::Vec3 begin, engine::Vec3 end, engine::Vec3 forward, float height, float beginY) {
    beginPos = begin;
    endPos = end;
    jumpForward = forward;
    maxHeight = height;
    jumpBeginY = beginY;
    jumpDistance = glm::dot(endPos - beginPos, jumpForward);
    jumpDir = jumpDistance > 0 ? JumpDirection::forward : JumpDirection::backward;
}

// On a backward jump both values are negative, so progress still rises from 0 to 1: -2 / -8 gives
// 0.25.
float JumpUtil::GetPercentByPosZ(const engine::Vec3& pos) const { return GetDeltaZ(pos) / jumpDistance; }

float JumpUtil::GetHeightByPercent(float p) const { return jumpBeginY + GetDeltaHeightByPercent(p); }

float JumpUtil::GetDeltaHeightByPercent(float p) const { return 4.0f * maxHeight * p * (1.0f - p); }

float JumpUtil::GetDeltaZ(const engine::Vec3& pos) const { return glm::dot(pos - beginPos, jumpForward); }

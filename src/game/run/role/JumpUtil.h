#pragma once
// One parabolic jump: height = start height + 4 × apex × p × (1 − p) at progress p along the
// forward axis. Past p = 1 the arc goes on falling below the start height.

#include "engine/core/Math.h"

class JumpUtil {
public:
    enum class JumpDirection : int { forward = 0, backward = 1 };

    float beginPosZ = 0;
    float endPosZ = 0;
    engine::Vec3 beginPos{0.0f};
    engine::Vec3 endPos{0.0f};
    engine::Vec3 jumpForward{0, 0, 1};
    float maxHeight = 0;
    float jumpBeginY = 0;
    float jumpDistance = 0;

    JumpUtil() = default;
    JumpUtil(engine::Vec3 beginPos, engine::Vec3 endPos, engine::Vec3 jumpNormal, float maxHeight, float jumpBeginY);

    void SetJumpInfo(engine::Vec3 beginPos, engine::Vec3 endPos, engine::Vec3 jumpForward, float maxHeight,
                     float jumpBeginY);

    const engine::Vec3& BeginPos() const { return beginPos; }
    JumpDirection JumpDir() const { return jumpDir; }

    // 0 at the start point, 1 at the end point, beyond 1 past it.
    float GetPercentByPosZ(const engine::Vec3& pos) const;
    float GetHeightByPercent(float p) const;
    float GetDeltaHeightByPercent(float p) const;
    float GetDeltaZ(const engine::Vec3& pos) const;

private:
    JumpDirection jumpDir = JumpDirection::forward;
};

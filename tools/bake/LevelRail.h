#pragma once
// Where the railway is at each moment of the song, and where the role first touches each kind of
// element: the one model of timing that the level builder places by and the level checks test by.

#include <vector>

#include "game/run/map/LevelGeometry.h"
#include "game/run/map/MapData.h"

namespace bake {

// The railway's z as a function of song time: it starts `delay` seconds before the song at the first
// speed, and changes speed where the role touches a portal.
class LevelRail {
public:
    LevelRail(double speed, double delay) { segments_.push_back({-delay, 0.0, speed}); }

    // From song time `time` on, the railway runs at `speed`.
    void ChangeSpeed(double time, double speed) { segments_.push_back({time, RailZ(time), speed}); }

    double RailZ(double time) const {
        const Segment* s = &segments_.front();
        for (const Segment& next : segments_) {
            if (next.time <= time) s = &next;
        }
        return s->z + (time - s->time) * s->speed;
    }
    double SpeedAt(double time) const {
        double speed = segments_.front().speed;
        for (const Segment& s : segments_) {
            if (s.time <= time) speed = s.speed;
        }
        return speed;
    }
    // The song time at which the railway reaches `z`.
    double TimeAt(double z) const {
        const Segment* s = &segments_.front();
        for (const Segment& next : segments_) {
            if (next.z <= z) s = &next;
        }
        return s->time + (z - s->z) / s->speed;
    }

    // The role's z when a contact seen at song time `time` happens, placed half a frame early (see
    // level::kContactLeadSeconds); in the 2D view the role sits behind the railway.
    double RoleZ(double time, bool view2D) const {
        return RailZ(time - level::kContactLeadSeconds) - (view2D ? level::kRole2DBack : 0.0);
    }
    // The z of an element that the role, with `reach`, should first touch at `time`.
    double ContactZ(double time, double reach, bool view2D) const { return RoleZ(time, view2D) + reach; }

private:
    struct Segment {
        double time, z, speed;
    };
    std::vector<Segment> segments_;
};

// How far ahead of its origin the role first touches an element of this record's kind.
inline double ReachOf(const ElementData& e) {
    switch (e.cubeType) {
        case CubeType::Hold: return level::kHoldReach;
        case CubeType::Follow: return level::kFollowReach;
        case CubeType::Floor: return level::kFloorFrontDepth + level::kRoleRadius;
        case CubeType::Pickable:
        case CubeType::PickableContinuous:
        case CubeType::FollowMid:
        case CubeType::Partner: return level::kPickReach;
        case CubeType::Portal: return level::kPortalReach;
        default: return level::kPadReach;  // pads, the start pad and the finish pad
    }
}

}  // namespace bake

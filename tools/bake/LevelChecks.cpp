/*
 * Replays the role's motion along a finished map and collects a message for each rule the elements
 * break. `CheckLevel` makes one `Checker` per call; its `Run` validates the speeds first, then
 * sorts element indices by z into `order_`, which the later passes walk. `BuildRail` has to come
 * before the passes that turn song time into place, because it enters the portals' speed changes
 * into `rail_`. A pass that finds a broken rule appends to `errors_` and goes on, so one run can
 * report many; an empty result means no rule was found broken.
 */
#include "LevelChecks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

#include "LevelRail.h"

namespace bake {

namespace {

using namespace level;

constexpr double kPlaceTolerance = 0.02;  // units
// Extra gap along z that `Clearances` adds to an element's reach and a pad's half depth.
constexpr double kClearMargin = 0.1;

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// never scanned.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Kind None is not ground, so the start pad is missed here and `Jumps` has to recognise it by its
// name.
bool IsGround(const ElementData& e) {
    switch (e.cubeType) {
        case CubeType::Jump:
        case CubeType::JumpAccent:
        case CubeType::Hold:
        case CubeType::Follow:
        case CubeType::FollowEnd:
        case CubeType::Finish: return true;
        default: return false;
    }
}

// Landings a jump can end on (a `FollowEnd` pad is rolled onto, not landed on).
bool IsLanding(const ElementData& e) { return IsGround(e) && e.cubeType != CubeType::FollowEnd; }

bool IsPickUp(const ElementData& e) {
    return e.cubeType == CubeType::Pickable || e.cubeType == CubeType::PickableContinuous ||
           e.cubeType == CubeType::Partner || e.cubeType == CubeType::FollowMid;
}

// The kinds each catalogue index may be built as.
bool KindFits(int id, CubeType kind) {
    // Indices 2 and 10 also admit None; the start pad depends on this, being index 10 of kind
    // None. The table is built once, on the first call.
    static const std::map<int, std::vector<CubeType>> kFits = {
        {1, {CubeType::JumpAccent}},
        {2, {CubeType::Jump, CubeType::None}},
        {3, {CubeType::Partner}},
        {4, {CubeType::Hold}},
        {5, {CubeType::PickableContinuous}},
        {6, {CubeType::Pickable}},
        {7, {CubeType::Portal}},
        {8, {CubeType::Finish}},
        {9, {CubeType::Floor}},
        {10, {CubeType::Jump, CubeType::None}},
        {11, {CubeType::Follow}},
        {12, {CubeType::FollowMid}},
        {13, {CubeType::FollowEnd}},
    };
    // An index that is not in the table fits no kind, and the end test keeps it from being
    // dereferenced.
    const auto it = kFits.find(id);
    return it != kFits.end() && std::find(it->second.begin(), it->second.end(), kind) != it->second.end();
}

// Good for a single `Run`: `order_`, `errors_` and the speed changes in `rail_` only grow. The map
// and the lines are held by reference and must outlive the checker.
class Checker {
public:
    Checker(const MapData& map, const std::vector<int>& lines)
        : map_(map), lines_(lines), rail_(map.forwardSpeed, map.delayTime) {}

    std::vector<std::string> Run() {
        Speeds();
        // Later passes convert between time and place with these speeds, so their results would
        // mean nothing if one were zero or out of range.
        if (!errors_.empty()) return errors_;
        for (size_t i = 0; i < map_.elements.size(); ++i) order_.push_back(i);
        // Elements at the same z keep their order in the map, so neighbours and messages come out
        // the same on each run. An element that shares the finish's z but stands after it in the
        // map therefore counts as behind it.
        std::stable_sort(order_.begin(), order_.end(), [&](size_t a, size_t b) { return Z(a) < Z(b); });
        Kinds();
        StartAndFinish();
        BuildRail();
        Chain();
        Times();
        Jumps();
        Holds();
        Follows();
        Clearances();
        return errors_;
    }

private:
    const ElementData& E(size_t i) const { return map_.elements[i]; }
    double Z(size_t i) const { return E(i).pos.z; }

    // The line prefix is left out when the element has no entry in `lines_` or its entry is 0.
    void Error(size_t i, const std::string& message) {
        std::ostringstream out;
        if (i < lines_.size() && lines_[i] > 0) out << "line " << lines_[i] << ": ";
        out << E(i).name << " at z " << Z(i) << ": " << message;
        errors_.push_back(out.str());
    }
    void Error(const std::string& message) { errors_.push_back(message); }

    void Speeds() {
        for (float speed : {map_.forwardSpeed, map_.forwardSpeedTwo}) {
            // Written as a negated range so that NaN, which fails every comparison, is reported
            // too.
            if (!(speed > 0 && speed < kMaxSpeed))
                Error("a speed of " + std::to_string(speed) + " is not between 0 and 50");
        }
        if (!(map_.delayTime >= 0.5f && map_.delayTime <= 1.5f)) Error("the delay before the song is not near 1 s");
    }

    void Kinds() {
        for (size_t i : order_) {
            const ElementData& e = E(i);
            if (!KindFits(e.id, e.cubeType))
                Error(i, "catalogue index " + std::to_string(e.id) + " is not of its kind");
            if (IsGround(e) && (e.pos.y != 0 || std::fabs(e.pos.x) > kSteerLimit))
                Error(i, "a pad lies at y 0 within x ±2.25");
            if (e.cameraType != 2 && e.cameraType != 3) Error(i, "the view is neither 3D (3) nor 2D (2)");
            switch (e.updateType) {
                case ElementUpdateType::None: break;
                case ElementUpdateType::Move:
                    // `mstartPos` is an offset from `pos`, so both the resting x and the sum must
                    // stay on the track: x 1.5 with an offset of 1 gives 2.5, beyond 2.25.
                    if (e.mstartPos.y != 0 || e.mstartPos.z != 0 || std::fabs(e.pos.x + e.mstartPos.x) > kSteerLimit) {
                        Error(i, "a sliding pad moves sideways only, within the track");
                    }
                    break;
                case ElementUpdateType::MoveCycle:
                    if (std::fabs(e.pos.x) > kCycleHalfWidth) Error(i, "a sweeping pad starts within x ±1.5");
                    break;
                default: Error(i, "only sliding and sweeping motions are used in songs");
            }
        }
    }

    void StartAndFinish() {
        int starts = 0, finishes = 0;
        for (size_t i : order_) {
            const ElementData& e = E(i);
            if (StartsWith(e.name, "Start")) {
                ++starts;
                if (e.cubeType != CubeType::None || e.pos != glm::vec3(0.0f) || e.id != 10) {
                    Error(i, "the start pad is a full-width pad of kind None at the origin");
                }
            }
            if (e.name == "Finish") {
                ++finishes;
                if (e.cubeType != CubeType::Finish || e.cameraType != 3)
                    Error(i, "the finish is of kind Finish, in 3D");
                if (i != order_.back()) Error(i, "the finish comes last");
                if (e.pos.z <= kFinishMinZ) Error(i, "the finish lies beyond z 100");
            }
        }
        if (starts != 1) Error("a level has one start pad, not " + std::to_string(starts));
        if (finishes != 1) Error("a level has one \"Finish\", not " + std::to_string(finishes));
        // Only the nearest landing past z 0 is tested, then the loop stops. The start pad, of kind
        // None, is no landing.
        for (size_t i : order_) {
            if (IsLanding(E(i)) && Z(i) > 0) {
                if (E(i).pos.x != 0) Error(i, "the first landing lies at x 0");
                break;
            }
        }
    }

    // The railway changes speed where the role touches a portal.
    void BuildRail() {
        // Walks in z order because `TimeAt` for one portal depends on the speed changes already
        // entered for those before it.
        for (size_t i : order_) {
            const ElementData& e = E(i);
            if (e.cubeType != CubeType::Portal) continue;
            const bool into2D = e.cameraType == 2;
            // The change happens where the role makes contact, short of the portal's centre by its
            // reach; on the way into 2D the point is shifted forward by `kRole2DBack`.
            const double railZ = Z(i) - kPortalReach + (into2D ? kRole2DBack : 0.0);
            rail_.ChangeSpeed(rail_.TimeAt(railZ), into2D ? map_.forwardSpeedTwo : map_.forwardSpeed);
        }
    }

    // The chain the portals find their neighbours in, as the map builds it.
    void Chain() {
        std::vector<size_t> chain;
        for (size_t i : order_) {
            const CubeType k = E(i).cubeType;
            if (StartsWith(E(i).name, "JumpMax") || k == CubeType::Pickable || k == CubeType::Portal ||
                k == CubeType::Floor) {
                chain.push_back(i);
            }
        }
        // The view the next portal must lead to. It is set from the portal just found, not merely
        // flipped, so one wrong portal does not make the rest fail: with views 3, 2, 3 only the
        // first is reported.
        int expect = 2;
        for (size_t c = 0; c < chain.size(); ++c) {
            const size_t p = chain[c];
            if (E(p).cubeType != CubeType::Portal) continue;
            if (E(p).cameraType != expect)
                Error(p, "portals alternate into the 2D view and back, starting with the way in");
            expect = E(p).cameraType == 2 ? 3 : 2;
            // The tests below read both neighbours, which would be out of bounds at either end of
            // the chain.
            if (c == 0 || c + 1 == chain.size()) {
                Error(p, "a portal needs a chain neighbour on each side");
                continue;
            }
            const ElementData& last = E(chain[c - 1]);
            const ElementData& next = E(chain[c + 1]);
            if (E(p).cameraType == 2 && !(StartsWith(last.name, "JumpMax") && last.cubeType == CubeType::Jump)) {
                Error(p, "the way into 2D starts from a \"JumpMax\" pad of kind Jump");
            }
            if (E(p).cameraType == 3 && last.cubeType != CubeType::Pickable)
                Error(p, "the way back follows a Pickable");
            // Trigger 1 lies before the portal and trigger 2 after it; t0 and t3 are halfway from
            // each trigger to the neighbour on its side. With the last neighbour at 10 and t1 at
            // 20, t0 is 15; with it at 22, t0 is 21 and the order breaks.
            const double t1 = Z(p) - kPortalTriggerOneOffset, t2 = Z(p) + kPortalTriggerTwoOffset;
            const double t0 = last.pos.z + 0.5 * (t1 - last.pos.z), t3 = t2 + 0.5 * (next.pos.z - t2);
            if (!(last.pos.z < t0 && t0 < t1 && t1 <= Z(p) - kPortalHalfDepth && t2 < t3 && t3 < next.pos.z)) {
                Error(p, "its neighbours and trigger points are out of order along z");
            }
            // The role must still be in its jump at trigger 1. The message names the pad, as its
            // `jumpDistance` is what falls short.
            if (E(p).cameraType == 2 && last.pos.z + last.jumpDistance <= t1) {
                Error(chain[c - 1], "the jump into the portal ends before its trigger 1");
            }
            if (E(p).cameraType == 3) {
                // On the way out, `holdMusicTime` is the song time of the pad at trigger 2. The
                // role meets that pad `kPadReach` earlier along z, and the contact lead is added
                // to that moment; 5 ms of difference is allowed.
                const double padTime = rail_.TimeAt(t2 - kPadReach) + kContactLeadSeconds;
                if (std::fabs(padTime - E(p).holdMusicTime) > 0.005)
                    Error(p, "its pad's song time is not when it is met");
            }
        }
        // Holds also for a level without portals, as `expect` then keeps its first value.
        if (expect != 2) Error("the level ends in the 2D view");
        // What lies between a portal in and the portal out is seen in 2D, and holds no pad.
        bool in2D = false;
        // A portal's own `cameraType` is the view it leads to, so it switches the state and is not
        // compared with it.
        for (size_t i : order_) {
            const ElementData& e = E(i);
            if (e.cubeType == CubeType::Portal) {
                in2D = e.cameraType == 2;
                continue;
            }
            if (e.cameraType != (in2D ? 2 : 3)) Error(i, "its view does not match the portals around it");
            if (in2D && IsGround(e)) Error(i, "there are no pads in the 2D view");
        }
        // The elements pop in after a portal.
        for (size_t p : order_) {
            if (E(p).cubeType != CubeType::Portal) continue;
            for (size_t i : order_) {
                // Measured in song time, not distance. Elements at the portal's own time or
                // earlier are exempt: after a portal at 20.0 s, one at 20.4 s is reported and one
                // at 20.6 s is not.
                const double dt = E(i).musicTime - E(p).musicTime;
                if (i != p && dt > 0 && dt < kPortalClearSeconds && E(i).cubeType != CubeType::Floor) {
                    Error(i, "it comes within 0.5 s after a portal");
                }
            }
        }
    }

    void Times() {
        for (size_t i : order_) {
            const ElementData& e = E(i);
            // Start pads and floors are not placed by a song time, so they are left out.
            if (StartsWith(e.name, "Start") || e.cubeType == CubeType::Floor) continue;
            // The reach differs by kind, so two elements with the same song time may rightly lie
            // at different z.
            const double expected = rail_.ContactZ(e.musicTime, ReachOf(e), e.cameraType == 2);
            if (std::fabs(expected - e.pos.z) > kPlaceTolerance) {
                std::ostringstream out;
                out << "its song time " << e.musicTime << " s puts it at z " << expected;
                Error(i, out.str());
            }
        }
    }

    // The landing a jump launched from `origin` comes down on.
    std::optional<size_t> NextLanding(double origin) const {
        for (size_t i : order_) {
            // The small offset keeps a pad from being found as its own next landing.
            if (Z(i) > origin + 1e-4 && IsLanding(E(i)) && E(i).cameraType == 3) return i;
        }
        return std::nullopt;
    }

    bool PortalBetween(double from, double to) const {
        return std::any_of(order_.begin(), order_.end(),
                           [&](size_t i) { return E(i).cubeType == CubeType::Portal && Z(i) > from && Z(i) < to; });
    }

    void Jumps() {
        for (size_t i : order_) {
            const ElementData& e = E(i);
            // A `FollowEnd` pad launches a jump though none lands on it, and the start pad is
            // known only by name.
            const bool pad = e.cubeType == CubeType::Jump || e.cubeType == CubeType::JumpAccent ||
                             e.cubeType == CubeType::FollowEnd || StartsWith(e.name, "Start");
            if (!pad && e.cubeType != CubeType::Hold) continue;
            // A hold launches from its far end. Its `se.y` is negative, so a hold at z 40 with -8
            // launches from 48.
            const double origin = e.pos.z - (e.cubeType == CubeType::Hold ? e.se.y : 0.0f);
            const auto next = NextLanding(origin);
            // A jump that crosses a portal is measured against trigger 1 in `Chain` instead.
            if (!next || PortalBetween(origin, Z(*next))) continue;  // the finish, or the way into 2D
            // The role touches a pad before reaching its centre: from origin 10 to a landing at 30
            // with a reach of 1, `jumpDistance` must be 19.
            const double contact = Z(*next) - ReachOf(E(*next));
            if (std::fabs(origin + e.jumpDistance - contact) > kPlaceTolerance) {
                Error(i, "its jump does not end where the role meets the next landing");
            }
            // The distance covered in one step, at the speed in force when the next landing is
            // met. With a reach of 1 and a travel of 0.2, a gap of 2.3 is refused and 2.5 passes.
            const double travel = rail_.SpeedAt(E(*next).musicTime) * kStepSeconds;
            if (Z(*next) - origin <= 2 * (ReachOf(E(*next)) + travel)) {
                Error(*next, "it is too close to the pad before: the role would meet it rising");
            }
        }
    }

    void Holds() {
        for (size_t i : order_) {
            const ElementData& e = E(i);
            if (e.cubeType != CubeType::Hold) continue;
            const double end = e.pos.z - e.se.y;
            if (e.se.x != 0 || !(e.se.y < 0)) Error(i, "a hold's marks are (0, -length)");
            // `kHoldCatch` stands on both sides and cancels out, so the limit in effect is the
            // half width less the role's radius.
            if (std::fabs(e.pos.x) + kHoldCatch > kFullHalfWidth + kHoldCatch - kRoleRadius) {
                Error(i, "a hold stays within the track");
            }
            float previous = e.pos.z;
            for (float z : e.holdPointList) {
                // Strict on both sides, so duplicates and points on either end are refused.
                // `previous` moves on even after a bad point, so each is compared with the one
                // just before it.
                if (!(z > previous && z < end)) Error(i, "its points lie in order along the hold");
                previous = z;
            }
            // For a hold, `holdMusicTime` is when the role meets the far end, while `musicTime`
            // belongs to its near end.
            if (std::fabs(rail_.ContactZ(e.holdMusicTime, kPadReach, false) - end) > kPlaceTolerance) {
                Error(i, "its end pad's song time is not when it is met");
            }
        }
    }

    void Follows() {
        for (size_t c = 0; c < order_.size(); ++c) {
            const size_t i = order_[c];
            if (E(i).cubeType != CubeType::Follow) continue;
            // Skips whatever is not a pad, so the first pad after the start of the run decides
            // whether it is closed properly.
            size_t k = c + 1;
            while (k < order_.size() && (E(order_[k]).cubeType == CubeType::FollowMid || !IsGround(E(order_[k])))) ++k;
            if (k == order_.size() || E(order_[k]).cubeType != CubeType::FollowEnd) {
                Error(i, "a follow run ends in a FollowEnd pad, with no other pad on the way");
                continue;
            }
            if (Z(order_[k]) - Z(i) >= kFollowLength - kFollowFrontDepth) Error(i, "a follow run stays under 100 long");
        }
    }

    void Clearances() {
        // Stays 0 when there is no landing past the start.
        double firstLanding = 0;
        for (size_t i : order_) {
            if (IsLanding(E(i)) && Z(i) > 0) {
                firstLanding = Z(i);
                break;
            }
        }
        for (size_t i : order_) {
            const ElementData& e = E(i);
            // `FollowMid` is exempt, as it belongs to a follow run between its pads.
            const bool pick = IsPickUp(e) && e.cubeType != CubeType::FollowMid;
            if (!pick && e.cubeType != CubeType::Portal) continue;
            if (Z(i) < firstLanding) Error(i, "it lies too near the start");
            // The gap applies both before and behind a pad: a reach of 1, a half depth of 0.5 and
            // the margin of 0.1 need at least 1.6. An element near several pads is reported once
            // for each.
            for (size_t g : order_) {
                // A revive puts the role back on a pad; nothing is to be taken there.
                if (IsGround(E(g)) && std::fabs(Z(g) - Z(i)) < ReachOf(e) + kPadHalfDepth + kClearMargin) {
                    Error(i, "it lies on a revive spot (" + E(g).name + ")");
                }
            }
        }
    }

    const MapData& map_;
    const std::vector<int>& lines_;
    // Knows only the starting speed until `BuildRail` has run.
    LevelRail rail_;
    // Indices into `map_.elements`, not copies, so that `lines_` can still be looked up with the
    // same index.
    std::vector<size_t> order_;
    std::vector<std::string> errors_;
};

}  // namespace

// The checker lives only for this call, so the references it keeps, even to the default empty
// `lines`, stay valid throughout.
std::vector<std::string> CheckLevel(const MapData& map, const std::vector<int>& lines) {
    return Checker(map, lines).Run();
}

}  // namespace bake

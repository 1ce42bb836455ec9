/*
 * Lays a score's lead notes out along the level as elements the role touches in time with the
 * music. Build walks the notes in order and hands each to the method for its kind; those that use
 * up several notes return the index of the last one. Jumps are joined in two steps: Launch
 * remembers the element that throws the role, and the next Land sets that element's jump distance
 * once the landing's place is known. LevelRail turns times into positions, and its speed changes
 * at the portals, so positions must be worked out in the order the role reaches them. Notes that
 * cannot be played end the build with a ScoreError.
 */
#include "LevelBuilder.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "LevelRail.h"
#include "game/run/map/LevelGeometry.h"

namespace bake {

namespace {

using namespace level;

// Sideways room kept inside the steering range for landings.
constexpr double kContourLimit = 2.0;
// Seconds the camera needs between the entry pad and the portal, and between the last 2D note and
// the way back, for its blend and the overlay's fades.
constexpr double kTurnSeconds = 0.6;
// The shortest jump out of a hold, and the shortest hold worth rolling along.
constexpr double kHoldJumpSeconds = 0.25, kMinHoldLength = 1.0;
constexpr float kSlideOffset = 1.5f;

// A lead note with its times in seconds and the section it falls in. Both pointers lead into the
// score, which has to outlive the notes.
struct Note {
    const ScoreNote* source;
    double time, seconds;
    bool view2D;
    const ScoreSection* section;
};

// holdMusicTime starts out equal to musicTime; a hold and the portal back set a later one
// themselves. Callers often pass z as 0 and fill it in afterwards, because it depends on the
// element's reach.
ElementData Record(int id, CubeType kind, const char* name, double z, double x, double time) {
    ElementData e;
    e.id = id;
    e.cubeType = kind;
    e.name = name;
    e.pos = {static_cast<float>(x), 0.0f, static_cast<float>(z)};
    e.musicTime = static_cast<float>(time);
    e.holdMusicTime = e.musicTime;
    return e;
}

// Holds the state of one level while it is built. Build moves the result out, so an object serves
// for one level only.
class Builder {
public:
    Builder(const Score& score, float speed) : score_(score), speed_(speed), rail_(speed, score.delay) {
        // A score without a 2D speed of its own keeps the forward speed there.
        speed2D_ = score.speed2D > 0 ? score.speed2D : speed;
    }

    BuiltLevel Build(const std::string& timelineAddress) {
        const ScorePart* lead = score_.Part("lead");
        if (!lead || lead->notes.empty()) throw ScoreError("the score has no lead notes to land on");
        for (const ScoreNote& n : lead->notes) {
            // The last section starting at or before the note wins, so a note exactly on a
            // boundary belongs to the new section; the small tolerance absorbs rounding in the
            // beats. The score needs at least one section.
            const ScoreSection* section = &score_.sections.front();
            for (const ScoreSection& s : score_.sections) {
                if (s.beat <= n.beat + 1e-9) section = &s;
            }
            notes_.push_back({&n, score_.SecondsAt(n.beat), score_.SecondsAt(n.beats), section->view2D, section});
        }
        // Sideways positions are measured from the first note's key, which puts that note in the
        // middle.
        reference_ = notes_.front().source->keys.front();
        // Stretch2D relies on this: it reads the notes before and after the stretch without
        // checking that they exist.
        if (notes_.front().view2D || notes_.back().view2D) {
            Fail(notes_.front().view2D ? notes_.front() : notes_.back(), "a level starts and ends in the 3D view");
        }

        level_.map.songTimelineAddress = timelineAddress;
        level_.map.forwardSpeed = speed_;
        level_.map.forwardSpeedTwo = static_cast<float>(speed2D_);
        level_.map.delayTime = static_cast<float>(score_.delay);
        // The first jump leaves from this element, so it is entered as the launcher below. Its
        // kind None keeps it from passing as the plain pad that Stretch2D asks for.
        ElementData start = Record(catalogue::kJumpMax, CubeType::None, "Start", 0, 0, 0);
        start.holdMusicTime = start.musicTime = 0;
        Add(start, score_.sections.front().line);
        launcher_ = 0;

        for (size_t i = 0; i < notes_.size(); ++i) {
            if (notes_[i].view2D) {
                // The index returned is the last note used, and the loop's own step moves past it.
                // For 2D notes 4 to 6 it is 7, since the way back also lands on note 7, and the
                // walk goes on at 8.
                i = Stretch2D(i);
                continue;
            }
            // Tested before the marks, so that Finish can refuse them and Hold can count on a next
            // note.
            const bool last = i + 1 == notes_.size();
            const LeadMarks& m = notes_[i].source->marks;
            if (last) {
                Finish(notes_[i]);
            } else if (m.followStart) {
                i = FollowRun(i);
            } else if (m.hold) {
                Hold(i);
            } else {
                Pad(i);
            }
        }
        return std::move(level_);
    }

private:
    [[noreturn]] static void Fail(const Note& n, const std::string& message) {
        throw ScoreError("line " + std::to_string(n.source->line) + ": " + message);
    }

    // Turns pitch into a sideways place. With a sway of 0.25, a key 4 above the first gives x 1.0,
    // and one 12 above gives 3.0, held to 2.0.
    double Contour(const Note& n) const {
        const double x = (n.source->keys.front() - reference_) * score_.sway;
        return std::clamp(x, -kContourLimit, kContourLimit);
    }

    // Keeps lines in step with elements, one source line for each. The vector may grow here, which
    // makes references from At invalid, so elements are remembered by index.
    size_t Add(ElementData e, int line) {
        level_.map.elements.push_back(std::move(e));
        level_.lines.push_back(line);
        return level_.map.elements.size() - 1;
    }
    ElementData& At(size_t i) { return level_.map.elements[i]; }

    // The landing at `index` is where the role arrives: the element that launched it aims there.
    void Land(size_t index, const Note& n) {
        // Closes the open jump, if there is one. It must run before Launch for the same element,
        // because it clears the launch state that Launch sets.
        ElementData& e = At(index);
        // The role touches the element's near edge, a reach before its centre, so the jump is
        // measured to there.
        const double contact = e.pos.z - ReachOf(e);
        if (launcher_) {
            ElementData& from = At(*launcher_);
            const double origin = launchOrigin_.value_or(from.pos.z);
            from.jumpDistance = static_cast<float>(contact - origin);
            const double gap = e.pos.z - origin;
            // Leaves room for the reach and one step of movement at both ends. With a reach of 1
            // and a step of 0.2 units, the gap must be more than 2.4.
            if (gap <= 2 * (ReachOf(e) + rail_.SpeedAt(n.time) * kStepSeconds)) {
                Fail(n,
                     "this note comes too soon after the one before to be a landing of its own; make both part "
                     "of a follow run ( ... )");
            }
            if (pendingExtra_) {
                // A partner or a coin half way along the jump.
                ElementData extra = *pendingExtra_;
                // From origin 10 to contact 20 the extra stands at 15, and its time is when the
                // role reaches its near edge.
                const double z = (origin + contact) / 2;
                extra.pos = {static_cast<float>((from.pos.x + e.pos.x) / 2), 0.0f, static_cast<float>(z)};
                const double time = rail_.TimeAt(z - ReachOf(extra)) + kContactLeadSeconds;
                extra.musicTime = extra.holdMusicTime = static_cast<float>(time);
                // May move the elements in memory: e and from must not be used after this, hence
                // the fresh At(index) below. The extra follows its landing in the list although it
                // lies nearer, so the list is not in order of z.
                Add(extra, pendingLine_);
            }
        }
        pendingExtra_.reset();
        launcher_.reset();
        launchOrigin_.reset();
        // Marks just the first landing in a section that has a look of its own; later ones find
        // the flag set.
        if (n.section->look && !lookSwitched_[n.section]) {
            lookSwitched_[n.section] = true;
            At(index).istheme = true;
        }
    }

    // An origin is given when the jump starts somewhere other than the element's own z, as at the
    // end of a hold. A partner or coin can only be prepared here, since its place depends on where
    // the jump ends; with both marks the partner wins.
    void Launch(size_t index, const Note& n, std::optional<double> origin = std::nullopt) {
        launcher_ = index;
        launchOrigin_ = origin;
        const LeadMarks& m = n.source->marks;
        if (m.partner || m.coin) {
            pendingExtra_ = m.partner ? Record(catalogue::kPartner, CubeType::Partner, "Partner", 0, 0, 0)
                                      : Record(catalogue::kPickableContinuous, CubeType::PickableContinuous,
                                               "PickableContinuous", 0, 0, 0);
            pendingLine_ = n.source->line;
        }
    }

    void Motion(ElementData& e, const Note& n) {
        const LeadMarks& m = n.source->marks;
        if (m.slide) {
            e.updateType = ElementUpdateType::Move;
            // The pad's x stays where the note puts it, and mstartPos is the offset to the side,
            // cut short at the steering limit. At x 1.0 a slide of +1 gives an offset of 1.5 if
            // the limit allows it; less than half a unit is refused.
            const float to = std::clamp(e.pos.x + m.slide * kSlideOffset, -kSteerLimit, kSteerLimit);
            e.mstartPos = {to - e.pos.x, 0.0f, 0.0f};
            if (std::fabs(e.mstartPos.x) < 0.5f) Fail(n, "no room to slide in from that side");
        } else if (m.cycle) {
            // Placed so that the sweep passes the note's x as the role arrives.
            e.updateType = ElementUpdateType::MoveCycle;
            // Sweeping pads take turns in direction, counted over the whole level.
            e.msLeft = (cycles_++ % 2) == 1;
            const double target = std::clamp<double>(e.pos.x, -(kCycleHalfWidth - 0.15), kCycleHalfWidth - 0.15);
            // How far the pad sweeps while the role covers its reach. With a reach of 1, a rate of
            // 0.5 and a target of 0.8, the pad is placed at 0.3, or at 1.3 when it starts to the
            // left.
            const double arrival = ReachOf(e) * kCycleRate * (e.msLeft ? -1 : 1);
            e.pos.x = static_cast<float>(target - arrival);
        }
    }

    void Pad(size_t i) {
        const Note& n = notes_[i];
        const bool accent = n.source->marks.accent;
        ElementData e =
            Record(accent ? catalogue::kJumpAccent : catalogue::kJump, accent ? CubeType::JumpAccent : CubeType::Jump,
                   accent ? "JumpAccent" : "Jump", 0, Contour(n), n.time);
        e.pos.z = static_cast<float>(rail_.ContactZ(n.time, ReachOf(e), false));
        // Works on x alone, and before Add, which stores the element as it then is.
        Motion(e, n);
        const size_t index = Add(e, n.source->line);
        Land(index, n);
        Launch(index, n);
    }

    // Places a long element that the role rolls along, with a pad at its far end from which the
    // next jump leaves.
    void Hold(size_t i) {
        const Note& n = notes_[i];
        ElementData e = Record(catalogue::kHold, CubeType::Hold, "Hold", 0, Contour(n), n.time);
        e.pos.x = std::clamp(e.pos.x, -(kSteerLimit - 0.5f), kSteerLimit - 0.5f);
        e.pos.z = static_cast<float>(rail_.ContactZ(n.time, kHoldReach, false));
        // The end pad comes before the next note by at least a short jump.
        const double next = notes_[i + 1].time;
        // The second term is the time to cover three times a pad's reach and a step, which keeps
        // the next landing clear of Land's limit when the speed is low.
        const double gapSeconds = std::max(kHoldJumpSeconds, 3.0 * (kPadReach + speed_ * kStepSeconds) / speed_);
        // A hold from 2.0 s lasting 2 s, with the next note at 4.0 s and a gap of 0.25 s, ends at
        // 3.75 s rather than 4.0.
        const double end = std::min(n.time + n.seconds, next - gapSeconds);
        const double endPadZ = rail_.ContactZ(end, kPadReach, false);
        const double length = endPadZ - e.pos.z;
        if (length < kMinHoldLength) Fail(n, "this note is too short, or the next one too close, for a hold");
        // The length is stored as a negative number.
        e.se = {0.0f, static_cast<float>(-length)};
        e.holdMusicTime = static_cast<float>(end);
        // A point on each beat the role rolls over.
        const double beat = score_.SecondsAt(1);
        // Beats are counted from the start of the song, not of the hold, and keep 0.15 s away from
        // both ends. With a beat of 0.5 s, a hold from 2.0 to 3.75 s gets points at 2.5, 3.0 and
        // 3.5.
        for (double t = std::ceil((n.time + 0.15) / beat) * beat; t < end - 0.15; t += beat) {
            e.holdPointList.push_back(static_cast<float>(rail_.ContactZ(t, kHoldPointHalfDepth + kRoleRadius, false)));
        }
        const size_t index = Add(e, n.source->line);
        Land(index, n);
        // The next jump is measured from the end pad, although the element's own z is at the start
        // of the hold.
        Launch(index, n, endPadZ);
    }

    // Lays one long tile for the first note, a small element for each note between, and an end pad
    // for the last. The role stays on the tile between them, so only the tile is landed on and
    // only the end pad launches.
    size_t FollowRun(size_t first) {
        size_t last = first;
        while (last < notes_.size() && !notes_[last].source->marks.followEnd) ++last;
        // Three notes give the tile, one middle element and the end pad.
        if (last - first < 2) Fail(notes_[first], "a follow run needs at least three notes");
        if (last + 1 >= notes_.size())
            Fail(notes_[last], "a follow run cannot end the song: the finish comes after it");
        for (size_t i = first; i <= last; ++i) {
            if (notes_[i].view2D) Fail(notes_[i], "a follow run stays in the 3D view");
        }
        ElementData tile = Record(catalogue::kFollow, CubeType::Follow, "Follow", 0, 0, notes_[first].time);
        tile.pos.z = static_cast<float>(rail_.ContactZ(notes_[first].time, kFollowReach, false));
        const size_t tileIndex = Add(tile, notes_[first].source->line);
        Land(tileIndex, notes_[first]);
        for (size_t i = first + 1; i < last; ++i) {
            ElementData mid =
                Record(catalogue::kFollowMid, CubeType::FollowMid, "FollowMid", 0, Contour(notes_[i]), notes_[i].time);
            mid.pos.z = static_cast<float>(rail_.ContactZ(notes_[i].time, kPickReach, false));
            Add(mid, notes_[i].source->line);
        }
        ElementData end = Record(catalogue::kFollowEnd, CubeType::FollowEnd, "FollowEnd", 0, 0, notes_[last].time);
        end.pos.z = static_cast<float>(rail_.ContactZ(notes_[last].time, kPadReach, false));
        // The end pad has to lie on the tile, short of its end by the front depth.
        if (end.pos.z - tile.pos.z >= kFollowLength - kFollowFrontDepth) {
            Fail(notes_[first],
                 "this follow run is too long: keep it under " + std::to_string(int(kFollowLength)) + " units");
        }
        const size_t endIndex = Add(end, notes_[last].source->line);
        Launch(endIndex, notes_[last]);
        return last;
    }

    // Nothing is launched from here, so the finish is the one landing that leaves no jump open.
    void Finish(const Note& n) {
        if (n.source->marks.hold || n.source->marks.followStart || n.source->marks.cycle || n.source->marks.slide) {
            Fail(n, "the last note is the finish: it takes no marks");
        }
        ElementData e = Record(catalogue::kFinish, CubeType::Finish, "Finish", 0, 0, n.time);
        e.pos.z = static_cast<float>(rail_.ContactZ(n.time, kPadReach, false));
        if (e.pos.z <= kFinishMinZ) Fail(n, "the finish must lie beyond z " + std::to_string(int(kFinishMinZ)));
        const size_t index = Add(e, n.source->line);
        Land(index, n);
    }

    // The portal chain around the 2D notes from `first` on; returns the last of them.
    size_t Stretch2D(size_t first) {
        size_t last = first;
        while (last + 1 < notes_.size() && notes_[last + 1].view2D) ++last;
        const Note& entry = notes_[first];
        // A hold has a launch origin, and accents, follow ends and the start are of other kinds,
        // so none of them passes. The pad that ends an earlier 2D stretch is of kind Jump and
        // does, so it can lead straight into another stretch.
        if (!launcher_ || At(*launcher_).cubeType != CubeType::Jump || launchOrigin_) {
            Fail(entry, "the note before a 2D stretch must be a plain pad, to carry the role into the portal");
        }
        const Note& exit = notes_[last + 1];
        const LeadMarks& em = exit.source->marks;
        if (em.hold || em.followStart || em.accent || em.slide || em.cycle || last + 2 >= notes_.size()) {
            Fail(exit, "the note after a 2D stretch must be a plain pad, and not the last");
        }

        // The entry pad becomes a full-width "JumpMax" pad whose jump lasts past the switch.
        ElementData& pad = At(*launcher_);
        pad.id = catalogue::kJumpMax;
        pad.name = "JumpMax";
        // Takes back any slide or sweep that Motion gave the pad, and the sideways place from its
        // pitch.
        pad.updateType = ElementUpdateType::None;
        pad.pos.x = 0;
        const double padTime = pad.musicTime;
        // The portal comes early enough for the role to be through it before the first 2D note. If
        // clearing took 0.3 s, a note at 5.0 s would put the portal at 4.6 s and need the pad at
        // 4.0 s or earlier.
        const double portalTime = entry.time - kPortalClearSeconds - 0.1;
        if (portalTime - padTime < kTurnSeconds) {
            Fail(entry, "leave at least " + std::to_string(kTurnSeconds + kPortalClearSeconds + 0.1).substr(0, 3) +
                            " s between the last 3D note and the first 2D one");
        }
        ElementData portal = Record(catalogue::kPortal, CubeType::Portal, "Portal", 0, 0, portalTime);
        portal.cameraType = 2;
        portal.pos.z = static_cast<float>(rail_.ContactZ(portalTime, kPortalReach, true));
        pad.jumpDistance = static_cast<float>(portal.pos.z + kPortalTriggerTwoOffset - pad.pos.z);
        // The pad's jump ends at the portal's second trigger and not at a landing, so it is closed
        // by hand, and a partner or coin waiting for it is dropped.
        pendingExtra_.reset();
        launcher_.reset();
        Add(portal, entry.source->line);
        // Follows the portal's own placing and comes before the coins', whose positions have to
        // count with the 2D speed.
        rail_.ChangeSpeed(portalTime - kContactLeadSeconds, speed2D_);

        // The notes are coins on the 2D ground; the last one, of kind Pickable, turns the view back.
        std::vector<size_t> coins;
        for (size_t i = first; i <= last; ++i) {
            const bool turn = i == last;
            ElementData coin = Record(turn ? catalogue::kPickable : catalogue::kPickableContinuous,
                                      turn ? CubeType::Pickable : CubeType::PickableContinuous,
                                      turn ? "Pickable" : "PickableContinuous", 0, 0, notes_[i].time);
            coin.cameraType = 2;
            coin.pos.z = static_cast<float>(rail_.ContactZ(notes_[i].time, kPickReach, true));
            coins.push_back(Add(coin, notes_[i].source->line));
        }
        const double turnZ = At(coins.back()).pos.z;
        // The ground starts at the farther of two points: just past the second trigger, or where
        // the role has got to once it is clear of the portal.
        double floorZ = std::max(portal.pos.z + kPortalTriggerTwoOffset + 1.0,
                                 portal.pos.z + kPortalClearSeconds * speed2D_ + kFloorFrontDepth + kRoleRadius);
        // Tiles follow each other at their length less the front depth. With length 20, depth 2, a
        // start at 10 and the last coin at 40, tiles stand at 10 and 28; the next, at 46, is past
        // the limit of 38.
        for (; floorZ < turnZ - kFloorFrontDepth; floorZ += kFloorLength - kFloorFrontDepth) {
            ElementData floor =
                Record(catalogue::kFloor, CubeType::Floor, "Floor", floorZ, 0,
                       rail_.TimeAt(floorZ - kFloorFrontDepth - kRoleRadius + kRole2DBack) + kContactLeadSeconds);
            floor.cameraType = 2;
            Add(floor, entry.source->line);
        }

        // The way back: the portal, its pad at trigger 2, then a "JumpMax" pad on the next note.
        const double backTime = exit.time - kTurnSeconds;
        if (backTime - notes_[last].time < kTurnSeconds) {
            Fail(exit, "leave at least " + std::to_string(2 * kTurnSeconds).substr(0, 3) +
                           " s between the last 2D note and the next 3D one");
        }
        ElementData back = Record(catalogue::kPortal, CubeType::Portal, "Portal", 0, 0, backTime);
        back.pos.z = static_cast<float>(rail_.ContactZ(backTime, kPortalReach, false));
        // The portal is placed at the 2D speed; its pad's time and the next pad are worked out at
        // the forward speed.
        rail_.ChangeSpeed(backTime - kContactLeadSeconds, speed_);
        const double backPadZ = back.pos.z + kPortalTriggerTwoOffset;
        // The time at which the role reaches the pad at the second trigger, later than the
        // portal's own contact.
        back.holdMusicTime = static_cast<float>(rail_.TimeAt(backPadZ - kPadReach) + kContactLeadSeconds);
        Add(back, exit.source->line);

        ElementData next = Record(catalogue::kJumpMax, CubeType::Jump, "JumpMax", 0, 0, exit.time);
        next.pos.z = static_cast<float>(rail_.ContactZ(exit.time, kPadReach, false));
        const size_t nextIndex = Add(next, exit.source->line);
        // No launcher is open here, so this only deals with a change of look; the jump onto this
        // pad belongs to the portal.
        Land(nextIndex, exit);
        Launch(nextIndex, exit);
        return last + 1;
    }

    const Score& score_;
    float speed_;
    double speed2D_;
    LevelRail rail_;
    std::vector<Note> notes_;
    int reference_ = 60;
    BuiltLevel level_;
    // An index, not a pointer, because adding elements may move them.
    std::optional<size_t> launcher_;      // the element whose jump the next landing ends
    std::optional<double> launchOrigin_;  // where that jump starts, when not at its origin
    // Set by Launch and placed by the next Land; its position and time mean nothing until then.
    std::optional<ElementData> pendingExtra_;
    int pendingLine_ = 0;
    int cycles_ = 0;
    std::map<const ScoreSection*, bool> lookSwitched_;
};

}  // namespace

BuiltLevel BuildLevel(const Score& score, float forwardSpeed, const std::string& timelineAddress) {
    return Builder(score, forwardSpeed).Build(timelineAddress);
}

}  // namespace bake

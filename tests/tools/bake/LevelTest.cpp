/*
 * Turns short score texts into levels and checks their geometry, their timing and the messages
 * given for bad input. A score goes through Score::Parse and BuildLevel, which yields a map of
 * elements together with line data; CheckLevel reads both and returns a list of errors. The first
 * test measures a sample level, the second feeds in scores that must throw a ScoreError, and the
 * third damages a good level and expects CheckLevel to notice. Expected values follow from the
 * notes' times and the speed, so changing kLevel or kSpeed means working them out again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "LevelBuilder.h"
#include "LevelChecks.h"
#include "Score.h"
#include "game/run/map/LevelGeometry.h"

namespace {

using bake::BuildLevel;
using bake::CheckLevel;
using bake::Score;

// Every kind of element in 10 bars at 120 beats a minute (half a second a beat).
constexpr const char* kLevel = R"(
tempo 120
meter 4
key C major
speed2d 12
part lead program 0
section a bars 4
lead: | c5:1 d5 e5@ f5 | g5:2~ e5:1< c5$ | (c5:1/2 d5 e5 f5 g5 a5 b5 c6) | d5:1% e5 c5:2 |
section b bars 3 2d
lead: | r:2 e5:1 f5 | g5:1 a5 b5 r:1 | r:4 |
section c bars 3 look
lead: | c5:1 d5 e5 f5 | g5:1 a5 g5 e5 | c6:4 |
)";
// Units of z per second: a beat of half a second covers 5 units.
constexpr float kSpeed = 10;

// A ScoreError thrown while parsing or laying out passes through to the caller, which the
// rejection test depends on.
bake::BuiltLevel Built(const std::string& score = kLevel) {
    return BuildLevel(Score::Parse(score), kSpeed, "Assets/_Resources/Level/Music/test.asset");
}

// The nth element of a kind (and, when given, a name).
ElementData& Find(MapData& map, CubeType kind, int nth = 0, const char* name = nullptr) {
    for (ElementData& e : map.elements) {
        // nth drops only on a match, because && stops before nth-- for other elements: with nth 2,
        // two matches are passed over and the third is returned. The result refers into the map,
        // so a change made through it alters the level.
        if (e.cubeType == kind && (!name || e.name == name) && nth-- == 0) return e;
    }
    // An index past the last match ends here, and gtest reports the exception as a failure of the
    // test.
    throw std::runtime_error("no such element");
}

// Indices count matches in map order. For kLevel, the opening c5 d5 e5 f5 are Jump 0 to 3, e5:1<
// is Jump 4, c5$ is Jump 5 and d5:1% is Jump 6; the hold and the follow run have kinds of their
// own and do not count.
TEST(Level, BuildsEveryKindOnTheBeat) {
    const bake::BuiltLevel level = Built();
    const std::vector<std::string> errors = CheckLevel(level.map, level.lines);
    // gtest evaluates errors.front() only when the expectation fails, and then the list has an
    // entry.
    EXPECT_TRUE(errors.empty()) << errors.front();

    // Find hands out mutable references, so it needs a copy of the const level's map.
    MapData map = level.map;
    // Before the first portal the railway runs at one speed: a landing is touched, half a frame early,
    // where the railway is delay + its note's time after the start.
    const float reach = level::kRoleRadius + level::kPadHalfDepth;
    const ElementData& second = Find(map, CubeType::Jump, 1);
    // d5 comes at 0.5 s and the delay is 1 s, so the touch is at z 15 less the distance covered in
    // kContactLeadSeconds.
    EXPECT_FLOAT_EQ(second.pos.z - reach, kSpeed * (1.0f + 0.5f - level::kContactLeadSeconds));
    EXPECT_FLOAT_EQ(second.musicTime, 0.5f);
    // The first landing is straight ahead; x follows the tune (d5 is two semitones above c5).
    EXPECT_EQ(Find(map, CubeType::Jump, 0).pos.x, 0.0f);
    EXPECT_FLOAT_EQ(second.pos.x, 2 * 0.25f);
    // The start pad's jump ends where the role meets the first landing.
    const ElementData& start = map.elements.front();
    EXPECT_EQ(start.name, "Start");
    EXPECT_FLOAT_EQ(start.jumpDistance, Find(map, CubeType::Jump, 0).pos.z - reach);

    // The hold lasts until a short jump before the next note, and its end pad carries that time.
    const ElementData& hold = Find(map, CubeType::Hold);
    EXPECT_FLOAT_EQ(hold.musicTime, 2.0f);
    // The next note falls on beat 6, at 3.0 s, and the hold lets go 0.25 s before it.
    EXPECT_FLOAT_EQ(hold.holdMusicTime, 2.75f);
    // se.y stores the length as a negative number. From 2.0 to 2.75 s the railway covers 7.5
    // units; measured between centres, the length also gains the end pad's reach and loses the
    // hold's own.
    EXPECT_NEAR(-hold.se.y, kSpeed * 0.75f + reach - (level::kHoldEdgeDepth + level::kRoleRadius), 1e-4);
    // An assertion rather than an expectation, as the next line reads the first point.
    ASSERT_EQ(hold.holdPointList.size(), 1u);  // the beat at 2.5 s
    EXPECT_GT(hold.holdPointList[0], hold.pos.z);

    // The follow run: a wide tile, six middle notes, a wide end pad.
    EXPECT_EQ(Find(map, CubeType::Follow).musicTime, 4.0f);
    // The eight notes of half a beat start at 4.0 s and lie 0.25 s apart, so the sixth middle one
    // is at 4.0 + 6 * 0.25 = 5.5.
    EXPECT_FLOAT_EQ(Find(map, CubeType::FollowMid, 5).musicTime, 5.5f);
    EXPECT_EQ(Find(map, CubeType::FollowEnd).musicTime, 5.75f);
    EXPECT_EQ(Find(map, CubeType::Partner).cameraType, 3);
    EXPECT_EQ(Find(map, CubeType::Jump, 4).updateType, ElementUpdateType::Move);
    EXPECT_EQ(Find(map, CubeType::Jump, 6).updateType, ElementUpdateType::MoveCycle);

    // The 2D stretch: into the portal from a "JumpMax" pad, coins on the ground, and back.
    const ElementData& in = Find(map, CubeType::Portal, 0);
    const ElementData& back = Find(map, CubeType::Portal, 1);
    // A portal's cameraType is the view it leads to: 2 for the 2D view, 3 for the 3D one.
    EXPECT_EQ(in.cameraType, 2);
    EXPECT_EQ(back.cameraType, 3);
    EXPECT_EQ(Find(map, CubeType::Jump, 0, "JumpMax").musicTime, 7.0f);
    // Section b starts on beat 16 and rests for two beats, so its fifth and last note, b5, falls
    // on beat 22, which is 11.0 s.
    EXPECT_EQ(Find(map, CubeType::Pickable).musicTime, 11.0f);
    EXPECT_GT(back.holdMusicTime, back.musicTime);
    // The look switches on the first landing after the way back.
    const ElementData& after = Find(map, CubeType::Jump, 1, "JumpMax");
    EXPECT_TRUE(after.istheme);
    // Sections a and b take 16 and 12 beats, so section c starts on beat 28, at 14.0 s.
    EXPECT_EQ(after.musicTime, 14.0f);
    const ElementData& finish = map.elements.back();
    EXPECT_EQ(finish.name, "Finish");
    // The last note of the score, c6 on beat 36, becomes the finish.
    EXPECT_EQ(finish.musicTime, 18.0f);
}

TEST(Level, RejectsScoresThatCannotBeLaidOut) {
    const std::string head = "tempo 120\nmeter 4\nkey C\npart lead program 0\n";
    // Gives a case a finish far enough out: after one bar, c6 falls on beat 48, at 24 s, well
    // beyond z 100 at this speed.
    const std::string tail = "section end bars 12\nlead: | c5:44 c6:4 |\n";
    struct Case {
        const char* what;
        std::string score;
        const char* reason;
    };
    // The beats of each section add up, so it is the layout that refuses these scores. An eighth
    // of a beat is 0.0625 s, and the short hold lasts 0.125 s. In the tight stretch d5 at 1.5 s
    // and e5 at 2.0 s leave half a second for the portal; the case with a hold leaves 3.5 s
    // between its notes, so that the hold itself is refused. The last case omits tail, which puts
    // its finish at 0.5 s, near z 15.
    const Case cases[] = {
        {"notes too close", head + "section a bars 1\nlead: | c5:1/8 d5 e5 f5 g5:7/2 |\n" + tail,
         "line 6: this note comes too soon"},
        {"a start in 2D", head + "section a bars 1 2d\nlead: | c5:4 |\n" + tail, "starts and ends in the 3D view"},
        {"a short hold", head + "section a bars 1\nlead: | c5:1/4~ d5:15/4 |\n" + tail,
         "too short, or the next one too close, for a hold"},
        {"a tight 2D stretch",
         head + "section a bars 1\nlead: | c5:3 d5:1 |\nsection b bars 1 2d\nlead: | e5:4 |\n" + tail,
         "between the last 3D note and the first 2D one"},
        {"a hold before 2D",
         head + "section a bars 1\nlead: | c5:4~ |\nsection b bars 1 2d\nlead: | r:3 d5:1 |\n" + tail,
         "before a 2D stretch must be a plain pad"},
        {"an early finish", head + "section a bars 1\nlead: | c5:1 d5:3 |\n", "the finish must lie beyond z 100"},
    };
    for (const Case& c : cases) {
        try {
            // The result is dropped: getting past this call means that nothing was thrown.
            Built(c.score);
            ADD_FAILURE() << c.what << ": laid out";
        } catch (const bake::ScoreError& e) {
            // The reason is a part of the message, so the wording around it may change without
            // breaking the case.
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(Level, ChecksRejectABrokenLevelAndNameItsLine) {
    struct Case {
        const char* what;
        std::function<void(MapData&)> breakIt;
        const char* reason;
    };
    const Case cases[] = {
        {"too fast", [](MapData& m) { m.forwardSpeed = 55; }, "is not between 0 and 50"},
        {"a long delay", [](MapData& m) { m.delayTime = 3; }, "not near 1 s"},
        {"the start moved", [](MapData& m) { m.elements.front().pos.x = 1; },
         "a full-width pad of kind None at the origin"},
        {"two starts", [](MapData& m) { Find(m, CubeType::Jump).name = "Start2"; }, "one start pad, not 2"},
        {"an early finish", [](MapData& m) { m.elements.back().pos.z = 50; }, "the finish comes last"},
        {"two finishes", [](MapData& m) { Find(m, CubeType::Jump, 2).name = "Finish"; }, "one \"Finish\", not 2"},
        {"a raised pad", [](MapData& m) { Find(m, CubeType::Jump, 2).pos.y = 0.5f; }, "a pad lies at y 0"},
        {"a pad off the track", [](MapData& m) { Find(m, CubeType::Jump, 2).pos.x = 2.5f; }, "within x ±2.25"},
        {"a first landing aside", [](MapData& m) { Find(m, CubeType::Jump).pos.x = 0.3f; },
         "the first landing lies at x 0"},
        {"off the beat", [](MapData& m) { Find(m, CubeType::Jump, 2).pos.z += 0.5f; }, "line 8: Jump at z"},
        {"a jump too short", [](MapData& m) { Find(m, CubeType::Jump, 1).jumpDistance -= 0.5f; },
         "its jump does not end where"},
        {"pads too close",
         [](MapData& m) { Find(m, CubeType::Jump, 1).pos.z = Find(m, CubeType::Jump, 0).pos.z + 1.0f; },
         "the role would meet it rising"},
        {"the wrong template", [](MapData& m) { Find(m, CubeType::Jump, 1).id = 4; },
         "catalogue index 4 is not of its kind"},
        {"a hold's marks", [](MapData& m) { Find(m, CubeType::Hold).se.x = 0.5f; }, "marks are (0, -length)"},
        {"hold points out of order", [](MapData& m) { Find(m, CubeType::Hold).holdPointList = {500}; },
         "its points lie in order"},
        {"a hold's end time", [](MapData& m) { Find(m, CubeType::Hold).holdMusicTime += 0.2f; },
         "its end pad's song time"},
        {"a follow run without its end",
         [](MapData& m) {
             ElementData& e = Find(m, CubeType::FollowEnd);
             // The id changes with the kind, because a catalogue index must fit its kind; changing
             // the kind alone would break the template rule too.
             e.cubeType = CubeType::Jump, e.id = 2;
         },
         "a follow run ends in a FollowEnd pad"},
        {"carried forward",
         [](MapData& m) { Find(m, CubeType::Jump, 2).updateType = ElementUpdateType::MoveForwardWithBall; },
         "only sliding and sweeping motions"},
        {"a wide sweep", [](MapData& m) { Find(m, CubeType::Jump, 6).pos.x = 1.8f; }, "starts within x ±1.5"},
        {"a slide forward", [](MapData& m) { Find(m, CubeType::Jump, 4).mstartPos.z = 3; }, "moves sideways only"},
        {"two portals in", [](MapData& m) { Find(m, CubeType::Portal, 1).cameraType = 2; }, "portals alternate"},
        {"no Pickable before the way back",
         [](MapData& m) {
             ElementData& e = Find(m, CubeType::Pickable);
             // Leaves the 2D stretch with coins but without the Pickable that has to come before
             // the second portal.
             e.cubeType = CubeType::PickableContinuous, e.id = 5;
         },
         "the way back follows a Pickable"},
        {"a short entry jump", [](MapData& m) { Find(m, CubeType::Jump, 0, "JumpMax").jumpDistance = 1; },
         "ends before its trigger 1"},
        {"the way back's pad time", [](MapData& m) { Find(m, CubeType::Portal, 1).holdMusicTime += 0.1f; },
         "its pad's song time"},
        {"a pad in 2D",
         [](MapData& m) {
             ElementData& e = Find(m, CubeType::PickableContinuous, 2);
             e.cubeType = CubeType::Jump, e.id = 2;
         },
         "there are no pads in the 2D view"},
        {"a coin seen in 3D", [](MapData& m) { Find(m, CubeType::PickableContinuous, 2).cameraType = 3; },
         "does not match the portals around it"},
        {"a coin right after the portal",
         [](MapData& m) {
             // Moves the song time and leaves the position alone; 0.3 s falls inside the 0.5 s
             // that must stay free after a portal.
             Find(m, CubeType::PickableContinuous, 1).musicTime = Find(m, CubeType::Portal).musicTime + 0.3f;
         },
         "within 0.5 s after a portal"},
        {"a partner on a pad", [](MapData& m) { Find(m, CubeType::Partner).pos.z = Find(m, CubeType::Jump, 2).pos.z; },
         "lies on a revive spot"},
        {"a partner at the start", [](MapData& m) { Find(m, CubeType::Partner).pos.z = 3; }, "too near the start"},
    };
    for (const Case& c : cases) {
        // A new level for each case keeps one case's damage from the next. level.lines stays as
        // built, and the cases change elements in place without adding or removing any.
        bake::BuiltLevel level = Built();
        c.breakIt(level.map);
        const std::vector<std::string> errors = CheckLevel(level.map, level.lines);
        // One change can break several rules at once, so the expected reason may stand anywhere in
        // the list.
        const bool found = std::any_of(errors.begin(), errors.end(),
                                       [&](const std::string& e) { return e.find(c.reason) != std::string::npos; });
        EXPECT_TRUE(found) << c.what << ": " << (errors.empty() ? "no error" : errors.front());
    }
}

}  // namespace

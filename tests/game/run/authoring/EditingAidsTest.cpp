// The level editing aids: rhythm markers from a song's timeline, the 2D stretch, marker colours,
// percentage marks, the curve, and the elements' own drawings.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SongTimeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Gizmos.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/run/authoring/BezierEditor.h"
#include "game/run/authoring/EditorRhythmLine.h"
#include "game/run/authoring/PercentageLine.h"
#include "game/run/authoring/PercentageLineText.h"
#include "game/run/elements/Jump.h"
#include "game/run/elements/Pickable.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Gizmos;
using engine::Vec3;

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};
// Drawn compares colours exactly, so these fractions must equal the ones the drawing code uses; a
// rounded yellow would match nothing.
constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};

// Most tests here set up a component, collect the gizmos and compare the primitives it drew; the
// others call the layout methods and read positions back. The runtime and the gizmo list are
// shared by the whole process, so both are put back around each test.
class EditingAids : public ::testing::Test {
protected:
    // The reset comes first so that objects left by another test cannot add their own lines to the
    // drawing. Gizmos are switched on for the test and off again afterwards.
    void SetUp() override {
        engine::Runtime::Get().Reset();
        Gizmos::SetEnabled(true);
    }
    void TearDown() override {
        Gizmos::SetEnabled(false);
        engine::Runtime::Get().Reset();
    }

    // Collects anew on every call, so a change made to a component shows in the next call. The
    // result keeps the drawing order, which lets tests index it: the first red cube, the last arc
    // segment.
    static std::vector<Gizmos::Primitive> Drawn(Gizmos::Shape shape, const Color& color) {
        Gizmos::Collect();
        std::vector<Gizmos::Primitive> out;
        for (const auto& p : Gizmos::primitives()) {
            if (p.shape == shape && p.color == color) out.push_back(p);
        }
        return out;
    }
};

// A timeline at 10 frames a second whose first track holds these (second, payload) events.
std::shared_ptr<engine::SongTimeline> Song(const std::vector<std::pair<double, int>>& events) {
    auto song = std::make_shared<engine::SongTimeline>();
    song->sampleRate = 10;
    engine::EventTrack track{"Marks", {}};
    for (const auto& [seconds, payload] : events) {
        engine::TimelineEvent e;
        // Samples are seconds times the rate, so second 3 becomes sample 30. Rounding instead of
        // cutting keeps a product just under a whole number from landing one sample early. Start
        // and end are equal, as a mark has no length.
        e.sample = e.endSample = std::llround(seconds * 10);
        e.payload = engine::TimelineEvent::Payload::Int;
        e.intValue = payload;
        track.events.push_back(e);
    }
    song->tracks.push_back(track);
    // A second, empty track, so the song holds more than the one that carries the marks.
    song->tracks.push_back({"Other", {}});
    return song;
}

// Two events of 80 form a pair, and a marker of 82 named "Portal" is put halfway between them. The
// pair at 1 s and 3 s lies at z 20 and 40, so its portal is at 30. Seven events and two portals
// make nine markers.
TEST_F(EditingAids, PortalPairsMarkTheirMidpointAndAlternateTheView) {
    auto& line = GameObject::Create("Lines").AddComponent<EditorRhythmLine>();
    // Speed 10 and a 1 s lead-in: z 10 + 10 t. An equal 2D speed leaves the stretch at ratio 1.
    line.SpeedTwo = 10;
    line.Song = Song({{0, 1}, {1, 80}, {3, 80}, {4, 1}, {5, 80}, {7, 80}, {8, 48}});
    line.EditorInit();

    struct Want {
        int value;
        float z;
        const char* name;
        int cameraType;
    };
    // The view changes with the pairs: the first carries 2 as far as its portal and 3 from its
    // closing mark on, the second carries 3 as far as its portal and 2 from there on.
    const Want want[] = {{1, 10, "Lines", 3},   {80, 20, "Lines", 2}, {82, 30, "Portal", 2},
                         {80, 40, "Lines", 3},  {1, 50, "Lines", 3},  {80, 60, "Lines", 3},
                         {82, 70, "Portal", 3}, {80, 80, "Lines", 2}, {48, 90, "Lines", 2}};
    ASSERT_EQ(line.editorEventDatas.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        const EditorEventData& m = line.editorEventDatas[i];
        EXPECT_EQ(m.GetIntValue, want[i].value) << i;
        EXPECT_FLOAT_EQ(m.posZ, want[i].z) << i;
        EXPECT_EQ(m.name, want[i].name) << i;
        EXPECT_EQ(m.cameraType, want[i].cameraType) << i;
    }

    // Switched off, or without a song, the markers stay as they are.
    line.DrawRhythmLine = false;
    // This song would yield a single marker, so a count that is still nine shows that EditorInit
    // left the list alone.
    line.Song = Song({{0, 1}});
    line.EditorInit();
    EXPECT_EQ(line.editorEventDatas.size(), std::size(want));
    line.DrawRhythmLine = true;
    // A timeline without tracks, with drawing switched on again, so the missing track is the one
    // thing left that can stop the rebuild.
    line.Song = std::make_shared<engine::SongTimeline>();
    line.EditorInit();
    EXPECT_EQ(line.editorEventDatas.size(), std::size(want));
}

// From a portal with camera type 2 to the next portal, gaps shrink by SpeedTwo / Speed, here 5 /
// 10. The gaps of 10 after z 20 become 5, giving 25, 30 and 35 for the closing portal. The last
// marker has its full gap again and ends at 45. Gaps come from the old positions, so one shift
// carries into the next.
TEST_F(EditingAids, StretchAfterAPortalInto2DFollowsTheSecondSpeed) {
    auto& line = GameObject::Create("Lines").AddComponent<EditorRhythmLine>();
    line.Speed = 10;
    line.SpeedTwo = 5;
    line.editorEventDatas = {{1, 0, "a", 3},  {1, 10, "a", 3},       {82, 20, "Portal", 2}, {1, 30, "a", 2},
                             {1, 40, "a", 2}, {82, 50, "Portal", 3}, {1, 60, "a", 3}};
    line.AAA();
    const float want[] = {0, 10, 20, 25, 30, 35, 45};
    for (size_t i = 0; i < std::size(want); ++i) EXPECT_FLOAT_EQ(line.editorEventDatas[i].posZ, want[i]) << i;
}

TEST_F(EditingAids, MarkerLinesTakeTheirKindsColourAndWidth) {
    auto& line = GameObject::Create("Lines").AddComponent<EditorRhythmLine>();
    const Color grey{0.5f, 0.5f, 0.5f, 1}, cyan{0, 1, 1, 1}, magenta{1, 0, 1, 1}, blue{0, 0, 1, 1};
    struct Case {
        int value;
        Color color;
        float halfWidth;
    };
    // The colour depends on the value, and 80 alone has the wider line, 8 to each side instead of
    // 5. 120 and 127 are both yellow, while 128 is green again, like 0.
    const Case cases[] = {{1, kGreen, 5},    {16, kRed, 5},     {32, kRed, 5},    {40, kGreen, 5}, {48, cyan, 5},
                          {64, cyan, 5},     {80, magenta, 8},  {82, grey, 5},    {88, blue, 5},   {100, kWhite, 5},
                          {120, kYellow, 5}, {127, kYellow, 5}, {128, kGreen, 5}, {0, kGreen, 5}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Every marker gets its own z, a whole number from 100 up, so its line can be found again
        // by an exact comparison. The reference lines lie lower, at 50 and 60, out of the way.
        line.editorEventDatas.push_back({cases[i].value, 100.0f + static_cast<float>(i), "m", 3});
    }
    line.SrcTarget = 50;
    line.boom = 60;
    Gizmos::Collect();
    // Taken as a copy, because the Drawn calls further down collect again and replace the shared
    // list.
    const std::vector<Gizmos::Primitive> drawn = Gizmos::primitives();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const float z = 100.0f + static_cast<float>(i);
        const auto it = std::find_if(drawn.begin(), drawn.end(), [&](const auto& p) { return p.a.z == z; });
        ASSERT_NE(it, drawn.end()) << cases[i].value;
        EXPECT_EQ(it->color, cases[i].color) << cases[i].value;
        EXPECT_FLOAT_EQ(it->a.x, cases[i].halfWidth) << cases[i].value;
        EXPECT_FLOAT_EQ(it->b.x, -cases[i].halfWidth) << cases[i].value;
    }
    // The reference lines and the four lanes; no white line without `cur`.
    const auto has = [&](const Color& c, Vec3 from, Vec3 to) {
        return std::any_of(drawn.begin(), drawn.end(),
                           [&](const auto& p) { return p.color == c && p.a == from && p.b == to; });
    };
    EXPECT_TRUE(has(blue, {-10, 0, 50}, {10, 0, 50}));
    EXPECT_TRUE(has(kRed, {-15, 0, 60}, {15, 0, 60}));
    for (float x : {-1.5f, -0.5f, 0.5f, 1.5f}) EXPECT_TRUE(has(kYellow, {x, 0, 0}, {x, 0, 1000})) << x;
    EXPECT_FALSE(has(kWhite, {-10, 0, 0}, {10, 0, 0}));
    auto& railway = GameObject::Create("Railway");
    railway.transform().SetLocalPosition({0, 0, 42});
    line.cur = &railway;
    // The origin cross in the colour current at the start, the marker of 100 and the railway's line.
    EXPECT_EQ(Drawn(Gizmos::Shape::Line, kWhite).size(), 4u);
    EXPECT_EQ(Drawn(Gizmos::Shape::Sphere, kWhite).size(), 4u);  // the origin cross's ends

    // The colour is handed back as it was.
    Gizmos::color = blue;
    // The drawing sets the shared gizmo colour many times. Blue going in and blue coming out shows
    // that it does not tint whatever is drawn after it.
    line.EditorInitOnDrawGizmos();
    EXPECT_EQ(Gizmos::color, blue);
}

// Start and end lie 100 apart, so one percent is one unit. The marks still count from z 0 and not
// from the start at 10: a step of 30 gives 30, 60 and 90, not 40, 70 and 100.
TEST_F(EditingAids, PercentageMarksAreMeasuredFromZeroAndReplacedOnEachClick) {
    auto& root = GameObject::Create("Stretch");
    auto& percent = root.AddComponent<PercentageLine>();
    auto& start = GameObject::Create("Start");
    start.transform().SetPosition({0, 0, 10});
    auto& end = GameObject::Create("End");
    end.transform().SetPosition({0, 0, 110});
    percent.goStart = &start;
    percent.goEnd = &end;
    percent.goParent = &GameObject::Create("Marks", &root.transform());
    // Builds a new mark under the parent it is handed and connects the text mesh, which the label
    // is written to.
    percent.goItem = engine::Template("Mark", [](engine::Transform* parent) -> GameObject& {
        auto& mark = GameObject::Create("Mark", parent);
        mark.AddComponent<PercentageLineText>().textMesh = &mark.AddComponent<engine::TextMesh>();
        return mark;
    });

    struct Case {
        int percentage;
        std::vector<float> z;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {30, {30, 60, 90}, {"30", "60", "90"}}, {50, {50, 100}, {"50", "100"}}, {0, {}, {}}, {5, {}, {}}};
    for (const Case& c : cases) {
        percent.percentage = c.percentage;
        percent.Click();
        // Read straight after Click with no frame in between. The counts match the new step alone,
        // so the marks of the previous click are already gone from the parent at this point.
        const auto marks = percent.goParent->GetComponentsInChildren<PercentageLineText>(true);
        // The row for 5 has empty lists because twenty marks are too many to write out. It has to
        // leave the loop here, or the general comparison would expect none, as it rightly does for
        // a step of 0.
        if (c.percentage == 5) {
            // The default step: twenty marks, "5" to "100".
            ASSERT_EQ(marks.size(), 20u);
            EXPECT_EQ(marks.front()->textMesh->text(), "5");
            EXPECT_EQ(marks.back()->textMesh->text(), "100");
            continue;
        }
        EXPECT_FLOAT_EQ(percent.number, static_cast<float>(c.z.size())) << c.percentage;
        ASSERT_EQ(marks.size(), c.z.size()) << c.percentage;
        for (size_t i = 0; i < marks.size(); ++i) {
            EXPECT_FLOAT_EQ(marks[i]->transform().position().z, c.z[i]) << c.percentage;
            EXPECT_EQ(marks[i]->textMesh->text(), c.labels[i]) << c.percentage;
        }
    }
}

// At the middle the cubic weighs its points 1, 3, 3, 1 over 8: x is (3·0 + 3·4 + 4) / 8 = 2 and y
// is (3·4 + 3·4) / 8 = 3. The three-point form weighs 1, 2, 1 over 4, which gives (1, 3).
TEST_F(EditingAids, CurveLeavesOutItsEnds) {
    const Vec3 p0(0, 0, 0), p1(0, 4, 0), p2(4, 4, 0), p3(4, 0, 0);
    EXPECT_EQ(BezierEditor::CalculateCubicBezierPoint(0.5f, p0, p1, p2, p3), Vec3(2, 3, 0));
    EXPECT_EQ(BezierEditor::CalculateCubicBezierPoint(0.5f, p0, p1, p2), Vec3(1, 3, 0));

    auto& go = GameObject::Create("Curve");
    auto& line = go.AddComponent<engine::LineRenderer>();
    auto& curve = go.AddComponent<BezierEditor>();
    curve.layerOrder = 7;
    for (const Vec3& p : {p0, p1, p2, p3}) {
        auto& point = GameObject::Create("Point", &go.transform());
        point.transform().SetPosition(p);
        curve.controlPoint.emplace_back(&point);
    }
    // One step makes the curve find the line renderer on its own object, hand over its sorting
    // order and fill in the points.
    engine::Runtime::Get().Step(0.02);
    EXPECT_EQ(curve.lineRenderer.Get(), &line);
    EXPECT_EQ(line.sortingOrder, 7);
    // The curve is cut into segments and only the inner cuts become points, so n segments give n -
    // 1. The first point at 1/101 and a count of 100 agree with a default of 101.
    ASSERT_EQ(line.positionCount(), 100);
    EXPECT_EQ(line.points.front(), BezierEditor::CalculateCubicBezierPoint(1.0f / 101, p0, p1, p2, p3));

    // Two segments have a single inner cut at 0.5, which is the point (2, 3, 0) worked out above.
    curve._segmentNum = 2;
    engine::Runtime::Get().Step(0.02);
    ASSERT_EQ(line.positionCount(), 1);
    EXPECT_EQ(line.points[0], Vec3(2, 3, 0));
}

TEST_F(EditingAids, ElementsDrawTheirBandMotionAndReviveMarkers) {
    auto& tile = GameObject::Create("Tile").AddComponent<Tile>();
    tile.transform().SetPosition({1, 0, 20});
    tile.perfectRange = 0.5f;
    tile.updateType = ElementUpdateType::Move;
    tile.mstartPos = {-2, 0, 0};
    tile.revivePos = RevivePos::Right;

    const auto band = Drawn(Gizmos::Shape::Line, kGreen);
    ASSERT_EQ(band.size(), 2u);
    EXPECT_EQ(band[0].a, Vec3(0.5f, 0, 19.3f));
    EXPECT_EQ(band[1].b, Vec3(1.5f, 0, 20.7f));
    const auto start = Drawn(Gizmos::Shape::Cube, kGreen);
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0].a, Vec3(-1, 0, 20));
    const auto red = Drawn(Gizmos::Shape::Cube, kRed);
    ASSERT_EQ(red.size(), 2u);  // where the motion starts, and the revive point
    // The red mark lies 50 before the tile, where the motion begins, and the white one below lies
    // 5 before it, where the motion ends. RevivePos::Right puts the second red cube one unit to
    // the right, at x 2.
    EXPECT_EQ(red[0].a, Vec3(1, 0, -30));
    EXPECT_EQ(red[0].b, Vec3(4, 0.1f, 0.1f));
    EXPECT_EQ(red[1].a, Vec3(2, 0, 20));
    const auto arrive = Drawn(Gizmos::Shape::Cube, kWhite);
    ASSERT_EQ(arrive.size(), 1u);
    EXPECT_EQ(arrive[0].a, Vec3(1, 0, 15));
    tile.gameObject().SetActive(false);

    // A chain's break point draws its line to the next break point.
    auto& a = GameObject::Create("PickableContinuous_Break______________").AddComponent<Pickable>();
    auto& b = GameObject::Create("PickableContinuous_Break______________").AddComponent<Pickable>();
    b.transform().SetPosition({2, 0, 10});
    for (Pickable* p : {&a, &b}) {
        p->cubeType = CubeType::PickableContinuous;
        p->isBreak = true;
    }
    // The link is set on the first break point alone, so one line is expected although both are
    // marked as breaks.
    a.endBreak = &b;
    const auto chain = Drawn(Gizmos::Shape::Line, kRed);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].a, Vec3(0, 0, 0));
    EXPECT_EQ(chain[0].b, Vec3(2, 0, 10));
}

TEST_F(EditingAids, PadPreviewsItsLaunch) {
    auto& pad = GameObject::Create("Jump").AddComponent<Jump>();
    // The pad is given no reference to this child; it has to find it by its name.
    GameObject::Create("triggerPoint", &pad.transform()).transform().SetLocalPosition({0, 0, 0.4f});
    const auto box = Drawn(Gizmos::Shape::WireCube, kGreen);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].a, Vec3(0, 0, 0.4f));
    EXPECT_EQ(box[0].b, Vec3(1, 0.1f, 0.1f));

    struct Case {
        float distance;
        size_t segments;
    };
    // Whole tenths give as many steps; a short pad still shows three.
    for (const Case c : {Case{3, 30}, Case{2.3f, 23}, Case{0.25f, 3}, Case{0.1f, 3}, Case{10, 100}}) {
        // A segment covers a tenth of a unit: 3 gives 30 and 2.3 gives 23, which a plain cut of
        // the float quotient could miss by one. With the minimum of three, a pad of 0.1 draws its
        // arc out to 0.3, past its own distance.
        pad.JumpDistance = c.distance;
        const auto arc = Drawn(Gizmos::Shape::Line, kYellow);
        ASSERT_EQ(arc.size(), c.segments) << c.distance;
        EXPECT_EQ(arc[0].a, Vec3(0.0f)) << c.distance;
        for (size_t i = 1; i < arc.size(); ++i) EXPECT_EQ(arc[i].a, arc[i - 1].b);
        EXPECT_NEAR(arc.back().b.z, 0.1f * static_cast<float>(c.segments), 1e-4f) << c.distance;
    }
    // Distance 3: height 0.9 at the middle, back on the line at the end.
    pad.JumpDistance = 3;
    const auto arc = Drawn(Gizmos::Shape::Line, kYellow);
    // Segment 14 ends at z 1.5, the middle of the jump. Segment 4 ends at z 0.5, where the
    // parabola gives 0.9 · (1 - (1/3 - 1)²) = 0.5.
    EXPECT_NEAR(arc[14].b.y, 0.9f, 1e-4f);
    EXPECT_NEAR(arc[4].b.y, 0.9f * (1 - std::pow(2 * 0.5f / 3 - 1, 2.0f)), 1e-4f);
    EXPECT_NEAR(arc.back().b.y, 0, 1e-4f);
    // Distance 10: the height cap of 2.
    pad.JumpDistance = 10;
    // Segment 49 ends at z 5, the middle of a jump of 10.
    EXPECT_NEAR(Drawn(Gizmos::Shape::Line, kYellow)[49].b.y, 2, 1e-4f);
}

// A chain laid out between break points: the members between two break points go onto the line
// between them, those past the last break point stay, and unmarking a break point undoes its part.
TEST_F(EditingAids, ChainMembersLieOnTheLineBetweenTheirBreakPoints) {
    std::vector<Pickable*> chain;
    // The members are scattered in x, and one in y, so lying on a line afterwards can only come
    // from the layout. Their z rises from one to the next.
    for (const Vec3& p : {Vec3(0, 0, 0), Vec3(5, 1, 2), Vec3(-3, 0, 4), Vec3(4, 0, 8), Vec3(9, 0, 10)}) {
        auto& pick = GameObject::Create("PickableContinuous").AddComponent<Pickable>();
        pick.transform().SetPosition(p);
        pick.cubeType = CubeType::PickableContinuous;
        // The first member is its own parent and the others point to it, so the group is kept by
        // the head.
        pick.flowerParent = chain.empty() ? &pick : chain.front();
        chain.push_back(&pick);
    }
    Pickable& head = *chain[0];
    // The head's group is started before members are added, and the head is added to it like the
    // rest.
    head.InitFlowerGroup();
    for (Pickable* p : chain) head.SetFlowerGroup(p);
    head.isBreak = true;
    Pickable& second = *chain[3];
    second.isBreak = true;
    // Laying out starts from the later break point: both ends must already be marked as breaks, as
    // this call looks back for the head and links the two.
    second.OnBreak();

    EXPECT_EQ(second.gameObject().name(), "PickableContinuous_Break______________");
    EXPECT_EQ(head.endBreak.Get(), &second);
    EXPECT_EQ(second.startBreak.Get(), &head);
    EXPECT_FALSE(second.endBreak);
    ASSERT_EQ(second.startFlowerGroup.size(), 2u);
    EXPECT_EQ(second.startFlowerGroup[0].Get(), chain[2]);  // walked back from the break point
    ASSERT_EQ(second.endFlowerGroup.size(), 1u);
    EXPECT_EQ(second.endFlowerGroup[0].Get(), chain[4]);
    const auto at = [&](size_t i) { return chain[i]->transform().position(); };
    // A member keeps its z and takes x and y from the line between (0, 0, 0) and (4, 0, 8). At z
    // 2, a quarter of the way, (5, 1, 2) becomes (1, 0, 2); at z 4 it is halfway, at x 2.
    EXPECT_EQ(at(1), Vec3(1, 0, 2));
    EXPECT_EQ(at(2), Vec3(2, 0, 4));
    EXPECT_EQ(at(4), Vec3(9, 0, 10));

    // Moved by hand, a member goes back onto the line when the break point after it is edited.
    chain[1]->transform().SetPosition({7, 0, 2});
    second.EditorSelectionUpdateBreakData();
    EXPECT_EQ(at(1), Vec3(1, 0, 2));

    second.isBreak = false;
    // The flag is cleared before SetBreak, which acts on its present value: it restores the name,
    // unlinks the head and gives the head back all four other members as its end group.
    second.SetBreak();
    EXPECT_EQ(second.gameObject().name(), "PickableContinuous");
    EXPECT_FALSE(head.endBreak);
    EXPECT_EQ(head.endFlowerGroup.size(), 4u);

    // Only a chain member is renamed.
    auto& single = GameObject::Create("Pickable").AddComponent<Pickable>();
    single.cubeType = CubeType::Pickable;
    single.isBreak = true;
    single.SetBreak();
    EXPECT_EQ(single.gameObject().name(), "Pickable");

    // Ends that coincide must give that same point, although there is no direction between them.
    // Otherwise the last argument is a share of the way: a quarter of (4, 0, 8) is (1, 0, 2).
    EXPECT_EQ(Pickable::GetBetweenPoint({1, 2, 3}, {1, 2, 3}, 0.5f), Vec3(1, 2, 3));
    EXPECT_EQ(Pickable::GetBetweenPoint({0, 0, 0}, {4, 0, 8}, 0.25f), Vec3(1, 0, 2));
}

}  // namespace

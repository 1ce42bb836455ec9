/*
 * Builds editing guides over the level that is being played. The map's elements are reduced to
 * integer-marked events on a copy of the song timeline, and that copy feeds the rhythm line
 * component. OpenEditingAids finds the controller, map and railway through their static
 * references, then hangs the rhythm lines, the percentage marks and a curve under one new root.
 * Each component gets its fields filled in before its EditorInit or Click is called, so new inputs
 * belong above those calls.
 */
#include "content/run/authoring/EditingAids.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "content/kit/Palette.h"
#include "content/run/models/Shared.h"
#include "engine/audio/SongTimeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Gizmos.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/run/BaseGameController.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/authoring/BezierEditor.h"
#include "game/run/authoring/EditorRhythmLine.h"
#include "game/run/authoring/PercentageLine.h"
#include "game/run/authoring/PercentageLineText.h"
#include "game/run/elements/BaseElement.h"
#include "game/run/map/GameMap.h"
#include "game/run/railway/Railway.h"

namespace content::run {

using engine::GameObject;
using engine::TimelineEvent;
namespace palette = kit::palette;

namespace {

// Event kinds of the landing track, which pick the rhythm lines' colours: pads green, holds red
// (start and end), pick-ups cyan, partners blue, follow stretches yellow, the finish white.
constexpr int kPad = 1;
constexpr int kHoldStart = 16;
constexpr int kHoldEnd = 32;
constexpr int kPickUp = 48;
constexpr int kPartner = 88;
constexpr int kFinish = 100;
// First of three neighbouring values: KindOf gives 120 to Follow, 121 to FollowMid and 122 to
// FollowEnd, so 121 and 122 must stay free for them.
constexpr int kFollow = 120;

// The curve sample stands this far ahead of the railway, where the camera looks.
constexpr float kCurveAhead = 14;

// Appends a point event: start and end share one sample. Rounding to the nearest sample keeps a
// time such as 0.9999999 s from slipping back a whole sample; at a rate of 44100, 1.5 s becomes
// sample 66150. Events go in at the back in call order, so the caller has to sort them.
void AddEvent(engine::EventTrack& track, const engine::SongTimeline& song, double seconds, int kind) {
    TimelineEvent e;
    e.sample = e.endSample = std::llround(seconds * song.sampleRate);
    e.payload = TimelineEvent::Payload::Int;
    e.intValue = kind;
    track.events.push_back(e);
}

// The kind a landing on this element is marked with; 0 for what is not landed on.
int KindOf(CubeType type) {
    // Accent and plain jumps share one mark, as do the two pick-up types, so the events alone
    // cannot tell them apart.
    switch (type) {
        case CubeType::Jump:
        case CubeType::JumpAccent: return kPad;
        case CubeType::Hold: return kHoldStart;
        case CubeType::Pickable:
        case CubeType::PickableContinuous: return kPickUp;
        case CubeType::Partner: return kPartner;
        case CubeType::Finish: return kFinish;
        case CubeType::Follow: return kFollow;
        case CubeType::FollowMid: return kFollow + 1;
        case CubeType::FollowEnd: return kFollow + 2;
        // Portal also ends up here, which is why LandingTimeline deals with portals before it asks
        // for a kind.
        default: return 0;
    }
}

// The builder captures nothing, so each mark it makes is independent of the others and of this
// call.
engine::Template MarkTemplate() {
    return {"PercentageMark", [](engine::Transform* parent) -> GameObject& {
                auto& mark = GameObject::Create("PercentageMark", parent);
                auto& tick = mark.AddComponent<engine::LineRenderer>();
                // The points below are relative to the mark, so the tick moves with it. It spans x
                // from -2.4 to 2.4, and the label stands at 2.9, half a unit beyond its right end.
                tick.useWorldSpace = false;
                tick.SetPositions({{-2.4f, 0.02f, 0}, {2.4f, 0.02f, 0}});
                tick.startWidth = tick.endWidth = 0.06f;
                tick.startColor = tick.endColor = palette::Cream;
                auto& label = Node(mark.transform(), "Label", {2.9f, 0.35f, 0});
                auto& text = label.AddComponent<engine::TextMesh>();
                text.SetFontSize(64);
                text.SetWeight(900);
                text.SetOutline(8, palette::Plum);
                text.color = palette::Cream;
                text.characterSize = 0.012f;
                mark.AddComponent<PercentageLineText>().textMesh = &text;
                return mark;
            }};
}

}  // namespace

// Returns null when the map has no song timeline. Otherwise the track goes into a copy, so the
// map's own timeline gains no track.
std::shared_ptr<engine::SongTimeline> LandingTimeline(const GameMap& map) {
    if (!map.songTimeline) return nullptr;
    auto timeline = std::make_shared<engine::SongTimeline>(*map.songTimeline);
    engine::EventTrack landings{"Landings", {}};
    // z counts from the song's first frame: the first event stands there.
    AddEvent(landings, *timeline, 0, 0);
    for (const auto& ref : map.all) {
        const BaseElement* e = ref.Get();
        // Entries of map.all can be empty references, and those are passed over.
        if (!e) continue;
        if (e->cubeType == CubeType::Portal) {
            // Both events get the same sample. They are added back to back and the sort below is
            // stable, so the pair stays adjacent even if another landing shares that sample.
            AddEvent(landings, *timeline, e->musicTime, EditorRhythmLine::kPortalEnd);
            AddEvent(landings, *timeline, e->musicTime, EditorRhythmLine::kPortalEnd);
            continue;
        }
        const int kind = KindOf(e->cubeType);
        if (kind == 0) continue;
        AddEvent(landings, *timeline, e->musicTime, kind);
        // A hold gives two events. holdMusicTime is used as a time from the song's start, like
        // musicTime, and not as a length to add to it.
        if (kind == kHoldStart) AddEvent(landings, *timeline, e->holdMusicTime, kHoldEnd);
    }
    // Needed because the elements' order need not be time order and a hold's end is added before
    // later elements that may fall inside the hold. It must be stable: the anchor was added first,
    // so it stays ahead of a landing on sample 0. With samples 0 (anchor), 0 (pad), 500, the check
    // below sees 0 at index 1 and erases the anchor, keeping the pad.
    std::stable_sort(landings.events.begin(), landings.events.end(),
                     [](const TimelineEvent& a, const TimelineEvent& b) { return a.sample < b.sample; });
    // Drops the anchor when a landing already stands on the first frame.
    if (landings.events.size() > 1 && landings.events[1].sample == 0) landings.events.erase(landings.events.begin());
    // The song's own tracks each move up one index in the copy.
    timeline->tracks.insert(timeline->tracks.begin(), std::move(landings));
    return timeline;
}

GameObject& OpenEditingAids() {
    auto* ctrl = dynamic_cast<GameControllerForRuntime*>(BaseGameController::theCtrl.Get());
    GameMap* map = ctrl ? ctrl->GetGameMap() : nullptr;
    Railway* railway = Railway::theRailway.Get();
    // Checked before the first object is created, so a throw leaves nothing behind in the scene.
    // It also means that LandingTimeline cannot return null below.
    if (!map || !map->songTimeline || !railway) throw std::runtime_error("no level is loaded");

    auto& root = GameObject::Create("EditingAids");
    auto& lines = Node(root.transform(), "EditorRhythmLine");
    auto& rhythm = lines.AddComponent<EditorRhythmLine>();
    rhythm.Song = LandingTimeline(*map);
    rhythm.Speed = map->forwardSpeed;
    rhythm.SpeedTwo = map->forwardSpeedTwo;
    rhythm.Delay = map->delayTime;
    // Blue where play ends, red at the finish line, white where the railway is now.
    rhythm.SrcTarget = map->GetDistence();
    rhythm.boom = map->MaxLength();
    // Refers to the railway's object itself, not to its position at this moment.
    rhythm.cur = &railway->gameObject();
    rhythm.EditorInit();

    auto& stretch = Node(root.transform(), "PercentageLine");
    auto& percent = stretch.AddComponent<PercentageLine>();
    // The start and the finish are each optional; a missing one leaves its field at the default.
    if (map->Start) percent.goStart = &map->Start->gameObject();
    if (map->goFinish) percent.goEnd = &map->goFinish->gameObject();
    percent.goParent = &Node(stretch.transform(), "Marks");
    percent.goItem = MarkTemplate();
    percent.Click();

    // A sample curve over the track just ahead, to shape by moving its control points.
    auto& curve = Node(root.transform(), "BezierEditor");
    auto& bezier = curve.AddComponent<BezierEditor>();
    // Read once, so the curve stays put while the railway moves on. With the railway at z 100 the
    // control points stand at z 114, 119, 124 and 129, rising from the track to height 3 and back
    // while crossing from x -2 to 2.
    const float z = railway->transform().position().z + kCurveAhead;
    for (const engine::Vec3& p :
         {engine::Vec3(-2, 0, z), engine::Vec3(-2, 3, z + 5), engine::Vec3(2, 3, z + 10), engine::Vec3(2, 0, z + 15)}) {
        auto& point = Node(curve.transform(), "ControlPoint", p);
        // The list order is the order of the points along the track.
        bezier.controlPoint.emplace_back(&point);
    }
    // Only the line's width and colours are set here, not its points.
    auto& line = curve.AddComponent<engine::LineRenderer>();
    line.startWidth = line.endWidth = 0.12f;
    line.startColor = palette::Gold;
    line.endColor = palette::Pink;

    // This switch is global, not tied to the root, and it is still on when the function returns.
    engine::Gizmos::SetEnabled(true);
    return root;
}

}  // namespace content::run

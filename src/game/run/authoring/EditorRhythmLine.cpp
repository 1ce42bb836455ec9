/*
 * Turns the events of a song's first track into markers along z and draws them with the reference
 * lines. EditorInit builds the list from scratch, sorts it and hands it to AAA, which rescales the
 * stretches after portals in place; drawing then reads the finished list. The order matters,
 * because AAA works on the gaps between neighbours and so needs them sorted by z.
 */
#include "game/run/authoring/EditorRhythmLine.h"

#include <algorithm>

#include "engine/audio/SongTimeline.h"
#include "engine/core/GameObject.h"
#include "engine/render/Gizmos.h"
#include "game/run/authoring/AidColors.h"

using engine::Color;
using engine::Gizmos;
using engine::Vec3;

namespace {

constexpr int kCamera2D = 2;
constexpr int kCamera3D = 3;
// The lanes of the track, drawn from the start to well past any level's end.
constexpr float kLanes[] = {-1.5f, -0.5f, 0.5f, 1.5f};
constexpr float kLaneLength = 1000;

// An event whose payload is not an integer counts as kind 0, which MarkerColor draws in its
// fallback green.
int Payload(const engine::TimelineEvent& e) {
    return e.payload == engine::TimelineEvent::Payload::Int ? static_cast<int>(e.intValue) : 0;
}

}  // namespace

// The early return leaves the existing markers untouched; a track without events clears them.
void EditorRhythmLine::EditorInit() {
    if (!DrawRhythmLine || !Song || Song->tracks.empty()) return;
    const std::vector<engine::TimelineEvent>& events = Song->tracks.front().events;
    const double rate = Song->sampleRate;
    editorEventDatas.clear();
    bool into2D = true;
    float pairStart = 0;
    for (size_t i = 0; i < events.size(); ++i) {
        const engine::TimelineEvent& e = events[i];
        // Lead-in distance plus the distance covered since the first event. At Speed 10, Delay 1
        // and 48000 samples per second, an event 96000 samples after the first lies at 10 + 20 =
        // 30.
        const float z =
            Speed * Delay + Speed * static_cast<float>(static_cast<double>(e.sample - events[0].sample) / rate);
        const int v = Payload(e);
        if (v == kPortalEnd) {
            // Two portal ends in a row make a pair: an extra marker goes halfway between them, so
            // ends at 30 and 34 give one at 32. It carries the view being entered, and the flag
            // flips so that the next pair leads back.
            if (i > 0 && Payload(events[i - 1]) == kPortalEnd) {
                editorEventDatas.push_back(
                    {kPortalPair, (z + pairStart) / 2, "Portal", into2D ? kCamera2D : kCamera3D});
                into2D = !into2D;
            } else {
                pairStart = z;
            }
        }
        editorEventDatas.push_back({v, z, gameObject().name(), into2D ? kCamera2D : kCamera3D});
    }
    std::stable_sort(editorEventDatas.begin(), editorEventDatas.end(),
                     [](const EditorEventData& a, const EditorEventData& b) { return a.posZ < b.posZ; });
    AAA();
}

// Must run once per build: it overwrites posZ, so a second run would scale the stretched gaps
// again.
void EditorRhythmLine::AAA() {
    if (editorEventDatas.empty()) return;
    std::vector<EditorEventData>& m = editorEventDatas;
    m[0].cameraType = kCamera3D;
    float ratio = 1, prev = 0, holdEnd = 0;
    for (size_t i = 1; i < m.size(); ++i) {
        const float z = m[i].posZ;
        const bool afterFirst = i == 1;
        const bool isEnd = m[i].name == "End";
        const float gap = afterFirst ? z - m[0].posZ : isEnd ? holdEnd - prev : z - prev;
        // Keeps the unscaled z, since m[i].posZ is about to be overwritten and the next gap must
        // be measured between original positions.
        prev = !isEnd ? z : afterFirst ? m[1].posZ : holdEnd;
        if (m[i].name == "Hold" && i + 1 < m.size()) holdEnd = m[i + 1].posZ;
        m[i].posZ = m[i - 1].posZ + ratio * gap;
        // The new ratio applies from the next marker on. With Speed 10 and SpeedTwo 5, a marker 20
        // beyond a portal into 2D lands 10 beyond it; a portal back to 3D restores 1.
        if (m[i].name == "Portal") ratio = m[i].cameraType == kCamera2D ? SpeedTwo / Speed : 1;
    }
}

// Range bounds are inclusive, and a kind that matches nothing shares green with kind 1.
Color EditorRhythmLine::MarkerColor(int value) {
    if (value == 1) return aid::Green;
    if (value >= 16 && value <= 32) return aid::Red;
    if (value >= 48 && value <= 64) return aid::Cyan;
    if (value == kPortalEnd) return aid::Magenta;
    if (value == kPortalPair) return aid::Grey;
    if (value == 88) return aid::Blue;
    if (value == 100) return aid::White;
    if (value >= 120 && value <= 127) return aid::Yellow;
    return aid::Green;
}

float EditorRhythmLine::MarkerHalfWidth(int value) { return value == kPortalEnd ? 8.0f : 5.0f; }

void EditorRhythmLine::EditorInitOnDrawGizmos() {
    // The gizmo colour is shared state, so it is saved here and put back at the end for whatever
    // draws next.
    const Color before = Gizmos::color;
    // The origin cross, in whatever colour is current.
    for (const auto& [from, to] :
         {std::pair{Vec3(5, 0, 0), Vec3(-5, 0, 0)}, std::pair{Vec3(0, 5, 0), Vec3(0, -5, 0)}}) {
        Gizmos::DrawLine(from, to);
        Gizmos::DrawSphere(from, 1);
        Gizmos::DrawSphere(to, 1);
    }
    for (const EditorEventData& marker : editorEventDatas) {
        const float a = MarkerHalfWidth(marker.GetIntValue);
        Gizmos::color = MarkerColor(marker.GetIntValue);
        Gizmos::DrawLine({a, 0, marker.posZ}, {-a, 0, marker.posZ});
    }
    Gizmos::color = aid::Blue;
    Gizmos::DrawLine({-10, 0, SrcTarget}, {10, 0, SrcTarget});
    if (cur) {
        Gizmos::color = aid::White;
        const float z = cur->transform().localPosition().z;
        Gizmos::DrawLine({-10, 0, z}, {10, 0, z});
    }
    Gizmos::color = aid::Red;
    Gizmos::DrawLine({-15, 0, boom}, {15, 0, boom});
    Gizmos::color = aid::Yellow;
    for (const float x : kLanes) Gizmos::DrawLine({x, 0, 0}, {x, 0, kLaneLength});
    Gizmos::color = before;
}

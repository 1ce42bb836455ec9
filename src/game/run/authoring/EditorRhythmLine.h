#pragma once
// Level authoring aid: one marker line per event of a song's first timeline track, at the z where
// the railway is when that event sounds, coloured by the event's kind, over the track's lanes and a
// few reference lines. Stretches after a portal into the 2D view are rescaled by the 2D speed.
// Drawn while gizmo drawing is on; EditorInit rebuilds the markers when asked.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/run/authoring/EditorEventData.h"

namespace engine {
class SongTimeline;
class GameObject;
}  // namespace engine

class EditorRhythmLine : public engine::Component {
public:
    // The payload that marks each end of a portal pair, and the marker that stands for the pair.
    static constexpr int kPortalEnd = 80;
    static constexpr int kPortalPair = 82;

    bool DrawRhythmLine = true;
    std::shared_ptr<engine::SongTimeline> Song;
    float Speed = 10;     // railway speed of the 3D view, units per second
    float SpeedTwo = -1;  // railway speed of the 2D view
    float Delay = 1;      // seconds of lead-in before the first event
    float YChange = 0;
    float SrcTarget = 0;                  // z of the blue reference line
    float boom = 0;                       // z of the red reference line
    engine::Ref<engine::GameObject> cur;  // its local z gives the white reference line
    engine::Ref<engine::GameObject> goFlower;
    std::vector<EditorEventData> editorEventDatas;  // sorted by posZ

    void EditorInit();
    // Stretches the markers after a portal into the 2D view by SpeedTwo / Speed.
    void AAA();
    void EditorInitOnDrawGizmos();

    // The line colour and half-width of a marker of this kind.
    static engine::Color MarkerColor(int value);
    static float MarkerHalfWidth(int value);

protected:
    void OnDrawGizmos() override { EditorInitOnDrawGizmos(); }
};

#pragma once
// The level editing aids over a running level: the rhythm lines of its landings, percentage marks
// along it and a sample curve, with gizmo drawing switched on so that the elements' own aids show.

#include <memory>

namespace engine {
class GameObject;
class SongTimeline;
}  // namespace engine
class GameMap;

namespace content::run {

// The song's timeline with, in front of its tracks, one of the level's landings: one event a
// landing, its payload by the element's kind, and a pair of portal-end events at each portal.
std::shared_ptr<engine::SongTimeline> LandingTimeline(const GameMap& map);

// Places the aids over the level being played and runs the rhythm lines' EditorInit; throws when no
// level is loaded.
engine::GameObject& OpenEditingAids();

}  // namespace content::run

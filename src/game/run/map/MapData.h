#pragma once
// A level map as the bake writes it and the run reads it: the song's timing, the speeds, the start
// delay and one record per element, laid out along z so that the railway meets each at its beat.
//
// Stored as a JSON document whose keys are the field names below, in the same order:
//
//   {"songTimeline": "Assets/_Resources/Level/Music/first_hops.asset",
//    "forwardSpeed": 9.0, "forwardSpeedTwo": 12.0, "delayTime": 1.0,
//    "elements": [{"id": 2, "name": "Start", "pos": [0, 0, 0], "updateType": 0, ...}, ...]}
//
// A missing field takes the default below and an unknown one is ignored; a field of the wrong type,
// a non-finite number, an unknown catalogue index, kind or motion, or a map without its start pad
// (a record named "Start...") or its "Finish" makes the whole map invalid.
//
// Song times: `musicTime` is when the role first touches the element. A hold, a portal and the
// finish carry a pad of their own (the hold's end pad, the portal's jump pad, the finish pad); their
// `holdMusicTime` is when the role touches that pad, so that a revive there resumes the song in step.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class SongTimeline;
}

enum class ElementUpdateType : int {
    None = 0,
    Move = 1,
    MoveForwardWithBall = 2,
    MoveCycle = 3,
    Scale = 4,
    Special = 5
};

// The element kind. Not the catalogue index: a record carries both.
enum class CubeType : int {
    None = 0,
    Jump = 1,
    JumpAccent = 2,
    Partner = 3,
    Pickable = 4,
    PickableContinuous = 5,
    Hold = 6,
    Portal = 7,
    Finish = 8,
    Floor = 9,
    StartPortal = 10,
    Follow = 11,
    FollowMid = 12,
    FollowEnd = 13,
};

struct ElementData {
    int id = 0;  // catalogue index: which template
    std::string name;
    glm::vec3 pos{0.0f};
    ElementUpdateType updateType = ElementUpdateType::None;
    float begin = 50;  // motion window, units ahead of the role
    float end = 5;
    glm::vec3 mstartPos{0.0f};
    float mfendPos = 0;
    bool msLeft = false;
    glm::vec2 se{0.0f};  // a hold's start and end marks, local: (0, -length)
    // A pad's launch: from its origin to where the role meets the next element (a hold's from its
    // end pad).
    float jumpDistance = 0;
    float jumpHeightMax = 0;
    std::string ext;
    bool isTail = false;
    bool isBreak = false;
    int group = 0;
    glm::vec3 EditorInitPosition{0.0f};
    int cameraType = 3;   // 3: the 3D view, 2: the 2D view
    float musicTime = 0;  // seconds into the song
    float holdMusicTime = 0;
    float blendTime = 1.5f;
    bool istheme = false;
    CubeType cubeType = CubeType::None;  // stored under "CubeType"
    std::vector<float> holdPointList;    // world z of a hold's points
};

struct MapData {
    std::string name;                                    // the asset's name: the song's path
    std::string songTimelineAddress;                     // stored under "songTimeline"
    std::shared_ptr<engine::SongTimeline> songTimeline;  // resolved by the loader
    float forwardSpeed = 10;
    float forwardSpeedTwo = 10;
    float delayTime = 1;
    std::vector<ElementData> elements;

    // Null, with the reason in `error`, when the document is not a valid map.
    static std::shared_ptr<MapData> Parse(std::string_view json, std::string* error = nullptr);
    std::string ToJson() const;
};

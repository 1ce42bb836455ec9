#pragma once
// One marker of the rhythm lines: an event of the song's timeline and where the railway is when it
// sounds.

#include <string>

struct EditorEventData {
    int GetIntValue = 0;  // the event's integer payload: its kind
    float posZ = 0;
    std::string name;
    int cameraType = 3;  // 2: the 2D view, 3: the 3D view
};

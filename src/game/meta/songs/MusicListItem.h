#pragma once
// One song cell of the song list.
//
// Incomplete: the meta-game issue builds it.

#include "engine/core/Component.h"

class MusicListItem : public engine::Component {
public:
    // Shows whether this cell's song is the one being previewed.
    void MusicPlayShow() {}
};

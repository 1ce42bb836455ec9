#pragma once
// One row of song cells of the recycling song list.
//
// Incomplete: the meta-game issue builds it.

#include "engine/core/Component.h"

class CellViewRow : public engine::Component {
public:
    // Shows which of the row's songs is being previewed.
    void MusicPlayShow() {}
};

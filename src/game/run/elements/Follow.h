#pragma once
// The tile of a follow stretch: a plain tile with the follow looks of its base.

#include "game/run/elements/Tile.h"

class Follow : public Tile {};

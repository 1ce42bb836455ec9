#pragma once
// The first follower: a round yellow chick with a beak, wings, a tuft and a tiny propeller cap.

#include "content/run/models/Creature.h"

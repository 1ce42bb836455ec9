/*
 * Holds one theme set's templates as plain data; Elements picks a member by catalogue index and
 * reports an empty one as null.
 */
#pragma once
// The element templates of one theme set.

#include "engine/core/Template.h"

struct EiementItem {
    engine::Template Jump;
    engine::Template JumpAccent;
    engine::Template JumpMax;
    engine::Template Partner;
    engine::Template Pickable;
    engine::Template Hold;
    engine::Template Portal;
    engine::Template Finish;
    engine::Template Floor;
    engine::Template Follow;
    engine::Template FollowMid;
    engine::Template FollowEnd;
};

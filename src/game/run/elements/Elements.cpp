/*
 * Finds a template from a catalogue index and a theme set, and a catalogue index from a template
 * name. The named getters all go through GetGameObject, which checks the theme set first and then
 * maps the index to a member. An unknown set, an unknown index and an empty template all come back
 * as null, so callers need one check. Name2Idx returns −1 for an unknown name, which GetGameObject
 * also turns into null.
 */
#include "game/run/elements/Elements.h"

#include <array>
#include <utility>

// The pointer leads into eiementItems, so it is valid only until that vector is resized or
// replaced.
const EiementItem* Elements::Item(int theme) const {
    if (theme < 0 || theme >= static_cast<int>(eiementItems.size())) return nullptr;
    return &eiementItems[static_cast<size_t>(theme)];
}

const engine::Template* Elements::GetGameObject(int index, int theme) const {
    const EiementItem* item = Item(theme);
    if (!item) return nullptr;
    switch (index) {
        case 1: return Usable(item->JumpAccent);
        case 2: return Usable(item->Jump);
        case 3: return Usable(item->Partner);
        case 4: return Usable(item->Hold);
        // Indices 5 and 6 share one template: chained and single pick-ups differ by index, not by
        // template.
        case 5:
        case 6: return Usable(item->Pickable);
        case 7: return Usable(item->Portal);
        case 8: return Usable(item->Finish);
        case 9: return Usable(item->Floor);
        case 10: return Usable(item->JumpMax);
        case 11: return Usable(item->Follow);
        case 12: return Usable(item->FollowMid);
        case 13: return Usable(item->FollowEnd);
        default: return nullptr;
    }
}

const engine::Template* Elements::GetJumpAccent(int theme) const { return GetGameObject(1, theme); }
const engine::Template* Elements::GetJump(int theme) const { return GetGameObject(2, theme); }
const engine::Template* Elements::GetPartner(int theme) const { return GetGameObject(3, theme); }
const engine::Template* Elements::GetPortal(int theme) const { return GetGameObject(7, theme); }
const engine::Template* Elements::GetFloor(int theme) const { return GetGameObject(9, theme); }
const engine::Template* Elements::GetJumpMax(int theme) const { return GetGameObject(10, theme); }
const engine::Template* Elements::GetFollow(int theme) const { return GetGameObject(11, theme); }
const engine::Template* Elements::GetFollowMid(int theme) const { return GetGameObject(12, theme); }
const engine::Template* Elements::GetFollowEnd(int theme) const { return GetGameObject(13, theme); }

// Not const, because it also restarts flowerContinuousIndex, even when the lookup then gives null.
// GetPickable and GetFinish do the same.
const engine::Template* Elements::GetHold(int theme) {
    flowerContinuousIndex = 0;
    return GetGameObject(4, theme);
}

const engine::Template* Elements::GetPickable(int theme) {
    flowerContinuousIndex = 0;
    return GetGameObject(6, theme);
}

const engine::Template* Elements::GetFinish(int theme) {
    flowerContinuousIndex = 0;
    return GetGameObject(8, theme);
}

int Elements::Name2Idx(std::string_view name) {
    // Tried in order: a name that begins with another prefix of a different index comes first.
    static constexpr std::array<std::pair<std::string_view, int>, 15> kPrefixes{{
        {"JumpAccent", 1},
        {"JumpMax", 10},
        {"Jump", 2},
        {"Start", 2},
        {"Partner", 3},
        {"Hold", 4},
        {"PickableContinuous", 5},
        {"PickableContinuous_Break______________", 5},
        {"Pickable", 6},
        {"Portal", 7},
        {"Finish", 8},
        {"Floor", 9},
        {"FollowMid", 12},
        {"FollowEnd", 13},
        {"Follow", 11},
    }};
    // The first match wins and case counts. "JumpMax_1" fails on "JumpAccent" and gives 10 from
    // "JumpMax"; if "Jump" stood earlier it would give 2. A name such as "FollowX" falls through
    // to "Follow" and gives 11.
    for (const auto& [prefix, idx] : kPrefixes) {
        if (name.starts_with(prefix)) return idx;
    }
    return -1;
}

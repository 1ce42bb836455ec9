#pragma once
// The catalogue of element templates, one entry per theme set (index = SceneIndex − 1).
// The catalogue index of a record is not its CubeType: a record carries both.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/run/elements/EiementItem.h"

class Elements : public engine::Component {
public:
    static inline engine::Ref<Elements> Instance;

    std::vector<EiementItem> eiementItems;  // scene data
    int index = 0;
    int flowerContinuousIndex = 0;

    // The template for a catalogue index in a theme set; null for an unknown index or set.
    const engine::Template* GetGameObject(int index, int theme) const;
    const engine::Template* GetJumpAccent(int theme) const;
    const engine::Template* GetJump(int theme) const;
    const engine::Template* GetPartner(int theme) const;
    const engine::Template* GetHold(int theme);
    const engine::Template* GetPickable(int theme);
    const engine::Template* GetPortal(int theme) const;
    const engine::Template* GetFinish(int theme);
    const engine::Template* GetFloor(int theme) const;
    const engine::Template* GetJumpMax(int theme) const;
    const engine::Template* GetFollow(int theme) const;
    const engine::Template* GetFollowMid(int theme) const;
    const engine::Template* GetFollowEnd(int theme) const;

    // The catalogue index of a template name by its prefix; −1 for none.
    static int Name2Idx(std::string_view name);

protected:
    void Awake() override { Instance = this; }

private:
    const EiementItem* Item(int theme) const;
    static const engine::Template* Usable(const engine::Template& t) { return t ? &t : nullptr; }
};

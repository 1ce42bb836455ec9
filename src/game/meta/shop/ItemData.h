#pragma once
// One card of the role carousel: a role of the catalogue with its unlock flag.

#include <memory>
#include <string>

#include "game/data/RoleAssets.h"

namespace engine::ui {
struct Sprite;
}

struct ItemData {
    std::string Id;
    std::shared_ptr<engine::ui::Sprite> Head;
    bool IsUnlock = false;
    AttributeType attributeType = AttributeType::None;
    int hp = 0;
    float coinPercent = 0;
    RoleType roleType = RoleType::None;

    ItemData() = default;
    ItemData(const RoleAssets& role, bool isUnlock, std::shared_ptr<engine::ui::Sprite> head)
        : Id(role.Name),
          Head(std::move(head)),
          IsUnlock(isUnlock),
          attributeType(role.RoleAttributeType),
          hp(role.HP),
          coinPercent(role.CoinPercent),
          roleType(role.roleType) {}
};

#pragma once
// The judgement badges' pictures of one scene theme set.

#include <memory>

namespace engine::ui {
struct Sprite;
}

struct ComboData {
    std::shared_ptr<engine::ui::Sprite> prefact;
    std::shared_ptr<engine::ui::Sprite> great;
    std::shared_ptr<engine::ui::Sprite> miss;
};

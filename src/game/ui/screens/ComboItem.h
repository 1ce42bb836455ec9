#pragma once
// One judgement badge: pops in at a point, rises and grows, then rises a little more, shrinks and
// fades, and returns to its panel's pool.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Image;
struct Sprite;
}  // namespace engine::ui

class ComboUIPanel;

class ComboItem : public engine::Component {
public:
    engine::Ref<engine::ui::Image> head;
    engine::Ref<ComboUIPanel> comboUIPanel;

    void Show(ComboUIPanel& panel, std::shared_ptr<engine::ui::Sprite> sprite, engine::Vec2 point);

private:
    engine::Tween grow_, rise_, drift_, shrink_, fade_;
};

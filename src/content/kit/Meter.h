#pragma once
// A progress bar's state: how far the fill reaches, and which of the stars along it are lit.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
class RectTransform;
struct Sprite;
}  // namespace engine::ui

namespace content::kit {

class Meter final : public engine::Component {
public:
    struct Mark {
        float at = 1;  // 0 to 1 along the bar
        engine::Ref<engine::ui::Image> star;
    };
    engine::Ref<engine::ui::RectTransform> fill;
    std::vector<Mark> marks;
    std::shared_ptr<engine::ui::Sprite> lit, dark;

    float value() const { return value_; }
    // Clamped to 0..1; a star lights once the fill reaches it.
    void SetValue(float value);

private:
    float value_ = 0;
};

}  // namespace content::kit

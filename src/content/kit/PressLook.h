#pragma once
// The look of a lipped control held down: while pressed its picture shows the face sunk onto the
// lip (the control itself moves the face's content down by the same depth); on release it springs
// back with a small bounce. Runs on unscaled time, so that it also answers in a paused game.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Image;
class Selectable;
struct Sprite;
}  // namespace engine::ui

namespace content::kit {

class PressLook final : public engine::Component {
public:
    engine::Ref<engine::ui::Selectable> control;
    engine::Ref<engine::ui::Image> image;
    std::shared_ptr<engine::ui::Sprite> up, down;
    // The bounce: from this share of its size back to full size, over `springSeconds`.
    float springFrom = 0.94f;
    float springSeconds = 0.18f;

    // Showing the held-down look.
    bool sunk() const { return sunk_; }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Show(bool down);
    bool sunk_ = false;
    engine::Tween spring_;
};

}  // namespace content::kit

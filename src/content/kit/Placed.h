#pragma once
// What a kit function made: the element's rectangle and its main component, with the placing
// calls a template chains onto it.
//
//   panel.playButton = kit::Button(card, "playButton", "Play", kit::Mint).At(0, -80);

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace content::kit {

template <class T>
class Placed {
public:
    Placed(engine::ui::RectTransform& rect, T& main) : rect_(&rect), main_(&main) {}

    // Canvas units from the anchor (the parent's centre unless Anchor moved it).
    Placed& At(float x, float y) {
        rect_->SetAnchoredPosition({x, y});
        return *this;
    }
    Placed& Size(float width, float height) {
        rect_->SetSizeDelta({width, height});
        return *this;
    }
    // Anchor and pivot at one point of the parent, as fractions from its lower left: (0.5, 1) is the
    // middle of its top edge, and At then measures from there.
    Placed& Anchor(float x, float y) {
        rect_->SetAnchors({x, y}, {x, y});
        rect_->SetPivot({x, y});
        return *this;
    }

    engine::ui::RectTransform& rect() const { return *rect_; }
    engine::GameObject& gameObject() const { return rect_->gameObject(); }
    T& get() const { return *main_; }
    T* operator->() const { return main_; }

    operator engine::ui::RectTransform&() const { return *rect_; }
    operator T*() const { return main_; }
    operator engine::Ref<T>() const { return engine::Ref<T>(main_); }

private:
    engine::ui::RectTransform* rect_;
    T* main_;
};

}  // namespace content::kit

#pragma once
// Sizes its own rectangle to what its content asks for: a list's content, a label's box.

#include "engine/core/Component.h"
#include "engine/ui/LayoutSource.h"

namespace engine::ui {

class ContentSizeFitter final : public Component, public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0, horizontalFit); }
    void SetLayoutVertical() override { Fit(1, verticalFit); }
    bool controlsSelf() const override { return true; }

private:
    void Fit(int axis, FitMode mode);
};

}  // namespace engine::ui

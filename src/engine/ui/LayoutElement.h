#pragma once
// Sizes an element states for the layout group it sits in, over what its graphics say.
// A negative value leaves that size to the others.

#include "engine/core/Component.h"
#include "engine/ui/LayoutSource.h"

namespace engine::ui {

class LayoutElement final : public Component, public LayoutSource {
public:
    // Left out of its parent's group, which neither places nor counts it.
    bool ignoreLayout = false;
    float minWidthValue = -1, minHeightValue = -1;
    float preferredWidthValue = -1, preferredHeightValue = -1;
    float flexibleWidthValue = -1, flexibleHeightValue = -1;
    int priority = 1;

    float minWidth() override { return minWidthValue; }
    float minHeight() override { return minHeightValue; }
    float preferredWidth() override { return preferredWidthValue; }
    float preferredHeight() override { return preferredHeightValue; }
    float flexibleWidth() override { return flexibleWidthValue; }
    float flexibleHeight() override { return flexibleHeightValue; }
    int layoutPriority() override { return priority; }
};

}  // namespace engine::ui

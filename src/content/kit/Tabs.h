#pragma once
// A row of pill tabs on a dark track; the selected one is a pink pill. One is always selected.

#include <string>
#include <vector>

#include "content/kit/Placed.h"

namespace engine::ui {
class ToggleGroup;
}

namespace content::kit {

struct Tab {
    std::string name;  // the toggle's object, after the field that holds it
    std::string text;
};

// Each tab's object holds an engine::ui::Toggle, in the order given.
Placed<engine::ui::ToggleGroup> Tabs(engine::ui::RectTransform& parent, std::string name, const std::vector<Tab>& tabs,
                                     int selected = 0, engine::Vec2 size = {980, 100});

}  // namespace content::kit

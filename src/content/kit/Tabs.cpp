/*
 * Lays the tabs out as equal cells inside an inset row, each cell stacking an off picture, a pink
 * pill above it and the label on top. A toggle on the cell shows or hides the pill and recolours
 * the label, and one ToggleGroup on the track ties the toggles together. All measures follow from
 * the height: 100 gives an inset of 10 and pills 80 tall.
 */
#include "content/kit/Tabs.h"

#include <algorithm>

#include "content/kit/Art.h"
#include "content/kit/Palette.h"
#include "content/kit/Pieces.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace content::kit {

namespace ui = engine::ui;
using engine::Vec2;
using engine::Vec4;

Placed<ui::ToggleGroup> Tabs(ui::RectTransform& parent, std::string name, const std::vector<Tab>& tabs, int selected,
                             Vec2 size) {
    auto& track = pieces::Node(parent, std::move(name), size);
    ui::Image& back = pieces::Picture(track, Art::Get().Sprite("kit/tab_track"));
    back.pixelsPerUnitMultiplier = std::max(1.0f, 96.0f / size.y);
    auto& group = track.gameObject().AddComponent<ui::ToggleGroup>();
    const float inset = size.y * 0.1f;
    auto& row = pieces::Cover(track, "Row", Vec4(inset));
    const float count = static_cast<float>(std::max<size_t>(1, tabs.size()));
    const float pillHeight = size.y - 2 * inset;
    const float multiplier = std::max(1.0f, 80.0f / pillHeight);

    for (size_t i = 0; i < tabs.size(); ++i) {
        auto& cell = pieces::Cover(row, tabs[i].name);
        // Cells are placed by fractions of the row, so they share its width evenly whatever it is:
        // with four tabs, the second spans 0.25 to 0.5.
        cell.SetAnchors({static_cast<float>(i) / count, 0}, {static_cast<float>(i + 1) / count, 1});
        ui::Image& off = pieces::Picture(cell, Art::Get().Sprite("kit/tab_off"), true);
        off.pixelsPerUnitMultiplier = multiplier;
        auto& pill = pieces::Cover(cell, "On");
        ui::Image& on = pieces::Picture(pill, Art::Get().Sprite("kit/tab_on", Pink));
        on.pixelsPerUnitMultiplier = multiplier;
        auto& label = pieces::Cover(cell, "Label",
                                    Vec4(pillHeight * 0.3f, pillHeight * 0.14f, pillHeight * 0.3f, pillHeight * 0.14f));
        ui::Text& words = pieces::Words(label, tabs[i].text, pillHeight * 0.46f, palette::Lavender);

        auto& toggle = cell.gameObject().AddComponent<ui::Toggle>();
        toggle.targetGraphic = &off;
        toggle.graphic = &on;
        // The label starts in the unselected colour, so the listener must be in place before
        // SetIsOn for the selected tab to turn white.
        toggle.onValueChanged.AddListener(
            words, [&words](bool isOn) { words.color = isOn ? palette::White : palette::Lavender; });
        toggle.SetGroup(&group);
        toggle.SetIsOn(static_cast<int>(i) == selected);
        // Sets the pill from the state the toggle reports after joining its group.
        on.SetEnabled(toggle.isOn());
    }
    return {track, group};
}

}  // namespace content::kit

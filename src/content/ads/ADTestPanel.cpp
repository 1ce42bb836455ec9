/*
 * Builds the ad test screen: a canvas with a backdrop, a title and a vertical column, driven by an
 * ADTest component. The column starts empty; ADTest receives it together with a button template
 * made by TestButton.
 */
#include "content/ads/ADTestPanel.h"

#include "content/kit/Kit.h"
#include "content/startup/Pieces.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/ADTest.h"

namespace content::ads {

namespace ui = engine::ui;
namespace palette = kit::palette;

namespace {

// Under the ads' own canvas, so that the ads it shows cover it.
constexpr int kTestCanvasOrder = 800;

// The label is left blank here, so the text has to come from whoever uses the template.
engine::GameObject& TestButton(engine::Transform* parent) {
    auto& holder = ui::RectTransform::Of(parent->gameObject());
    return kit::Button(holder, "BtnObj", "", kit::Cyan, {760, 130}).gameObject();
}

}  // namespace

engine::GameObject& OpenADTest() {
    engine::InstantiateScope scope;
    auto& root = ui::RectTransform::Create("ADTest");
    auto& canvas = root.gameObject().AddComponent<ui::Canvas>();
    canvas.sortingOrder = kTestCanvasOrder;
    startup::Shade(root, "Backdrop", palette::Night);
    kit::Title(root, "Ad test", {900, 140}, 90).At(0, 760);

    auto& column = ui::RectTransform::Create("Content", &root);
    column.SetSizeDelta({900, 1100});
    column.SetAnchoredPosition({0, -40});
    auto& layout = column.gameObject().AddComponent<ui::VerticalLayoutGroup>();
    layout.spacing = 36;
    layout.childAlignment = ui::Alignment::UpperCenter;
    // The layout only places the buttons and leaves them their own 760 by 130. With the spacing of
    // 36 they repeat every 166 units, so six take 960 of the column's 1100 and a seventh would run
    // over at 1126.
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;

    auto& panel = root.gameObject().AddComponent<ADTest>();
    panel.Content = &column.gameObject();
    panel.BtnObj = engine::Template("BtnObj", TestButton);
    return root.gameObject();
}

}  // namespace content::ads

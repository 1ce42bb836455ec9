// The shop: a title bar, the live preview over the theme's sky, the three tabs with their red
// points, and the scrolling grid of cells.

#include "content/screens/ScreenPieces.h"
#include "content/screens/shop/ShopCellLook.h"
#include "content/screens/shop/ShopLooks.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/meta/shop/NewRoleShopUIPanel.h"
#include "game/ui/framework/UIToggleRoot.h"

namespace content::screens {

namespace ui = engine::ui;
namespace palette = kit::palette;
using engine::Vec2;
using engine::Vec3;

namespace {

// Builds the shop's object tree once and hands its parts to a NewRoleShopUIPanel, which runs the
// screen from then on. ShopPanel adds that component first, because Preview, TabsRow and Grid
// write their results straight into its fields. The previews stand on a separate 3D stage and
// reach the canvas as a picture, while the cells are handed over as a template, not as built
// objects. The tree is returned inactive, so showing it is left to the caller.
constexpr int kShop = 222;
constexpr int kCats = 320;
constexpr int kPals = 321;
constexpr int kThemes = 322;
constexpr int kRandom = 323;

// Canvas units from the top edge.
constexpr float kBarY = -110;
// With centred pivots the bands do not touch: the preview spans 210 to 910 units below the top
// edge, the tabs 940 to 1040, and the grid starts at 1060. Moving or resizing one means checking
// its neighbours.
constexpr float kPreviewY = -560;
constexpr Vec2 kPreviewSize{1000, 700};
constexpr float kTabsY = -990;
constexpr float kGridTop = -1060;
constexpr float kGridBottom = 40;

// Where the previews stand, far under the level, and the eye that looks at them.
const Vec3 kStageAt(0, -4000, 0);
const Vec3 kEye(0, 0.55f, -3.6f);

// Pins the rect to the middle of its parent's top edge without stretching it, so its size stays as
// given. y is negative downwards: kTabsY puts the pivot 990 units below that edge.
ui::RectTransform& FromTop(ui::RectTransform& rect, float y) {
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetAnchoredPosition({0, y});
    return rect;
}

void Preview(ui::RectTransform& root, NewRoleShopUIPanel& panel) {
    auto& frame = FromTop(Spot(root, "Preview", kPreviewSize), kPreviewY);
    // Siblings draw in the order they are made, so the sky comes first and lies behind the stage's
    // picture. It starts without a sprite; the panel gets the image to fill.
    auto& sky = Area(frame, "bgImage");
    auto& skyImage = Picture(sky, nullptr);
    panel.bgImage = skyImage;
    // The random theme's mark: a badge over the preview.
    auto random = kit::Badge(frame, "Random", kit::Violet, 70);
    Localise(random.get(), kRandom);
    random.Anchor(0.5f, 1).At(0, -24);
    // Renamed after the badge is built, so the object carries the name of the panel field that
    // holds it.
    random.gameObject().SetName("goImage");
    random.gameObject().SetActive(false);
    panel.goImage = random.gameObject();

    auto& view = Area(frame, "View");
    const shop::PreviewStage stage =
        shop::MakePreviewStage(view, kPreviewSize, NewRoleShopUIPanel::kPreviewLayer, kStageAt, kEye, 38);
    // The previews' parent hangs under the stage, not under the canvas, so what is put there is
    // placed in world units in front of the stage's camera.
    auto& left = engine::GameObject::Create("goParentLeft", &stage.stage->transform());
    panel.goParentLeft = left;
    // The badge was made before the view, which would cover it; moving it to the end of the
    // frame's children draws it on top again.
    random.rect().transform().SetAsLastSibling();
}

void TabsRow(ui::RectTransform& root, NewRoleShopUIPanel& panel) {
    auto tabs =
        kit::Tabs(root, "uIToggleRootRoleStopList",
                  {{"roleToggle", "Cats"}, {"vehicleToggle", "Pals"}, {"themeToggle", "Themes"}}, 0, {900, 100});
    FromTop(tabs.rect(), kTabsY);
    // captions, dots and fields run parallel to the tab list above: index 1 is vehicleToggle, with
    // kPals, goRoleVehicle and that field. A reordered or added tab needs the same change in all
    // three.
    const int captions[] = {kCats, kPals, kThemes};
    const char* const dots[] = {"goRoleRed", "goRoleVehicle", "goThemeRed"};
    engine::Ref<engine::GameObject>* fields[] = {&panel.goRoleRed, &panel.goRoleVehicle, &panel.goThemeRed};
    int i = 0;
    // Passing true takes in inactive toggles too, so the index cannot slip because a tab is
    // hidden.
    for (ui::Toggle* toggle : tabs.gameObject().GetComponentsInChildren<ui::Toggle>(true)) {
        // The three arrays hold three entries, so a further toggle must not be indexed.
        if (i >= 3) break;
        if (auto* label = toggle->gameObject().GetComponentInChildren<ui::Text>(true)) Localise(*label, captions[i]);
        auto& rect = ui::RectTransform::Of(toggle->gameObject());
        auto& dot = Spot(rect, dots[i], {36, 36});
        // Hung on the tab's top right corner and hidden until it is switched on through the
        // panel's field.
        dot.SetAnchors({1, 1}, {1, 1});
        dot.SetAnchoredPosition({-10, -6});
        Picture(dot, kit::Art::Get().Sprite("kit/dot"));
        dot.gameObject().SetActive(false);
        *fields[i] = dot.gameObject();
        ++i;
    }
    auto& toggles = tabs.gameObject().AddComponent<UIToggleRoot>();
    toggles.toggleType = UIToggleRoot::ToggleType::Radio;
    panel.uIToggleRootRoleStopList = toggles;
}

void Grid(ui::RectTransform& root, NewRoleShopUIPanel& panel) {
    auto& view = ui::RectTransform::Create("ScrollRect", &root);
    // Stretches with the window: 30 units in at each side, 40 up from the bottom, and the top edge
    // 1060 down, just under the tabs.
    view.SetAnchors({0, 0}, {1, 1});
    view.SetOffsetMin({30, kGridBottom});
    view.SetOffsetMax({-30, kGridTop + 0});
    view.gameObject().AddComponent<ui::RectMask2D>();
    // Takes the drags between the cells.
    Shade(view, "DragArea", {0, 0, 0, 0});
    auto& content = ui::RectTransform::Create("content", &view);
    content.SetAnchors({0, 1}, {1, 1});
    // The pivot is at the top, so when the fitter makes the content taller it grows downwards and
    // the first row keeps its place.
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    auto& grid = content.gameObject().AddComponent<ui::GridLayoutGroup>();
    grid.cellSize = shop::kCellSize;
    grid.spacing = {20, 24};
    grid.constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    // Three cells of 310 with two gaps of 20 take 970 units, so a wider cell or a fourth column
    // has to be checked against the view's width.
    grid.constraintCount = 3;
    grid.childAlignment = ui::Alignment::UpperCenter;
    grid.padding.top = 16;
    grid.padding.bottom = 24;
    auto& fit = content.gameObject().AddComponent<ui::ContentSizeFitter>();
    // The height follows the cells. Seven cells make three rows: 16 + 3 * 340 + 2 * 24 + 24 = 1108
    // units to scroll.
    fit.verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
    auto& scroll = view.gameObject().AddComponent<ui::ScrollRect>();
    scroll.content = content;
    scroll.horizontal = false;
    // The listener holds a Ref and tests it before the call, instead of keeping a bare reference
    // to the panel.
    engine::Ref<NewRoleShopUIPanel> owner(panel);
    scroll.onValueChanged.AddListener(panel, [owner](Vec2 v) {
        if (owner) owner->OnScollViewValueChanged(v);
    });
    panel.content = content;
    // Despite the field's name this is the view's RectTransform; the ui::ScrollRect component sits
    // on the same object.
    panel.ScrollRect = view;
    panel.goRoleItem = shop::CellTemplate();
}

}  // namespace

engine::GameObject& ShopPanel(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "NewRoleShopUIPanel");
    auto& panel = root.gameObject().AddComponent<NewRoleShopUIPanel>();
    Shade(root, "Backdrop", palette::Night);
    auto& window = Area(root, "Window");
    // The pop-in sits on the window, so the backdrop, its sibling, is not part of the animation.
    window.gameObject().AddComponent<kit::PopIn>();

    auto& bar = FromTop(Spot(window, "Bar", {1080, 140}), kBarY);
    TableTitle(bar, kShop, "Shop", {600, 120}, 84).At(0, 0);
    // On the right: the coin bar holds the left of the top edge.
    auto close = kit::RoundButton(bar, "closeButton", "kit/close", 100);
    close.Anchor(1, 0.5f).At(-80, 0);
    panel.closeButton = close.get();

    Preview(window, panel);
    TabsRow(window, panel);
    Grid(window, panel);
    // The panel asks for pictures by name through this hook and so needs no knowledge of how
    // CatalogueSprite draws them.
    panel.spriteOf = [](const std::string& name) { return shop::CatalogueSprite(name); };
    root.gameObject().SetActive(false);
    return root.gameObject();
}

}  // namespace content::screens

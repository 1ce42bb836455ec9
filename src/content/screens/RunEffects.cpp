/*
 * Builds the launcher and, through the template stored in its goItem, the flights it can
 * instantiate. SkillEffects only wraps Flight in that template, so no flight exists until the
 * template is used. Within a flight, the SkillEffectItemRoot holds the colour rows and the easing,
 * and the SkillEffectItem nested under it holds the glowing head.
 */
#include "content/screens/RunEffects.h"

#include "content/screens/ScreenPieces.h"
#include "content/startup/StartupArt.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/screens/SkillEffectAnimator.h"
#include "game/ui/screens/SkillEffectItem.h"
#include "game/ui/screens/SkillEffectItemRoot.h"

namespace content::screens {

namespace ui = engine::ui;
using engine::Color;
using engine::Vec2;
namespace palette = kit::palette;

namespace {

// Theme sets the player can reach; each needs a row of colours.
constexpr int kThemeSets = 4;

// Heads glow in the look's light colour and trails in its deeper one.
SkillEffectColor Colors() {
    // A head and tail pair is set for each mix of 3D or 2D with theme one or two; a pair left out
    // would keep the struct's own starting value.
    SkillEffectColor c;
    c.headColor_3D_ThemeOne = palette::Gold;
    c.tailColor_3D_ThemeOne = palette::Pink;
    c.headColor_3D_ThemeTwo = palette::Cream;
    c.tailColor_3D_ThemeTwo = palette::Cyan;
    c.headColor_2D_ThemeOne = palette::Gold;
    c.tailColor_2D_ThemeOne = palette::Violet;
    c.headColor_2D_ThemeTwo = palette::Mint;
    c.tailColor_2D_ThemeTwo = palette::Cyan;
    return c;
}

engine::GameObject& Flight(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "SkillEffectItemRoot");
    // Both anchors at the parent's middle and a size of zero shrink the root to a point there.
    root.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    root.SetSizeDelta({0, 0});
    auto& flight = root.gameObject().AddComponent<SkillEffectItemRoot>();
    // Four copies of one row, so indices 0 to 3 exist; a new theme set needs a larger kThemeSets.
    flight.pickable.assign(kThemeSets, Colors());
    flight.easeType = engine::Ease::InQuad;
    auto& move = Area(root, "Item");
    auto& item = move.gameObject().AddComponent<SkillEffectItem>();
    flight.item = item;
    // The head: a glow around a bright core.
    auto& head = Spot(move, "Head", Vec2(96));
    auto& glow = Picture(head, startup::art::Glow(96), palette::Gold);
    // The item is given the glow on the head itself; the core is the head's child and so moves
    // with it.
    item.goItem = glow;
    auto& core = Spot(head, "Core", Vec2(34));
    Picture(core, startup::art::Glow(34), palette::White);
    return root.gameObject();
}

}  // namespace

engine::GameObject& SkillEffects(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "SkillEffectAnimator");
    auto& launcher = root.gameObject().AddComponent<SkillEffectAnimator>();
    launcher.goItem = engine::Template("SkillEffectItemRoot", Flight);
    launcher.testImage = Spot(root, "testImage", Vec2(1));
    return root.gameObject();
}

}  // namespace content::screens

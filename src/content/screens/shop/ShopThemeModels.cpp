// What the shop shows of a theme: a short stretch of its track with three pads in its colours,
// and, behind it, its gate under its sun. The random theme mixes the four sets.

#include <string>

#include "content/run/models/RunLooks.h"
#include "content/run/models/Shared.h"
#include "content/screens/shop/ShopLooks.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "game/meta/shop/NewRoleShopUIPanel.h"

namespace content::screens::shop {

using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using run::Glow;
using run::Lit;
using run::Node;
using run::Part;
using run::RunLook;
using run::SharedMesh;
using Color = engine::Color;

namespace {

// Turns each theme's run colours into two templates, a track and a backdrop, and registers them by
// name with Resources. Of reduces a RunLook to the few colours needed here, and BuildTrack and
// BuildBackdrop make the objects when a template is instantiated. RegisterThemeModels has to run
// before the names are looked up. The templates own copies of their colours, so nothing refers
// back to the registering call.
struct Colours {
    Color road, edge, pads[3], gate, sun;
};

// The pads' order matters: pads[0] colours the pad the preview stands on, and the random theme
// later picks pads by index.
Colours Of(const RunLook& look) {
    return {look.road, look.edge, {look.pad, look.padAlt, look.padThird}, look.gate, look.sun};
}

GameObject& BuildTrack(Transform* parent, const std::string& name, const Colours& c) {
    auto& root = GameObject::Create(name, parent);
    // The mesh makers capture nothing, so a name stands for one shape whichever theme asks.
    // Anything that differs between themes belongs in the material, not here.
    const auto slab =
        SharedMesh("shop track", [] { return engine::shapes::RoundedBox(Vec3(3.2f, 0.2f, 5.0f), 0.08f); });
    const auto edge = SharedMesh("shop track edge", [] { return engine::shapes::Box(Vec3(0.06f, 0.06f, 5.0f)); });
    const auto pad = SharedMesh("shop pad", [] { return engine::shapes::RoundedBox(Vec3(1.0f, 0.22f, 1.0f), 0.1f); });
    // The slab's top lies at -0.12 + 0.1 = -0.02, just below the pads' tops, and it runs from z
    // -1.3 to 3.7, which holds the three pads.
    Part(root.transform(), "Road", slab, Lit(c.road, 0.3f), Vec3(0, -0.12f, 1.2f));
    // The slab ends at x 1.6 and the strip covers 1.59 to 1.65, so the two overlap slightly and
    // leave no gap.
    Part(root.transform(), "EdgeLeft", edge, Glow(c.edge, 1.4f), Vec3(-1.62f, 0, 1.2f));
    Part(root.transform(), "EdgeRight", edge, Glow(c.edge, 1.4f), Vec3(1.62f, 0, 1.2f));
    // The cat stands on the first pad; the next two lead away from it.
    const Vec3 at[3] = {{0, 0, 0}, {0.8f, 0, 1.6f}, {-0.7f, 0, 3.0f}};
    for (int i = 0; i < 3; ++i) {
        // A pad is 0.22 high and its centre is lowered by half of that, so its top is at y 0 and a
        // model placed at the origin stands on it.
        Part(root.transform(), "Pad" + std::to_string(i), pad, Lit(c.pads[i], 0.55f), at[i] - Vec3(0, 0.11f, 0));
    }
    return root;
}

// Built upright; the shop lays its backdrops down by -90 degrees about x, so the root's frame is
// the lying one.
GameObject& BuildBackdrop(Transform* parent, const std::string& name, const Colours* sets, int count) {
    auto& root = GameObject::Create(name, parent);
    auto& upright = Node(root.transform(), "Upright");
    // Cancels the -90 degrees that the shop applies to the root, so the parts below can be placed
    // with y up.
    upright.transform().SetLocalEulerAngles(Vec3(90, 0, 0));
    const auto arch = SharedMesh("shop gate", [] { return engine::shapes::Torus(3.0f, 0.22f, 48, 12); });
    const auto sun = SharedMesh("shop sun", [] { return engine::shapes::Sphere(1.8f, 24, 16); });
    // One set stands in the middle at full size; several are halved and spread out to fit side by
    // side.
    const float step = count > 1 ? 2.6f : 0;
    for (int i = 0; i < count; ++i) {
        // Centres the row on x 0. Four sets land at -3.9, -1.3, 1.3 and 3.9; a single one gets 0.
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * step;
        const float scale = count > 1 ? 0.5f : 1.0f;
        // Sun and gate share x and height, 3.2 for one set and 1.9 for several. The sun is 1.5
        // further back, so it shows through the gate.
        auto& sunPart = Part(upright.transform(), "Sun" + std::to_string(i), sun, Glow(sets[i].sun, 0.9f, 2),
                             Vec3(x, 2.6f * scale + 0.6f, 1.5f));
        sunPart.transform().SetLocalScale(Vec3(scale));
        auto& gate = Part(upright.transform(), "Gate" + std::to_string(i), arch, Glow(sets[i].gate, 1.6f, 1),
                          Vec3(x, 2.6f * scale + 0.6f, 0));
        gate.transform().SetLocalScale(Vec3(scale));
    }
    // Drawn by the shop's camera like the previews beside it.
    const auto layer = [](auto& self, GameObject& go) -> void {
        go.SetLayer(NewRoleShopUIPanel::kPreviewLayer);
        for (Transform* child : go.transform().children()) self(self, child->gameObject());
    };
    // Runs last, because a part added afterwards would not get the preview layer.
    layer(layer, root);
    return root;
}

}  // namespace

void RegisterThemeModels() {
    Colours all[run::kThemeSetCount];
    // Sets count from 0 and names from 1, so set 0 becomes "Theme_1" and "theme_1_card".
    for (int set = 0; set < run::kThemeSetCount; ++set) {
        const Colours c = Of(run::LookOf(set, 0));
        all[set] = c;
        const std::string n = std::to_string(set + 1);
        engine::Resources::Register("Theme_" + n,
                                    engine::Template("Theme_" + n, [c, n](Transform* parent) -> GameObject& {
                                        return BuildTrack(parent, "Theme_" + n, c);
                                    }));
        engine::Resources::Register("theme_" + n + "_card",
                                    engine::Template("theme_" + n + "_card", [c, n](Transform* parent) -> GameObject& {
                                        // The pointer leads to the closure's own copy of the
                                        // colours, which lasts through the call; a count of 1
                                        // matches that single entry.
                                        return BuildBackdrop(parent, "theme_" + n + "_card", &c, 1);
                                    }));
    }
    // Road, edges, gate and sun come from the first set.
    Colours mixed = all[0];
    // The first pad takes set 1's first colour, the second set 2's second, the third set 3's
    // third. This reads all[3], so kThemeSetCount must be at least 4.
    for (int i = 0; i < 3; ++i) mixed.pads[i] = all[i + 1].pads[i];
    engine::Resources::Register("Theme_Random",
                                engine::Template("Theme_Random", [mixed](Transform* parent) -> GameObject& {
                                    return BuildTrack(parent, "Theme_Random", mixed);
                                }));
    // The array ends with this function while the template may be built later, so the lambda keeps
    // a vector of its own.
    std::vector<Colours> sets(all, all + run::kThemeSetCount);
    engine::Resources::Register(
        "theme_random_card", engine::Template("theme_random_card", [sets](Transform* parent) -> GameObject& {
            return BuildBackdrop(parent, "theme_random_card", sets.data(), static_cast<int>(sets.size()));
        }));
}

}  // namespace content::screens::shop

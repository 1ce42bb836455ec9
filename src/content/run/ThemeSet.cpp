/*
 * Lays out a theme set under the railway and hands its pieces to the set's presenter.
 * BuildThemeSet makes the presenter, builds the looks one after the other, adds the title and the
 * curves, and enters the set in the ThemeData. For each look, the functions in ThemeWorld supply
 * what is special to the set, while the track lines, aura, combo texts and effects come from
 * shared builders. The first set, the city, is put together at the end with its own scenery and
 * gate.
 */
#include "content/run/ThemeSet.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/kit/Palette.h"
#include "content/run/Motions.h"
#include "content/run/models/Effects.h"
#include "content/run/models/Scenery.h"
#include "content/run/models/Shared.h"
#include "content/run/parts/Decor.h"
#include "content/run/parts/WorldLabel.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/TextMesh.h"
#include "game/run/visuals/New3DCombo.h"
#include "game/run/visuals/New3DUi.h"
#include "game/run/visuals/ThemeController.h"
#include "game/run/visuals/ThemeData.h"

namespace content::run {

using engine::GameObject;
using engine::Transform;
namespace palette = kit::palette;

namespace {

// Text ids of the judgement words.
constexpr int kPerfectText = 240;
constexpr int kGreatText = 241;

// The combo words stand in the sky above the far track, the title a little higher.
const Vec3 kComboAt(0, 5.2f, 24);
const Vec3 kTitleAt(0, 4.6f, 30);

// The words share one font size, weight and outline; their size in the world is set through
// characterSize. The TextMesh is returned so that the caller can keep it or add components to its
// object.
engine::TextMesh& Words(Transform& parent, const char* name, const std::string& text, float size, const Color& fill,
                        Vec3 at) {
    auto& go = Node(parent, name, at);
    auto& t = go.AddComponent<engine::TextMesh>();
    t.SetText(text);
    t.SetFontSize(96);
    t.SetWeight(900);
    t.SetOutline(10, palette::Plum);
    t.color = fill;
    t.characterSize = size;
    return t;
}

// The children's names are the paths that the combo's clips move, so they must stay as they are.
// "Perfect" and "Great" share one spot above the count, with the miss cross a little lower.
New3DCombo& Combo(Transform& parent, const RunLook& look) {
    auto& root = Node(parent, "Combo", kComboAt);
    auto& combo = root.AddComponent<New3DCombo>();
    auto& perfect = Words(root.transform(), "Perfect", "PERFECT", 0.016f, palette::Gold, Vec3(0, 0.9f, 0));
    perfect.gameObject().AddComponent<WorldLabel>().textId = kPerfectText;
    auto& great = Words(root.transform(), "Great", "GREAT", 0.014f, look.great, Vec3(0, 0.9f, 0));
    great.gameObject().AddComponent<WorldLabel>().textId = kGreatText;
    // A miss has no word: a cross says it in every language.
    auto& miss = Node(root.transform(), "Miss", Vec3(0, 0.6f, 0));
    // Two equal bars turned 45 degrees either way meet at a right angle and form the cross.
    for (float turn : {45.0f, -45.0f}) {
        Part(miss.transform(), "Bar",
             SharedMesh("miss bar", [] { return engine::shapes::RoundedBox(Vec3(1.8f, 0.36f, 0.2f), 0.14f, 2); }),
             Lit(palette::Pink, 0.5f, Color::Hex(0x501030)))
            .transform()
            .SetLocalEulerAngles(Vec3(0, 0, turn));
    }
    auto& count = Words(root.transform(), "Count", "X0", 0.018f, palette::White, Vec3(0, -0.75f, 0));
    // This field takes the text of the count, not the word "Perfect".
    combo.perfectCombo = count;
    // The four start at scale zero and stay active, so a clip shows one by scaling it. Find's
    // result is used unchecked, so each name here must be one of the children made above.
    for (const char* hidden : {"Perfect", "Great", "Miss", "Count"})
        root.transform().Find(hidden)->SetLocalScale(Vec3(0.0f));
    auto& animator = root.AddComponent<engine::Animator>();
    animator.controller = motions::Combo();
    combo.animator = animator;
    return combo;
}

// One title serves both looks of a set: it hangs on the set's root, so switching the look leaves
// it alone.
New3DUi& Title(Transform& parent) {
    auto& root = Node(parent, "Title", kTitleAt);
    auto& title = root.AddComponent<New3DUi>();
    title.musicName = Words(root.transform(), "MusicName", "", 0.018f, palette::White, Vec3(0, 0.7f, 0));
    title.musicDifficulty = Words(root.transform(), "MusicDifficulty", "", 0.011f, palette::Pink, Vec3(0, -0.6f, 0));
    // The invincibility countdown floats over the track ahead of the cat.
    title.invincibleTime = Words(root.transform(), "InvincibleTime", "0", 0.02f, palette::Gold, Vec3(0, -1.2f, -18));
    for (const auto& text : {title.musicName, title.musicDifficulty, title.invincibleTime})
        text->gameObject().SetActive(false);
    return title;
}

// One look of the set: its 3D world, its 2D backdrop and the ground under both.
void Look(Transform& root, ThemeController& presenter, int set, int index, const ThemeWorld& world) {
    const RunLook& look = LookOf(set, index);
    auto& node = Node(root, "Look" + std::to_string(index));
    (index == 0 ? presenter.allThemeOne : presenter.allThemeTwo).emplace_back(node);
    // What belongs to one view goes under its node. The ground, the shower and the Perfect flash
    // hang on the look's own node instead, so switching the view does not hide them.
    auto& view3D = Node(node.transform(), "View3D");
    auto& view2D = Node(node.transform(), "View2D");
    presenter.all3DTheme.emplace_back(view3D);
    presenter.all2DTheme.emplace_back(view2D);

    // The builders append to these lists, and their contents move to the presenter further down.
    // Both the scenery and the gate add to `beat`, the scenery first.
    std::vector<engine::Renderer*> planes, lines;
    std::vector<engine::Animator*> beat;
    if (world.ground) {
        world.ground(node.transform(), look, planes);
    } else {
        // The spacing of the grid counts only here; a world that brings its own ground does not
        // use it.
        BuildGround(node.transform(), look, planes, world.gridSpacing);
    }
    world.scenery(view3D.transform(), look, beat);
    BuildTrackLines(view3D.transform(), look, lines);
    GameObject& gate = world.gate(view3D.transform(), look, beat);
    presenter.all3DPortal.emplace_back(gate);
    GameObject& aura = BuildAura(view3D.transform(), look);
    // Off from the start, and filed by look, so that the presenter can find the aura of the look
    // in play.
    aura.SetActive(false);
    (index == 0 ? presenter.allPerfectThemeOne : presenter.allPerfectThemeTwo).emplace_back(aura);
    presenter.new3DCombo.emplace_back(Combo(view3D.transform(), look));

    world.backdrop2D(view2D.transform(), look);
    presenter.all2DPortal.emplace_back(world.gate2D(view2D.transform(), look));

    for (auto* r : planes) presenter.allPlane.emplace_back(r);
    for (auto* r : lines) presenter.allLine.emplace_back(r);
    for (auto* a : beat) presenter.all3DPortalAnimator.emplace_back(a);
    // The shower can hold several particle systems, so each one found goes into the list by
    // itself.
    for (auto* p : BuildLookShower(node.transform(), look.gate).GetComponentsInChildren<engine::ParticleSystem>(true)) {
        presenter.allThemeEffect.emplace_back(p);
    }
    GameObject& flash = BuildPerfectEffect(node.transform(), look.perfect);
    flash.transform().SetLocalPosition(Vec3(0, 0.4f, 1.5f));
    for (auto* p : flash.GetComponentsInChildren<engine::ParticleSystem>(true))
        presenter.allThemeTargetEffect.emplace_back(p);
}

// A slow blimp crossing the city's sky, lit at its nose.
void BuildBlimp(Transform& view3D, const RunLook& look) {
    auto& blimp = Node(view3D, "Blimp", Vec3(-70, 34, 150));
    auto& body = Part(blimp.transform(), "Body", SharedMesh("blimp body", [] { return engine::shapes::Sphere(1.0f); }),
                      Lit(palette::Plum, 0.6f, Lerp(Color{0, 0, 0, 1}, look.edge, 0.25f)));
    // The stretch is set on the body alone, so the light and the halo keep their shape. The hull
    // reaches x = 9, and the light, centred at 8.6 with a radius of 0.6, pokes out to 9.2.
    body.transform().SetLocalScale(Vec3(9, 2.6f, 2.6f));
    Part(blimp.transform(), "Light", SharedMesh("blimp light", [] { return engine::shapes::Sphere(0.6f); }),
         Lit(palette::White, 0.2f, look.edge), Vec3(8.6f, 0, 0));
    // The nose light's halo, a soft disc that always faces the camera.
    auto& halo = Part(blimp.transform(), "Halo", SharedMesh("sky sun", [] { return engine::shapes::Quad(Vec2(1)); }),
                      Glow(look.edge, 0.6f, 2), Vec3(8.6f, 0, -0.5f));
    halo.transform().SetLocalScale(Vec3(5, 5, 1));
    Billboard(halo.gameObject());
    // At 0.8 units a second the blimp takes about 88 seconds from x = -70 to x = 0.
    Drift(blimp, Vec3(1, 0, 0), 0.8f);
}

// The city's far gate, with a neon star at its top that a gleam passes over.
GameObject& GateOne(Transform& view3D, const RunLook& look, std::vector<engine::Animator*>& beat) {
    // The sign is hung on "Arch", the child that the beat scales, so the star jumps along with the
    // gate. BuildGate must therefore provide a child of that name.
    GameObject& gate = BuildGate(view3D, look, beat);
    BuildGateSign(*gate.transform().Find("Arch"),
                  SharedMesh("city gate star",
                             [] {
                                 std::vector<Vec2> outline;
                                 // Ten corners, 36 degrees apart, alternate between radius 1.4 and
                                 // 0.6 and make a star of five points. The quarter turn added to
                                 // the angle puts the first point upright: corner 0 is (0, 1.4)
                                 // and corner 1 about (-0.35, 0.49).
                                 for (int k = 0; k < 10; ++k) {
                                     const float a = static_cast<float>(k) * 3.14159265f / 5 + 3.14159265f / 2;
                                     const float r = k % 2 == 0 ? 1.4f : 0.6f;
                                     outline.emplace_back(std::cos(a) * r, std::sin(a) * r);
                                 }
                                 return engine::shapes::Extrude(outline, 0.25f);
                             }),
                  look.edge, Vec3(0, 0.3f, -0.7f));
    return gate;
}

}  // namespace

// Call this in the order of the sets: the ThemeData lists are only appended to, so an entry's
// place matches `set` only if the sets before it are already in. The node's name counts from 1, so
// set 0 becomes "Theme_1".
ThemeController& BuildThemeSet(Transform& railway, ThemeData& data, int set, const ThemeWorld& world) {
    auto& root = Node(railway, "Theme_" + std::to_string(set + 1));
    auto& presenter = root.AddComponent<ThemeController>();
    // Building look 0 first puts its entries ahead of look 1's in the presenter's lists that both
    // looks share.
    for (int look = 0; look < kLookCount; ++look) Look(root.transform(), presenter, set, look, world);
    presenter.new3DUi = Title(root.transform());
    // The far gate grows slowly, then fast as the portal nears; the 2D gates leave fast and come
    // back slowing down.
    presenter.animationCurve = motions::Smooth({{0, 0}, {0.6f, 0.25f}, {1, 1}});
    presenter.animationCurve2DMove = motions::Smooth({{0, 0}, {0.5f, 0.7f}, {1, 1}});
    // Steeper at the start than the curve above: 0.55 after 0.3 of the time, against 0.7 after
    // 0.5.
    presenter.animationCurve2DMove_One = motions::Smooth({{0, 0}, {0.3f, 0.55f}, {1, 1}});
    // Both lists grow together, so one index finds a set's presenter and its root.
    data.allThemeControllers.emplace_back(presenter);
    data.allThemeTarget.emplace_back(root);
    root.SetActive(set == 0);
    return presenter;
}

// ThemeWorld holds plain function pointers, so these lambdas must not capture anything. The braces
// fill its members in order: scenery, gate, 2D backdrop, 2D gate. The grid spacing stays at 3 and
// the ground stays null, which gives the city the grid.
ThemeController& BuildThemeSetOne(Transform& railway, ThemeData& data) {
    const auto scenery = [](Transform& view3D, const RunLook& look, std::vector<engine::Animator*>& beat) {
        BuildSky(view3D, look);
        GameObject& skyline = BuildSkyline(view3D, look, beat);
        // The towers glow with the music, and a blimp drifts across the sky behind them.
        MusicReactive(skyline, skyline.GetComponentsInChildren<engine::Renderer>(true), MusicSource(), look.edge);
        // Hung on the view and not on the skyline, so the blimp is not among the renderers that
        // glow with the music.
        BuildBlimp(view3D, look);
    };
    const auto backdrop = [](Transform& view2D, const RunLook& look) { BuildBackdrop2D(view2D, look); };
    return BuildThemeSet(railway, data, 0, {scenery, GateOne, backdrop, BuildGate2D});
}

}  // namespace content::run

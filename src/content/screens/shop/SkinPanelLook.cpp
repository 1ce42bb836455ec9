// The after-level skin progress: the role being earned fills in from the bottom, from a dark
// silhouette to its own colours, with its percentage, its bonus and the panel's buttons.

#include <fmt/format.h>

#include "content/screens/ScreenPieces.h"
#include "content/screens/rewards/RewardLooks.h"
#include "content/screens/shop/ShopLooks.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameCacheData.h"
#include "game/meta/shop/NewSkinUIPanel.h"
#include "game/meta/shop/PreviewParts.h"

namespace content::screens {

namespace ui = engine::ui;
namespace palette = kit::palette;
using engine::Vec3;

namespace {

// Builds the card and, off the canvas, one body for each role that is earned by games played, all
// standing at the same spot on one stage. FillingRole gives every body its own materials with the
// fill shader and records them in the panel, so the fill is moved by setting _Lerp on those
// materials. Previews files bodies and materials under the same index, taken from the role's
// SettlementId. Bodies and screen are left inactive, to be shown later.
constexpr int kComing = 340;
constexpr int kSpeedUp = 341;
constexpr int kGetIt = 342;
constexpr int kNextSong = 257;
constexpr int kNoThanks = 212;
constexpr int kNoVideo = 219;

constexpr int kSkinLayer = 13;
// A height and a layer of its own keep this stage apart from the shop's at -4000 and the trial's
// at -7000.
const Vec3 kStageAt(0, -5000, 0);
const Vec3 kEye(0, 0.6f, -2.6f);
// The cat's height in world units above its stage, for the fill line.
constexpr float kFillHeight = 0.95f;

// Lit like every part, but filled from the bottom up to _Lerp of _FillHeight above _FillBottom
// (world y); above the line the part is a dark silhouette, and a golden seam marks the line.
std::shared_ptr<engine::Shader> FillShader() {
    // Made on the first call and shared by every filling material; what differs is in their
    // uniforms. At _Lerp 0.2 the line is 0.2 * 0.95 = 0.19 units above _FillBottom. The 0.0001
    // taken off _Lerp keeps the lowest points dark at 0, where h and _Lerp would otherwise be
    // equal, and the seam is switched off at both ends of the range.
    static const auto shader = engine::Shader::Create("SkinFill", R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _EmissionColor;
uniform float _Smoothness;
uniform vec4 _RimColor;
uniform float _Lerp;
uniform float _FillBottom;
uniform float _FillHeight;
void main() {
    vec4 base = _Color * vColor * texture(_MainTex, vUv);
    vec3 n = normalize(vNormal) * (gl_FrontFacing ? 1.0 : -1.0);
    vec3 lit = Lighting(base.rgb, n, _Smoothness, _RimColor.rgb * _RimColor.a) + _EmissionColor.rgb;
    float h = clamp((vWorldPos.y - _FillBottom) / _FillHeight, 0.0, 1.0);
    vec3 dark = Lighting(vec3(0.17, 0.11, 0.38), n, 0.2, vec3(0.35, 0.25, 0.7));
    vec3 colour = mix(dark, lit, step(h, _Lerp - 0.0001));
    float seam = (1.0 - smoothstep(0.0, 0.025, abs(h - _Lerp))) * step(0.001, _Lerp) * step(_Lerp, 0.999);
    colour = mix(colour, vec3(1.0, 0.86, 0.35), seam);
    fragColor = vec4(Fog(ToneMap(colour)), 1.0);
}
)",
                                                      engine::BlendMode::Opaque);
    return shader;
}

// The role's body on the stage, every material swapped for a filling copy.
engine::GameObject* FillingRole(const RoleAssets& role, engine::GameObject& stage, NewSkinMaterial& materials) {
    auto& holder = engine::GameObject::Create("Skin_" + role.Name, &stage.transform());
    // Without a body the empty holder is removed at once and the caller gets null.
    if (!RoleBody(role.Main, holder.transform())) {
        engine::DestroyImmediate(&holder);
        return nullptr;
    }
    // The shader compares world heights, so this is the stage's world y less the same 0.5 by which
    // the holder is lowered below. Change both together. For a stage at y -5000 the fill starts at
    // -5000.5.
    const float bottom = stage.transform().position().y - 0.5f;
    for (engine::Renderer* renderer : holder.GetComponentsInChildren<engine::Renderer>(true)) {
        std::vector<std::shared_ptr<engine::Material>> swapped;
        for (const auto& original : renderer->sharedMaterials()) {
            // Works on a copy, because the renderer's materials are shared and a fill set on them
            // would show on other models too.
            auto material = std::make_shared<engine::Material>(*original);
            material->SetShader(FillShader());
            material->SetFloat("_FillBottom", bottom);
            material->SetFloat("_FillHeight", kFillHeight);
            material->SetFloat("_Lerp", 0);
            // The list and the renderer hold the same material, so a value set through the list
            // shows on the body. It is pushed before the pointer is moved away in the next step.
            materials.allMaterial.push_back(material);
            swapped.push_back(std::move(material));
        }
        renderer->SetSharedMaterials(std::move(swapped));
    }
    holder.transform().SetLocalPosition(Vec3(0, -0.5f, 0));
    holder.transform().SetLocalEulerAngles(Vec3(0, 12, 0));
    // Needs the finished body, since the layer is given to the objects that are under the holder
    // now.
    SetLayerRecursively(holder, kSkinLayer);
    holder.SetActive(false);
    return &holder;
}

void Previews(ui::RectTransform& card, NewSkinUIPanel& panel) {
    auto& frame = Spot(card, "Preview", {700, 560}, {0, 190});
    // Keeping the aspect leaves the disc round, 560 across, in a frame 700 wide.
    Picture(frame, shop::Disc(0.45f), palette::Violet.WithAlpha(0.45f)).preserveAspect = true;
    auto& view = Area(frame, "View");
    const shop::PreviewStage stage = shop::MakePreviewStage(view, {700, 560}, kSkinLayer, kStageAt, kEye, 34);
    // One preview for each role won by levels played, by its place in that order.
    GameCacheData* store = GameCacheData::Instance.Get();
    // With no data store the stage stays empty, but the rest of the panel is still built.
    if (!store) return;
    for (const RoleAssets& role : store->Roles) {
        // SettlementId counts from 1. Lower ids are dropped here, because subtracting 1 and
        // casting to size_t would give a huge index.
        if (role.UnlockType != RoleUnlockType::GameNumber || role.SettlementId < 1) continue;
        const auto at = static_cast<size_t>(role.SettlementId - 1);
        // Both lists grow together so that one index fits both. Roles may come in any order: if id
        // 3 comes first, the lists get three entries and the first two wait empty.
        if (panel.settlementLsit.size() <= at) {
            panel.settlementLsit.resize(at + 1);
            panel.settlementMaterial.resize(at + 1);
        }
        // The materials' entry is passed by reference, so the resize has to be done by now. A role
        // without a body leaves its preview entry as it was, which may be null.
        if (engine::GameObject* preview = FillingRole(role, *stage.stage, panel.settlementMaterial[at])) {
            panel.settlementLsit[at] = preview;
        }
    }
}

// A hidden notice under the given name; the two callers differ only in the name, so that the panel
// can show each for its own button.
engine::GameObject& NoVideo(ui::RectTransform& card, const char* name, float y) {
    auto tip = kit::Tip(card, "No video right now. Try again later.", {520, 150});
    Localise(tip.get(), kNoVideo);
    tip.At(80, y);
    tip.gameObject().SetName(name);
    tip.gameObject().SetActive(false);
    return tip.gameObject();
}

}  // namespace

engine::GameObject& SkinPanel(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "NewSkinUIPanel");
    auto& panel = root.gameObject().AddComponent<NewSkinUIPanel>();
    Shade(root, "Dim", palette::Night.WithAlpha(0.8f));
    auto& card = kit::Card(root, {940, 1320});
    card.gameObject().AddComponent<kit::PopIn>();
    TableTitle(card, kComing, "A new cat is coming!", {860, 120}, 72).At(0, 560);

    Previews(card, panel);
    auto percent = kit::Title(card, "20%", {400, 130}, 110, palette::Gold);
    percent.At(0, -150);
    percent.gameObject().SetName("roleProgressText");
    panel.roleProgressText = percent.get();

    auto skill = kit::Badge(card, "+10% coins", kit::Gold, 64);
    skill.At(0, -260);
    skill.gameObject().SetName("goSkill");
    panel.goSkill = skill.gameObject();
    panel.cotentText = skill.get();

    auto ad = kit::VideoButton(card, "adButton", "Speed up", kit::Mint, {520, 140});
    ad.At(0, -390);
    LocaliseButton(ad.get(), kSpeedUp);
    panel.adButton = ad.get();
    auto unlock = kit::VideoButton(card, "unLock", "Get it", kit::Mint, {520, 140});
    // Shares its place with adButton, so the two cover each other unless one is hidden;
    // nextLevelButton and noThanks share a place in the same way. All four are left active here.
    unlock.At(0, -390);
    LocaliseButton(unlock.get(), kGetIt);
    panel.unLock = unlock.get();
    auto next = kit::Button(card, "nextLevelButton", "Next song", kit::Cyan, {420, 110});
    next.At(0, -545);
    LocaliseButton(next.get(), kNextSong);
    panel.nextLevelButton = next.get();
    auto noThanks = kit::Button(card, "noThanks", "No, thanks", kit::Plum, {420, 110});
    noThanks.At(0, -545);
    LocaliseButton(noThanks.get(), kNoThanks);
    panel.noThanks = noThanks.get();
    // Both notices sit at the height of the bonus badge and are made after it, so they draw over
    // it when shown.
    panel.goTapAd = NoVideo(card, "goTapAd", -260);
    panel.goTapUnLock = NoVideo(card, "goTapUnLock", -260);
    root.gameObject().SetActive(false);
    return root.gameObject();
}

}  // namespace content::screens

// The 3D stages of the shop's screens and the pictures drawn from the catalogues' models.

#include <algorithm>
#include <cmath>
#include <map>

#include "content/run/RoleTemplates.h"
#include "content/run/models/RunLooks.h"
#include "content/screens/shop/ShopLooks.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/core/StoredText.h"
#include "game/meta/shop/PreviewParts.h"

namespace content::screens::shop {

namespace ui = engine::ui;
using engine::Vec3;

namespace {

// Destroys a stage with the panel that shows it: stages are scene roots of their own, away from
// the canvas, whose scale would otherwise carry into the 3D scene.
// The stage's camera draws only while the frame shows.
class StageOwner final : public engine::Component {
public:
    // Both references are assigned after the component has been added, so the callbacks test them
    // before use.
    engine::Ref<engine::GameObject> stage;
    engine::Ref<engine::Camera> camera;

protected:
    void OnEnable() override { Draw(true); }
    void OnDisable() override { Draw(false); }
    // The stage is not a child of the frame, so destroying the frame alone would leave it and its
    // camera in the scene.
    void OnDestroy() override {
        if (stage) engine::Destroy(stage.Get());
    }

private:
    void Draw(bool on) {
        if (camera) camera->SetEnabled(on);
    }
};

// Pixels a canvas unit for the previews' pictures: half the canvas, enough for a phone's preview.
constexpr float kPreviewResolution = 0.5f;

// Makes the camera for the preview stages and for the head studio alike. The eye and the focus are
// given in the stage's own space.
engine::Camera& StageCamera(engine::GameObject& stage, int layer, Vec3 eye, Vec3 focus, float fieldOfView) {
    auto& eyeNode = engine::GameObject::Create("Camera", &stage.transform());
    eyeNode.transform().SetLocalPosition(eye);
    // LookAt takes a world point, so the stage must be in place before this runs; both callers set
    // its position first. With a studio at (40, -6000, 0), a focus of (0, 0.25, 0) becomes (40,
    // -5999.75, 0).
    eyeNode.transform().LookAt(stage.transform().TransformPoint(focus));
    auto& camera = eyeNode.AddComponent<engine::Camera>();
    // One bit for one layer: layer 14 gives 1 << 14 = 16384. Whatever stands on another layer is
    // not drawn by this camera.
    camera.cullingMask = 1u << layer;
    camera.clearFlags = engine::Camera::ClearFlags::SolidColor;
    // Zero alpha leaves the surroundings of the model transparent, so the picture can lie over a
    // card.
    camera.backgroundColor = engine::Color{0, 0, 0, 0};
    camera.fieldOfView = fieldOfView;
    camera.nearClipPlane = 0.1f;
    camera.farClipPlane = 60;
    camera.depth = -10;
    return camera;
}

// The studio where the cells' heads are drawn, once each: every picture has its own spot and
// camera, drawn with the frame and then taken down.
constexpr int kStudioLayer = 14;
const Vec3 kStudioAt(0, -6000, 0);
// Wide enough to keep neighbours out of each other's pictures: the view is 34 degrees over a
// square target, so even at the far plane of 60 it reaches only 60 * tan(17°), about 18 units, to
// either side.
constexpr float kStudioSpacing = 40;

// Takes the studio down once its camera has drawn: frames are not drawn on a fixed clock, so the
// studio waits for the draw rather than for a number of frames.
class Snapshot final : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    // Set by a DrawnMark while the camera renders and read in Update, so the studio is never
    // destroyed in the middle of its own draw.
    bool drawn = false;

protected:
    void Update() override {
        if (drawn) engine::Destroy(&gameObject());
    }
};

class DrawnMark final : public engine::Component, public engine::RenderListener {
public:
    engine::Ref<Snapshot> snapshot;
    // Other cameras can report a draw as well, so only the studio's own camera, compared by
    // address, counts.
    void OnWillRenderObject(engine::Camera& camera) override {
        if (snapshot && &camera == snapshot->camera.Get()) snapshot->drawn = true;
    }
};

// Returns a sprite at once, though its texture is filled only when the studio's camera draws.
// Yields null, with no studio made, if the template can't be loaded.
std::shared_ptr<ui::Sprite> Photograph(const std::string& templateName, bool isRole, bool isTheme) {
    const engine::Template look = engine::Resources::LoadTemplate(templateName);
    if (!look) return nullptr;
    static int taken = 0;
    auto& studio = engine::GameObject::Create("HeadStudio");
    // The spots go round in a ring of 64: the first picture stands at x = 0, the second at 40, the
    // 64th at 2520 and the 65th at 0 again. Up to 64 studios can therefore wait for their draw
    // without sharing a spot.
    studio.transform().SetPosition(kStudioAt + Vec3(kStudioSpacing * static_cast<float>(taken++ % 64), 0, 0));
    const Vec3 eye = isTheme ? Vec3(0, 2.4f, -4.2f) : isRole ? Vec3(0, 0.6f, -1.8f) : Vec3(0, 0.45f, -1.25f);
    const Vec3 focus = isTheme ? Vec3(0, 0.3f, 1.5f) : Vec3(0, isRole ? 0.42f : 0.25f, 0);
    engine::Camera& camera = StageCamera(studio, kStudioLayer, eye, focus, 34);
    auto texture = engine::Texture::RenderTarget(256, 256);
    texture->depthBuffer = true;
    texture->name = "head " + templateName;
    camera.targetTexture = texture;

    // The run's role: only its body is pictured.
    engine::GameObject& subject =
        isRole ? *RoleBody(templateName, studio.transform()) : look.Instantiate(&studio.transform());
    if (!isRole && !isTheme) subject.transform().SetLocalEulerAngles(Vec3(-90, 0, 0));
    if (isTheme) {
        // "Theme_4" loses its first six characters and becomes "theme_4_card". The random theme is
        // spelled out because the same cut would keep its capital R.
        const std::string card =
            templateName == "Theme_Random" ? "theme_random_card" : "theme_" + templateName.substr(6) + "_card";
        // The backdrop is optional: without its template the theme is pictured alone.
        if (const engine::Template backdrop = engine::Resources::LoadTemplate(card)) {
            engine::GameObject& model = backdrop.Instantiate(&studio.transform());
            model.transform().SetLocalPosition(Vec3(0, -0.45f, 5));
            model.transform().SetLocalEulerAngles(Vec3(-90, 0, 0));
            model.transform().SetLocalScale(Vec3(0.5f));
        }
    }
    // Has to follow the instantiation of the subject and the backdrop, since it reaches only
    // objects already under the studio, and the camera sees nothing outside this layer.
    SetLayerRecursively(studio, kStudioLayer);
    auto& snapshot = studio.AddComponent<Snapshot>();
    snapshot.camera = camera;
    // Every renderer gets a mark, so whichever the camera draws first reports the picture as
    // taken. A model added after this loop would carry none.
    for (engine::Renderer* renderer : studio.GetComponentsInChildren<engine::Renderer>()) {
        renderer->gameObject().AddComponent<DrawnMark>().snapshot = snapshot;
    }
    return ui::Sprite::Create(texture);
}

// A sky from top to horizon, the backdrop of a theme's preview.
std::shared_ptr<ui::Sprite> Sky(engine::Color top, engine::Color middle, engine::Color horizon) {
    // Two pixels by 64 are enough for a gradient that changes only from row to row: 512 bytes.
    constexpr int kHeight = 64;
    std::vector<std::uint8_t> pixels(static_cast<size_t>(kHeight) * 4 * 2);
    for (int y = 0; y < kHeight; ++y) {
        // Divided by 63, not 64, so that the last row reaches exactly 1 and shows the pure horizon
        // colour.
        const float t = static_cast<float>(y) / (kHeight - 1);  // 0 at the top
        // The middle colour sits at 0.6 of the height. Row 37 (t = 0.587) is 98% of the way from
        // top to middle; row 38 (t = 0.603) has just begun the blend towards the horizon.
        const engine::Color c = t < 0.6f ? Lerp(top, middle, t / 0.6f) : Lerp(middle, horizon, (t - 0.6f) / 0.4f);
        for (int x = 0; x < 2; ++x) {
            const size_t i = (static_cast<size_t>(y) * 2 + static_cast<size_t>(x)) * 4;
            pixels[i] = static_cast<std::uint8_t>(c.r * 255);
            pixels[i + 1] = static_cast<std::uint8_t>(c.g * 255);
            pixels[i + 2] = static_cast<std::uint8_t>(c.b * 255);
            pixels[i + 3] = 255;
        }
    }
    return ui::Sprite::Create(engine::Texture::FromPixels(2, kHeight, std::move(pixels)));
}

// Sorts a name by its prefix into a photograph or a painted sky, and gives null for an unknown
// prefix or a number that doesn't parse. The two random themes are matched whole before the
// general "theme_" case, which would look for a number in "random" and fail.
std::shared_ptr<ui::Sprite> Make(const std::string& name) {
    // "role_3", "vehicle_2", "theme_4", "theme_random", "theme_2_bg", "theme_random_bg".
    const auto numberAfter = [&](size_t at) { return StoredText::ParseInt(name.substr(at)); };
    if (name.rfind("role_", 0) == 0) {
        const auto n = numberAfter(5);
        return n ? Photograph("Role_" + std::to_string(*n), true, false) : nullptr;
    }
    if (name.rfind("vehicle_", 0) == 0) {
        const auto n = numberAfter(8);
        return n ? Photograph("Vehicle_" + std::to_string(*n), false, false) : nullptr;
    }
    if (name == "theme_random_bg") return Sky(kit::palette::Night, engine::Color::Hex(0x5a2a9a), kit::palette::Pink);
    if (name == "theme_random") return Photograph("Theme_Random", false, true);
    if (name.rfind("theme_", 0) == 0) {
        // For "theme_2_bg" the second underscore is at 7, so one character, "2", is parsed and the
        // tail "_bg" selects the sky. "theme_4" has no second underscore and everything after the
        // prefix is parsed.
        const size_t end = name.find('_', 6);
        const auto n = StoredText::ParseInt(name.substr(6, end == std::string::npos ? std::string::npos : end - 6));
        if (!n) return nullptr;
        if (end != std::string::npos && name.substr(end) == "_bg") {
            // Theme numbers in names start at 1 and the looks at 0, so "theme_2_bg" asks for look
            // 1.
            const run::RunLook& look = run::LookOf(*n - 1, 0);
            return Sky(look.skyTop, look.skyMiddle, look.horizon);
        }
        return Photograph("Theme_" + std::to_string(*n), false, true);
    }
    return nullptr;
}

}  // namespace

// Creates an empty stage with a camera that draws into a picture on the frame. The pointers
// returned are valid only while the frame lives, because its StageOwner destroys the stage. Models
// put on the stage must be on the given layer to be seen.
PreviewStage MakePreviewStage(ui::RectTransform& frame, engine::Vec2 size, int layer, Vec3 world, Vec3 eye,
                              float fieldOfView) {
    auto& stage = engine::GameObject::Create("PreviewStage");
    stage.transform().SetPosition(world);
    engine::Camera& camera = StageCamera(stage, layer, eye, Vec3(0, -0.1f, 0.6f), fieldOfView);
    camera.SetEnabled(false);
    auto& owner = frame.gameObject().AddComponent<StageOwner>();
    owner.stage = stage;
    owner.camera = camera;
    // Half a pixel per canvas unit, with fractions cut: a frame of 801 by 600 gets a texture of
    // 400 by 300.
    auto texture = engine::Texture::RenderTarget(static_cast<int>(size.x * kPreviewResolution),
                                                 static_cast<int>(size.y * kPreviewResolution));
    texture->depthBuffer = true;
    texture->name = "preview " + frame.gameObject().name();
    camera.targetTexture = texture;
    auto& picture = frame.gameObject().AddComponent<ui::RawImage>();
    picture.texture = texture;
    // The picture takes no touches, so it doesn't block the controls it covers.
    picture.raycastTarget = false;
    return {&stage, &camera};
}

// A white disc whose opacity rises from centreAlpha in the middle to full at the rim: with 0.5,
// halfway out it is 0.5 + 0.5 * 0.25 = 0.625. Callers with the same opacity share one sprite.
std::shared_ptr<ui::Sprite> Disc(float centreAlpha) {
    static std::map<int, std::shared_ptr<ui::Sprite>> made;
    // Keyed by whole hundredths, rounded so that float error can't split 0.15 into two keys.
    // Opacities closer than that can share the disc made first.
    const int key = static_cast<int>(std::lround(centreAlpha * 100));
    if (const auto found = made.find(key); found != made.end()) return found->second;
    constexpr int kSide = 128;
    constexpr float kRadius = kSide / 2.0f;
    std::vector<std::uint8_t> pixels(static_cast<size_t>(kSide) * kSide * 4);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Measured from pixel centres, which keeps the disc symmetric: column 0 gives -0.992
            // and column 127 gives 0.992.
            const float dx = (static_cast<float>(x) + 0.5f - kRadius) / kRadius;
            const float dy = (static_cast<float>(y) + 0.5f - kRadius) / kRadius;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Eased from the centre to the rim, and a pixel of soft edge.
            const float fade = centreAlpha + (1 - centreAlpha) * r * r;
            // The distance to the rim in pixels, held to 0..1: full one pixel inside, nothing at
            // the rim, and nothing in the corners, where r exceeds 1.
            const float edge = std::clamp((1 - r) * kRadius, 0.0f, 1.0f);
            // White, premultiplied: every channel is the opacity.
            const auto alpha = static_cast<std::uint8_t>(std::lround(std::min(fade, 1.0f) * edge * 255));
            const size_t at = (static_cast<size_t>(y) * kSide + static_cast<size_t>(x)) * 4;
            for (size_t c = 0; c < 4; ++c) pixels[at + c] = alpha;
        }
    }
    auto sprite = ui::Sprite::Create(engine::Texture::FromPixels(kSide, kSide, std::move(pixels)));
    made.emplace(key, sprite);
    return sprite;
}

// Keeps each picture once made, as making one may mean a studio, a camera and a render texture. A
// null result isn't kept, so a name that failed is tried again at the next call.
std::shared_ptr<ui::Sprite> CatalogueSprite(const std::string& name) {
    static std::map<std::string, std::shared_ptr<ui::Sprite>> made;
    if (const auto found = made.find(name); found != made.end()) return found->second;
    auto sprite = Make(name);
    if (sprite) made.emplace(name, sprite);
    return sprite;
}

}  // namespace content::screens::shop

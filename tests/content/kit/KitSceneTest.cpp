// The kit over a 3D scene, drawn headless at two sizes: a night sky, the glowing track with lit
// pads and a round cat on its shadow, and over them the home screen's top, a settlement card and
// rows of controls labelled in five scripts. The pictures stay in the build folder for a person
// to compare with the look they were drawn to; the checks read pixels where the kit must show.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "KitFixture.h"
#include "content/kit/Kit.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shapes.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

using namespace kit_test;
namespace kit = content::kit;
namespace palette = content::kit::palette;

namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

std::shared_ptr<Material> Lit(Color c, float smoothness = 0.5f) {
    auto m = std::make_shared<Material>(Shader::Lit());
    m->SetColor(c);
    m->SetFloat("_Smoothness", smoothness);
    return m;
}

std::shared_ptr<Material> Flat(Color c) {
    auto m = std::make_shared<Material>(Shader::Unlit());
    m->SetColor(c);
    return m;
}

MeshRenderer& Put(const char* name, Mesh mesh, std::shared_ptr<Material> material, Vec3 at,
                  Transform* parent = nullptr) {
    auto& go = GameObject::Create(name, parent);
    go.transform().SetLocalPosition(at);
    return go.AddComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), std::move(material));
}

// Vertex colours from `low` to `high` along one axis of the mesh (1 is y, 2 is z).
void Gradient(Mesh& mesh, Color low, Color high, int axis = 1) {
    float lo = 1e9f, hi = -1e9f;
    for (const Vertex& v : mesh.vertices) lo = std::min(lo, v.position[axis]), hi = std::max(hi, v.position[axis]);
    for (Vertex& v : mesh.vertices) {
        v.color = PackColor(Lerp(low, high, (v.position[axis] - lo) / std::max(1e-4f, hi - lo)));
    }
    mesh.MarkChanged();
}

void Neon(const char* name, std::vector<Vec3> points, Color color, float width) {
    auto& line = GameObject::Create(name).AddComponent<LineRenderer>();
    line.points = std::move(points);
    line.startColor = line.endColor = color;
    line.startWidth = line.endWidth = width;
}

// The scene behind the UI; returns its camera.
Camera& BuildScene() {
    auto& cameraObject = GameObject::Create("Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition(Vec3(0, 3.4f, -6.5f));
    cameraObject.transform().SetEulerAngles(Vec3(20, 0, 0));
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.backgroundColor = palette::Night;
    camera.fieldOfView = 62;
    GameObject::Create("Light").AddComponent<Light>().transform().SetEulerAngles(Vec3(50, -30, 0));

    Mesh sky = shapes::Quad(Vec2(260, 90));
    Gradient(sky, Color::Hex(0x7a2f8f), palette::Night);
    Put("Sky", std::move(sky), Flat({1, 1, 1, 1}), Vec3(0, 38, 90));
    Mesh glow = shapes::Quad(Vec2(260, 14));
    Gradient(glow, Color::Hex(0xc04f9a), Color::Hex(0x7a2f8f));
    Put("Horizon", std::move(glow), Flat({1, 1, 1, 1}), Vec3(0, 0, 89));

    Mesh ground = shapes::Plane(Vec2(80, 110), 8);
    Gradient(ground, Color::Hex(0x1a0e48), Color::Hex(0x3b1c7a), 2);
    Put("Ground", std::move(ground), Flat({1, 1, 1, 1}), Vec3(0, -0.02f, 48));

    // A skyline of glowing bars on the horizon, taller towards the sides.
    for (int i = -14; i <= 14; ++i) {
        const float side = std::abs(static_cast<float>(i)) / 14.0f;
        const float h = 3 + 14 * side * side + 2.5f * std::sin(static_cast<float>(i) * 2.3f);
        Mesh bar = shapes::Box(Vec3(1.6f, h, 1.6f));
        Gradient(bar, Color::Hex(0x1a1050), Color::Hex(0x2fd0b0));
        Put("Tower", std::move(bar), Flat({1, 1, 1, 1}), Vec3(static_cast<float>(i) * 2.6f, h / 2, 84));
    }
    // The gate: a glowing half ring standing on the track.
    auto arch = std::make_shared<Material>(Shader::Additive());
    arch->SetColor(palette::Cyan);
    arch->SetFloat("_Intensity", 0.7f);
    auto& gate = Put("Gate", shapes::Torus(13, 0.4f, 96, 12), arch, Vec3(0, 0, 80));
    gate.transform().SetEulerAngles(Vec3(90, 0, 0));

    // The track's edges and the lanes beside it, meeting at the horizon.
    Neon("EdgeLeft", {Vec3(-2.4f, 0.02f, -4), Vec3(-2.4f, 0.02f, 84)}, palette::Gold, 0.16f);
    Neon("EdgeRight", {Vec3(2.4f, 0.02f, -4), Vec3(2.4f, 0.02f, 84)}, palette::Gold, 0.16f);
    for (float x : {-7.0f, -13.0f, 7.0f, 13.0f}) {
        Neon("Lane", {Vec3(x, 0.02f, -4), Vec3(x * 0.35f, 0.02f, 84)}, palette::Pink.WithAlpha(0.7f), 0.12f);
    }

    // Pads with a pale disc where the landing falls.
    constexpr float kPadHeight = 0.34f, kSpotHeight = 0.02f;
    const struct {
        float x, z;
        Color color;
    } pads[] = {{-0.4f, 5.5f, palette::Mint}, {1.3f, 9.5f, palette::Cyan}, {-1.1f, 13, palette::Pink},
                {0.6f, 16.5f, palette::Gold}, {-0.4f, 20, palette::Mint},  {1.0f, 24, palette::Cyan}};
    for (const auto& p : pads) {
        auto& pad = Put("Pad", shapes::RoundedBox(Vec3(2.0f, kPadHeight, 1.7f), 0.14f), Lit(p.color, 0.6f),
                        Vec3(p.x, kPadHeight / 2, p.z));
        Put("Spot", shapes::Cylinder(0.55f, kSpotHeight, 40), Lit(Color::Hex(0xfdf3e8), 0.3f),
            Vec3(0, (kPadHeight + kSpotHeight) / 2, 0), &pad.transform());
    }

    // The round cat, a little above its pad, on its shadow.
    auto& cat = Put("Cat", shapes::Sphere(0.78f, 48, 32), Lit(Color::Hex(0xf2d9c6), 0.4f), Vec3(-0.4f, 1.3f, 5.5f));
    auto& shadow = cat.gameObject().AddComponent<BlobShadow>();
    shadow.radius = 0.8f;
    // The shadow lies on the spot's top face: level with it, the two would fight over the depth.
    shadow.groundHeight = kPadHeight + kSpotHeight;
    for (float side : {-1.0f, 1.0f}) {
        auto& ear = Put("Ear", shapes::Cone(0.3f, 0.6f, 24), Lit(Color::Hex(0xf2d9c6), 0.4f),
                        Vec3(side * 0.45f, 0.68f, 0), &cat.transform());
        ear.transform().SetLocalEulerAngles(Vec3(0, 0, -side * 24));
        Put("Eye", shapes::Sphere(0.09f, 16, 12), Lit(Color::Hex(0x2a1840), 0.9f), Vec3(side * 0.26f, 0.08f, -0.72f),
            &cat.transform());
        auto& blush = Put("Blush", shapes::Sphere(0.12f, 16, 12), Lit(Color::Hex(0xffa3c4), 0.3f),
                          Vec3(side * 0.44f, -0.12f, -0.62f), &cat.transform());
        blush.transform().SetLocalScale(Vec3(1, 0.6f, 0.4f));
    }
    return camera;
}

// What the checks look at.
struct Composition {
    ui::RectTransform* card = nullptr;
    ui::Button* claim = nullptr;
    std::vector<ui::Button*> languageButtons;
};

Composition BuildUi(ui::RectTransform& canvas) {
    Composition out;
    // Top bar: coins, the song's progress, settings.
    // The counter's amount is placed by the pill that holds it.
    kit::CoinCounter(canvas, "coinBar", "2450").amount.Anchor(0, 1).At(36, -44);
    kit::Bar(canvas, "progressBar", 0.55f, kit::Cyan, {400, 30}, {0.5f, 0.75f, 1.0f}).Anchor(0.5f, 1).At(40, -72);
    kit::RoundButton(canvas, "settingButton", "kit/settings", 92).Anchor(1, 1).At(-36, -40);

    // The song on the home screen.
    kit::Title(canvas, "Mountain King", {940, 130}, 104).Anchor(0.5f, 1).At(0, -190);
    kit::Badge(canvas, "HARD", kit::Pink, 52).Anchor(0.5f, 1).At(0, -322);
    kit::Stars(canvas, 2, 3, 66).Anchor(0.5f, 1).At(0, -384);
    kit::Tip(canvas, "Tap to play", {420, 150}).Anchor(1, 1).At(-40, -520);

    // A settlement card.
    auto& card = kit::Card(canvas, {720, 580});
    card.SetAnchors({0.5f, 1}, {0.5f, 1});
    card.SetPivot({0.5f, 1});
    card.SetAnchoredPosition({0, -880});
    card.gameObject().AddComponent<kit::PopIn>();
    kit::Stars(card, 3, 3, 104, true).Anchor(0.5f, 1).At(0, 92);
    kit::Label(card, "Mountain King", {620, 64}, 50, palette::Ink).At(0, 180);
    kit::Label(card, "1284", {600, 130}, 132, palette::Ink).At(0, 88);
    kit::Badge(card, "NEW BEST", kit::Pink, 46).At(0, -12);
    const struct {
        const char* text;
        kit::Tone tone;
    } chips[] = {{"x3", kit::Cyan}, {"x4", kit::Violet}, {"x2", kit::Mint}, {"x5", kit::Pink},
                 {"x2", kit::Mint}, {"x4", kit::Violet}, {"x3", kit::Cyan}};
    for (int i = 0; i < 7; ++i) {
        kit::Chip(card, chips[i].text, chips[i].tone, {76, 76}).At(static_cast<float>(i - 3) * 84, -88);
    }
    kit::Icon(card, "kit/pointer_plum", 32).At(0, -140);
    out.claim = kit::VideoButton(card, "claimButton", "Claim 1850", kit::Mint, {440, 112}).At(0, -212);
    out.card = &card;

    // Tabs and buttons in five scripts.
    kit::Tabs(
        canvas, "tabs",
        {{"allTab", "Tất cả"}, {"eventTab", "Событие"}, {"popTab", "人気"}, {"newTab", "신곡"}, {"hotTab", "رائج"}}, 0,
        {1000, 92})
        .Anchor(0.5f, 1)
        .At(0, -1480);
    const char* plays[] = {"تشغيل", "プレイ", "플레이", "Играть", "Chơi"};
    const kit::Tone tones[] = {kit::Cyan, kit::Pink, kit::Violet, kit::Gold, kit::Mint};
    for (int i = 0; i < 5; ++i) {
        auto b = kit::Button(canvas, "playButton" + std::to_string(i), plays[i], tones[i], {188, 108})
                     .Anchor(0.5f, 1)
                     .At(static_cast<float>(i - 2) * 200, -1588);
        out.languageButtons.push_back(b);
    }

    // The home screen's big buttons.
    const struct {
        const char* name;
        const char* glyph;
        const char* caption;
        kit::Tone tone;
    } homes[] = {{"songsButton", "kit/note", "Songs", kit::Pink},
                 {"shopButton", "kit/cat", "Shop", kit::Violet},
                 {"giftsButton", "kit/gift", "Gifts", kit::Gold},
                 {"houseButton", "kit/house", "House", kit::Cyan}};
    for (int i = 0; i < 4; ++i) {
        kit::IconButton(canvas, homes[i].name, homes[i].glyph, homes[i].caption, homes[i].tone, 120, i == 0)
            .Anchor(0.5f, 0)
            .At((static_cast<float>(i) - 1.5f) * 196, 64);
    }
    return out;
}

class KitScene : public KitTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    static void SetUpTestSuite() {
        DisplayOptions options;
        options.headless = true;
        try {
            display_ = Display::Open(options);
        } catch (const DisplayError& error) {
            ADD_FAILURE() << error.what();
        }
    }
    static void TearDownTestSuite() { display_.reset(); }

    Rgb Read(Vec2 screen) const {
        const int x = static_cast<int>(screen.x), y = height_ - 1 - static_cast<int>(screen.y);
        const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
        return {pixels_[at], pixels_[at + 1], pixels_[at + 2]};
    }
    // A point of a rectangle, as fractions from its lower left, in screen pixels.
    static Vec2 Point(ui::RectTransform& r, Vec2 fraction) {
        const ui::Rect s = ui::RectTransformUtility::ScreenRect(r);
        return s.min() + fraction * s.size();
    }
    static ::testing::AssertionResult Near(Rgb got, Color want, int tolerance) {
        const Rgb w{static_cast<int>(want.r * 255), static_cast<int>(want.g * 255), static_cast<int>(want.b * 255)};
        if (std::abs(got.r - w.r) <= tolerance && std::abs(got.g - w.g) <= tolerance &&
            std::abs(got.b - w.b) <= tolerance)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want (" << w.r
                                             << ", " << w.g << ", " << w.b << ")";
    }

    // The cat's shadow darkens the pale spot under it smoothly: where the two fought over the depth,
    // specks and streaks of the bare spot showed through (brightest with bloom). On a grid over the
    // disc, at the large size: at the small one the shadow's own soft edge steps as far as a speck.
    void ExpectShadowCoversTheSpot(Camera& camera) const {
        if (width_ < 1000) return;
        int worstStep = 0;
        for (float dx = -0.4f; dx <= 0.41f; dx += 0.02f) {
            int last = -1;
            for (float dz = -0.45f; dz <= 0.46f; dz += 0.02f) {
                if (dx * dx + dz * dz > 0.35f * 0.35f) continue;
                const Rgb p = Read(Vec2(camera.WorldToScreenPoint(Vec3(-0.4f + dx, 0.36f, 5.5f + dz))));
                const int level = p.r + p.g + p.b;
                if (last >= 0) worstStep = std::max(worstStep, std::abs(level - last));
                last = level;
            }
        }
        EXPECT_LT(worstStep, 70) << "the bare spot shows through the shadow";
    }
    // Every label has a font for each of its letters and fits its box at the size it was drawn.
    void ExpectLabelsFit(int atLeast) {
        int labels = 0;
        for (ui::Text* text : canvasRect->gameObject().GetComponentsInChildren<ui::Text>()) {
            SCOPED_TRACE(text->text());
            text::TextStyle style = text->style;
            const float scale = canvas->scaleFactor();
            style.size = text->drawnFontSize() * scale;
            style.bestFit = false;
            style.outlineWidth *= scale;
            const auto box = text->GetComponent<ui::RectTransform>()->rect().size() * scale;
            const text::TextMetrics m = text::TextRenderer::Get().Measure(text->text(), style, box);
            EXPECT_EQ(m.unknownGlyphs, 0);
            EXPECT_TRUE(text->fits()) << "drawn at " << text->drawnFontSize();
            EXPECT_LE(m.size.x, box.x + 1);
            EXPECT_LE(m.size.y, box.y + 1);
            ++labels;
        }
        EXPECT_GE(labels, atLeast);
    }
    // Draws the frame after the pop-ins have run, keeps it as a picture, and reads it back.
    void DrawAndSave(const std::string& name) {
        for (int i = 0; i < 30; ++i) Step();
        RenderSystem::Get().DrawFrame();
        pixels_ = display_->ReadPixels();
        const std::string file =
            BuildPath(name + "-" + std::to_string(width_) + "x" + std::to_string(height_) + ".png");
        std::string error;
        ASSERT_TRUE(display_->SavePng(file, &error)) << error;
    }
    void UseSize() {
        ASSERT_TRUE(display_);
        std::tie(width_, height_) = GetParam();
        display_->Resize(width_, height_);
        Screen::Set(width_, height_, 96, 60);
        RenderSystem::Get().drawEachFrame = false;
    }

    static std::unique_ptr<Display> display_;
    std::vector<std::uint8_t> pixels_;
    int width_ = 0, height_ = 0;
};

std::unique_ptr<Display> KitScene::display_;

}  // namespace

TEST_P(KitScene, KitOverTheSceneDrawsWhereItMustInEveryScript) {
    UseSize();
    Camera& camera = BuildScene();
    const Composition ui = BuildUi(*canvasRect);
    DrawAndSave("kit-over-scene");

    EXPECT_TRUE(kit::Art::Get().failures().empty());
    // Cream on the card beside its score, and the Claim button's mint face to the right of its label.
    EXPECT_TRUE(Near(Read(Point(*ui.card, {0.08f, 0.6f})), palette::Cream, 6));
    ui::RectTransform& claim = *ui.claim->GetComponent<ui::RectTransform>();
    EXPECT_TRUE(Near(Read(Point(claim, {0.94f, 0.45f})), palette::Mint, 24));
    // The cat shows between the title and the card, lit and cream.
    const Vec3 cat = camera.WorldToScreenPoint(Vec3(-0.65f, 1.5f, 4.9f));
    const Rgb catPixel = Read(Vec2(cat));
    EXPECT_GT(catPixel.r + catPixel.g + catPixel.b, 600) << "cat at " << cat.x << ", " << cat.y;
    EXPECT_TRUE(ui::EventSystem::Get().RaycastAll(Vec2(cat)).empty()) << "no control covers the cat";
    ExpectShadowCoversTheSpot(camera);

    ExpectLabelsFit(25);
    // The row of buttons in five scripts: side by side, none over another.
    for (size_t i = 1; i < ui.languageButtons.size(); ++i) {
        const ui::Rect a =
            ui::RectTransformUtility::ScreenRect(*ui.languageButtons[i - 1]->GetComponent<ui::RectTransform>());
        const ui::Rect b =
            ui::RectTransformUtility::ScreenRect(*ui.languageButtons[i]->GetComponent<ui::RectTransform>());
        EXPECT_FALSE(a.Overlaps(b)) << i;
    }

    // The same with bloom, the look a post-process volume gives, as a second picture.
    GameObject::Create("Volume").AddComponent<PostProcessVolume>().bloom.intensity = 0.5f;
    DrawAndSave("kit-over-scene-bloom");
    ExpectShadowCoversTheSpot(camera);
}

TEST_P(KitScene, SongRowsShowPlayVideoAndPriceButtons) {
    UseSize();
    BuildScene();
    auto& canvasTop = *canvasRect;
    kit::RoundButton(canvasTop, "backButton", "kit/back", 92).Anchor(0, 1).At(36, -40);
    kit::Title(canvasTop, "Songs", {600, 110}, 84).Anchor(0.5f, 1).At(0, -36);
    kit::RoundButton(canvasTop, "searchButton", "kit/search", 92).Anchor(1, 1).At(-36, -40);
    kit::Tabs(canvasTop, "tabs",
              {{"allTab", "All"}, {"eventTab", "Event"}, {"popTab", "Pop"}, {"hotTab", "Hot"}, {"newTab", "New"}}, 0,
              {1000, 92})
        .Anchor(0.5f, 1)
        .At(0, -170);
    const struct {
        const char* title;
        const char* composer;
        kit::Tone tone;
        int stars;
        int kind;  // 0 play, 1 video, 2 price
    } songs[] = {{"Ode to Joy", "Beethoven", kit::Cyan, 3, 0},  {"Can-Can", "Offenbach", kit::Pink, 2, 0},
                 {"Mountain King", "Grieg", kit::Violet, 0, 0}, {"Turkish March", "Mozart", kit::Gold, 0, 1},
                 {"Habanera", "Bizet", kit::Mint, 0, 2},        {"The Entertainer", "Joplin", kit::Cyan, 0, 1},
                 {"Canon in D", "Pachelbel", kit::Pink, 0, 1},  {"Для Элизы", "Бетховен", kit::Violet, 1, 2}};
    std::vector<ui::Button*> prices, videos;
    for (int i = 0; i < 8; ++i) {
        auto& row = kit::Card(canvasTop, {1000, 176});
        row.SetAnchors({0.5f, 1}, {0.5f, 1});
        row.SetPivot({0.5f, 1});
        row.SetAnchoredPosition({0, -290 - static_cast<float>(i) * 196});
        kit::Icon(row, std::string("kit/icon_base_") + kit::SchemeName(songs[i].tone), 124).Anchor(0, 0.5f).At(26, 6);
        kit::Icon(row, "kit/note", 64).Anchor(0, 0.5f).At(56, 12);
        auto name = kit::Label(row, songs[i].title, {420, 60}, 48, kit::palette::Ink).Anchor(0, 0.5f).At(176, 34);
        name->style.horizontalAlign = text::HorizontalAlign::Left;
        auto by = kit::Label(row, songs[i].composer, {420, 36}, 30, kit::palette::Violet).Anchor(0, 0.5f).At(176, -10);
        by->style.horizontalAlign = text::HorizontalAlign::Left;
        kit::Stars(row, songs[i].stars, 3, 40).Anchor(0, 0.5f).At(176, -50);
        const std::string control = "rowButton" + std::to_string(i);
        const Vec2 size{250, 108};
        if (songs[i].kind == 0) {
            kit::Button(row, control, "Play", kit::Cyan, size).Anchor(1, 0.5f).At(-28, 4);
        } else if (songs[i].kind == 1) {
            videos.push_back(kit::VideoButton(row, control, "Free", kit::Mint, size).Anchor(1, 0.5f).At(-28, 4));
        } else {
            prices.push_back(kit::PriceButton(row, control, "3000", size).Anchor(1, 0.5f).At(-28, 4));
        }
    }
    DrawAndSave("kit-song-rows");

    EXPECT_TRUE(kit::Art::Get().failures().empty());
    ASSERT_FALSE(prices.empty());
    ASSERT_FALSE(videos.empty());
    ui::RectTransform& price = *prices[0]->GetComponent<ui::RectTransform>();
    EXPECT_TRUE(Near(Read(Point(price, {0.95f, 0.5f})), kit::palette::Gold, 24));
    // The video mark is a white card at the left of the face.
    ui::RectTransform& mark = *videos[0]->transform().Find("Face/Icon")->gameObject().GetComponent<ui::RectTransform>();
    EXPECT_TRUE(Near(Read(Point(mark, {0.15f, 0.5f})), kit::palette::White, 16));
    ExpectLabelsFit(30);
}

INSTANTIATE_TEST_SUITE_P(Sizes, KitScene, ::testing::Values(std::pair{540, 960}, std::pair{1080, 1920}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

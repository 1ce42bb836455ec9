// The launch scene as the game boots it, drawn headless at the reference size: the boot face, the
// progress face with its plain caption and with the headset tip, the failed view and the sleep view.
// The pictures stay in the build folder for a person to look at; the checks read pixels where the
// faces must show, press the two buttons through the real hit test, and measure every label in
// every language.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/kit/Kit.h"
#include "content/startup/StartupScenes.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/Settings.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/data/LanguageType.h"
#include "game/data/Utilitys.h"
#include "game/platform/FPSLabel.h"
#include "game/platform/InactivityDetector.h"
#include "game/run/BaseGameController.h"
#include "game/startup/GameManager.h"
#include "game/startup/Launch.h"
#include "game/startup/LoadingUIPanel.h"
#include "services/ServiceConfig.h"

namespace {

namespace fs = std::filesystem;
namespace ui = engine::ui;
namespace palette = content::kit::palette;
using engine::Vec2;
using Tonvale::Qorr::LoadingUIPanel;

// Boots the launch scene on one headless display and checks the loading, failed, sleep and
// frame-rate views through their pixels, taps and text sizes. The suite shares the display, while
// each test gets a reset runtime, a temporary folder for its data and a fixed clock. Time moves
// only when a test steps a frame, and drawing is a separate request, so pixel checks need a draw
// and a read-back first. These constants size the display and also turn screen points into pixel
// offsets, so both uses must agree.
constexpr int kWidth = 1080, kHeight = 1920;

// The built content is read from this folder and the saved pictures go into it.
std::string BuildPath(const std::string& relative) { return std::string(MARIMBOLA_BINARY_DIR) + "/" + relative; }

struct Rgb {
    int r = 0, g = 0, b = 0;
};

class LaunchScene : public ::testing::Test {
protected:
    // Opened once, as all the tests can share it. A display error becomes a test failure here and
    // leaves display_ null, which SetUp then catches for each test.
    static void SetUpTestSuite() {
        engine::DisplayOptions options;
        options.headless = true;
        options.width = kWidth;
        options.height = kHeight;
        try {
            display_ = engine::Display::Open(options);
        } catch (const engine::DisplayError& error) {
            ADD_FAILURE() << error.what();
        }
    }
    static void TearDownTestSuite() { display_.reset(); }

    void SetUp() override {
        ASSERT_TRUE(display_);
        std::string pattern = (fs::temp_directory_path() / "marimbola-launch-XXXXXX").string();
        // mkdtemp replaces the trailing X characters in place, so it needs a writable string; each
        // test ends up with a folder of its own.
        root_ = ::mkdtemp(pattern.data());
        engine::Runtime::Get().Reset();
        // Data and cache go to the temporary folder while the content comes from the build. This
        // is set before the scene loads, so nothing lands in the folder of the test before.
        engine::Application::SetPaths((root_ / "data").string(), (root_ / "cache").string(), BuildPath("content"));
        services::ServiceConfig::Reload();
        engine::Settings::Open((root_ / "settings.db").string());
        // A fixed start keeps anything that depends on the date the same from run to run.
        engine::Clock::SetVirtual(engine::DateTime::FromParts(2027, 1, 5, 9, 0, 0));
        display_->Resize(kWidth, kHeight);
        engine::Screen::Set(kWidth, kHeight, 96, 60);
        // Stepping then costs no drawing; a test calls DrawFrame when it wants a picture.
        engine::RenderSystem::Get().drawEachFrame = false;
        content::RegisterStartupScenes();
        // The launch scene's faces need a level that stays behind the loading screen: the run
        // controller's bare face in place of the real main scene.
        engine::SceneManager::Register(Tonvale::Qorr::GameManager::kMainScene, [](engine::Scene&) {
            engine::GameObject::Create("GameController").AddComponent<BaseGameController>();
        });
        // Comes last, once the paths, settings, clock and both scenes are in place.
        engine::SceneManager::LoadScene("Launch");
    }
    void TearDown() override {
        // The order matters: the objects go before the settings they may still use, and the
        // database is closed before its folder is deleted.
        engine::Runtime::Get().Reset();
        engine::Settings::Close();
        fs::remove_all(root_);
    }

    static void Step(double seconds = 1.0 / 60) { engine::Runtime::Get().Frame(seconds); }
    // The path is relative to the loading panel. A missing panel or node reads as not showing, the
    // same as a hidden one.
    static bool Showing(const char* path) {
        engine::GameObject* screen = engine::GameObject::Find("LoadingUIPanel");
        engine::Transform* node = screen ? screen->transform().Find(path) : nullptr;
        return node && node->gameObject().activeInHierarchy();
    }
    // Runs the boot until the first level has its controller and the boot face has gone.
    static void Boot() {
        // Stops after 600 frames, ten seconds of game time, so a boot that hangs ends in the
        // failures below and not in an endless loop.
        for (int i = 0; i < 600 && !(BaseGameController::theCtrl && !Showing("initNode")); ++i) Step();
        ASSERT_TRUE(BaseGameController::theCtrl);
        ASSERT_FALSE(Showing("initNode"));
    }
    static ui::RectTransform& Rect(const char* path) {
        engine::GameObject* canvas = engine::GameObject::Find("LaunchCanvas");
        engine::Transform* node = canvas ? canvas->transform().Find(path) : nullptr;
        // A reference can't be null, so a wrong path throws; the test framework reports that as a
        // failure with the path in it.
        if (!node) throw std::runtime_error(std::string("no ") + path);
        return *node->gameObject().GetComponent<ui::RectTransform>();
    }
    static void Tap(ui::RectTransform& target) {
        const Vec2 at = ui::RectTransformUtility::ScreenCenter(target);
        // Fails when something else covers the button, which calling its handler directly would
        // miss.
        ASSERT_TRUE(ui::EventSystem::Get().Reaches(target.gameObject(), at)) << target.gameObject().Path();
        engine::Input::Push(engine::PointerEvent{engine::PointerEvent::Kind::Down, 0, at, Vec2(0.0f)});
        // Press and release are handled in separate frames. The step after the release lets the
        // click handler run before the caller checks its effect.
        Step();
        engine::Input::Push(engine::PointerEvent{engine::PointerEvent::Kind::Up, 0, at, Vec2(0.0f)});
        Step();
    }

    // Draws the current frame after the pop-ins have settled; keeps it as `name` when given.
    void Draw(const std::string& name = {}) {
        for (int i = 0; i < 30; ++i) Step();
        engine::RenderSystem::Get().DrawFrame();
        pixels_ = display_->ReadPixels();
        // The pixels are kept even without a name, so Read works after an unnamed Draw.
        if (name.empty()) return;
        std::string error;
        ASSERT_TRUE(display_->SavePng(BuildPath(name + ".png"), &error)) << error;
    }
    // A point of a rectangle, as fractions from its lower left.
    Rgb Read(ui::RectTransform& r, Vec2 fraction) const {
        const ui::Rect s = ui::RectTransformUtility::ScreenRect(r);
        const Vec2 p = s.min() + fraction * s.size();
        // Screen points count up from the bottom while the pixel rows start at the top, so the row
        // is flipped: a point at height 959 is in row 960.
        const int x = static_cast<int>(p.x), y = kHeight - 1 - static_cast<int>(p.y);
        // Four bytes to a pixel, row by row. Row 960 and column 540 give (960 * 1080 + 540) * 4 =
        // 4149360; the fourth byte isn't used.
        const size_t at = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
        return {pixels_[at], pixels_[at + 1], pixels_[at + 2]};
    }
    static ::testing::AssertionResult Near(Rgb got, engine::Color want, int tolerance) {
        // The cast cuts fractions off, so a channel may come out one too low, which the tolerances
        // absorb. Each channel is judged alone: a wanted 255 with a tolerance of 24 accepts 231
        // and above.
        const Rgb w{static_cast<int>(want.r * 255), static_cast<int>(want.g * 255), static_cast<int>(want.b * 255)};
        if (std::abs(got.r - w.r) <= tolerance && std::abs(got.g - w.g) <= tolerance &&
            std::abs(got.b - w.b) <= tolerance)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want (" << w.r
                                             << ", " << w.g << ", " << w.b << ")";
    }
    // Every label showing has a font for each letter, something to say, and fits its box.
    static void ExpectLabelsFit(const char* what) {
        SCOPED_TRACE(what);
        auto& canvas = *engine::GameObject::Find("LaunchCanvas")->GetComponent<ui::Canvas>();
        // Turns canvas units into screen pixels. Font size, outline and box are all multiplied by
        // it, so the text is measured at the size it is drawn.
        const float scale = canvas.scaleFactor();
        for (ui::Text* label : canvas.gameObject().GetComponentsInChildren<ui::Text>()) {
            SCOPED_TRACE(label->gameObject().Path() + ": " + label->text());
            EXPECT_FALSE(label->text().empty());
            engine::text::TextStyle style = label->style;
            style.size = label->drawnFontSize() * scale;
            // The size set above is already the one the label settled on. With best fit left on,
            // the measuring could shrink the text again and hide an overflow.
            style.bestFit = false;
            style.outlineWidth *= scale;
            const Vec2 box = label->GetComponent<ui::RectTransform>()->rect().size() * scale;
            const auto m = engine::text::TextRenderer::Get().Measure(label->text(), style, box);
            EXPECT_EQ(m.unknownGlyphs, 0);
            EXPECT_TRUE(label->fits()) << "drawn at " << label->drawnFontSize();
            // One pixel of slack allows for rounding.
            EXPECT_LE(m.size.x, box.x + 1);
            EXPECT_LE(m.size.y, box.y + 1);
        }
    }

    static std::unique_ptr<engine::Display> display_;
    fs::path root_;
    // Holds the last frame read back. It doesn't follow the scene, so Read after a change needs a
    // new Draw.
    std::vector<std::uint8_t> pixels_;
};

std::unique_ptr<engine::Display> LaunchScene::display_;

}  // namespace

TEST_F(LaunchScene, TheBootFaceGivesWayToTheProgressFaceWithItsBarAndThenTheTip) {
    // The boot face should be up within ten frames; the assert below reports it if it isn't.
    for (int i = 0; i < 10 && !Showing("initNode"); ++i) Step();
    // The face came on at the end of a frame; the next one lays it out.
    Step();
    ASSERT_TRUE(Showing("initNode"));
    // Drawn directly because Draw would first step 30 more frames, in which the boot could move on
    // from this face.
    engine::RenderSystem::Get().DrawFrame();
    pixels_ = display_->ReadPixels();
    std::string error;
    ASSERT_TRUE(display_->SavePng(BuildPath("startup-boot.png"), &error)) << error;
    // The cat's cream face, under its eyes.
    EXPECT_TRUE(Near(Read(Rect("LoadingUIPanel/initNode/Cat"), {0.5f, 0.5f}), engine::Color::Hex(0xfff1e3), 24));
    ExpectLabelsFit("boot face");

    Boot();
    auto& panel = *LoadingUIPanel::Instance;
    EXPECT_TRUE(panel.gameObject().activeSelf()) << "the level's load keeps the screen up";
    EXPECT_TRUE(Showing("progressNode/goNormal"));
    EXPECT_FALSE(Showing("progressNode/goTips"));
    // Set by hand, so the bar's length is known whatever the load has reached.
    panel.Progress(0.6f);
    Draw("startup-progress");
    ui::RectTransform& fill = Rect("LoadingUIPanel/progressNode/progressBar/fillImage");
    // The rectangle keeps its full width and only the drawn part grows, so at 60 per cent the
    // point at 0.3 is coloured and the one at 0.8 is not.
    EXPECT_TRUE(Near(Read(fill, {0.3f, 0.3f}), palette::Cyan, 30));
    // The wider tolerance makes this check stricter, since even a colour fairly close to cyan
    // fails it.
    EXPECT_FALSE(Near(Read(fill, {0.8f, 0.3f}), palette::Cyan, 60)) << "the fill stops at 60 per cent";
    EXPECT_EQ(panel.progressText->text(), "60%");
    ExpectLabelsFit("progress face");

    // The second load after the boot face is the last plain one; the third shows the tip.
    panel.Show(false);
    panel.Show(false);
    ASSERT_TRUE(Showing("progressNode/goTips"));
    EXPECT_FALSE(Showing("progressNode/goNormal"));
    Draw("startup-tips");
    EXPECT_TRUE(Near(Read(Rect("LoadingUIPanel/progressNode/goTips/Tip/Headset"), {0.5f, 0.78f}), palette::Cyan, 40));
    ExpectLabelsFit("tip face");
}

TEST_F(LaunchScene, TheFailedViewSaysWhatWentWrongAndItsButtonRetries) {
    Boot();
    auto& panel = *LoadingUIPanel::Instance;
    int retries = 0;
    // The callback holds a reference to the local counter, so it must not run after this test
    // ends.
    panel.ShowFailed([&] { ++retries; });
    Draw("startup-failed");
    ui::RectTransform& card = Rect("LoadingUIPanel/failNode/Card");
    EXPECT_TRUE(Near(Read(card, {0.08f, 0.5f}), palette::Cream, 8));
    EXPECT_EQ(card.transform().Find("Label")->gameObject().GetComponent<ui::Text>()->text(),
              "Couldn't load the game data.");
    ExpectLabelsFit("failed view");

    // Goes through the hit test, so the button must be on top and wired; a press runs the callback
    // once and closes the view.
    Tap(Rect("LoadingUIPanel/failNode/Card/retryButton"));
    EXPECT_EQ(retries, 1);
    EXPECT_FALSE(Showing("failNode"));
}

TEST_F(LaunchScene, TheSleepViewComesAfterHalfAMinuteIdleAndGoesOnContinue) {
    Boot();
    // Without this the loading screen would still be up, as the boot leaves it showing.
    LoadingUIPanel::Instance->Hide(false, true);  // the level is in
    ui::RectTransform& view = Rect("InactivityDetector/sleepView");
    // 290 steps of 0.1 make 29 seconds, and the next 20 make 31. The half-minute limit lies
    // between the two, with a second to spare on either side for rounding in the summed time.
    for (int i = 0; i < 29 * 10; ++i) Step(0.1);
    EXPECT_FALSE(view.gameObject().activeSelf());
    for (int i = 0; i < 2 * 10; ++i) Step(0.1);
    ASSERT_TRUE(view.gameObject().activeSelf());
    Draw("startup-sleep");
    EXPECT_TRUE(
        Near(Read(Rect("InactivityDetector/sleepView/Content/Cat"), {0.5f, 0.5f}), engine::Color::Hex(0xfff1e3), 40));
    ExpectLabelsFit("sleep view");

    // Draw has only stepped frames and sent no input, so the view is still up to be tapped.
    Tap(Rect("InactivityDetector/sleepView/Content/continueBtn"));
    EXPECT_FALSE(view.gameObject().activeSelf());
}

TEST_F(LaunchScene, EveryLanguageFitsTheFailedAndSleepViews) {
    Boot();
    auto& panel = *LoadingUIPanel::Instance;
    ui::RectTransform& sleep = Rect("InactivityDetector/sleepView");
    // Walks the enum by number, so it covers the languages from English to Arabic inclusive; a
    // value added after Arabic would be left out.
    for (int language = static_cast<int>(LanguageType::English); language <= static_cast<int>(LanguageType::Arabic);
         ++language) {
        SCOPED_TRACE(LanguageName(static_cast<LanguageType>(language)));
        // Must be set before the views are switched on, or they would show the previous language's
        // text.
        Utilitys::CurrentLanguage = static_cast<LanguageType>(language);
        // Both views read the table each time they come on.
        panel.ShowFailed(nullptr);
        // Switched on directly, with no half-minute wait for each language.
        sleep.gameObject().SetActive(true);
        // Lets the layout settle with the new text before measuring; no picture is kept.
        Draw();
        ExpectLabelsFit("both views");
        // Closes the failed view as its button would, here with no retry callback to run, so the
        // next language opens it afresh.
        panel.FailClick();
        sleep.gameObject().SetActive(false);
    }
}

TEST_F(LaunchScene, TheFrameRateLabelShowsOverEverythingWhenAskedFor) {
    Step();
    // The flag has to be on before the starter runs, since the starter decides whether to make the
    // label.
    Tonvale::Qorr::Launch::Instance->ShowFPS = true;
    FPSLabelStarter::OnAfterSceneLoadRuntimeMethod();
    FPSLabelStarter::OnAfterSceneLoadRuntimeMethod();  // only one label
    // Frames of a sixtieth of a second each, which is why the label must read 60 fps.
    for (int i = 0; i < 5; ++i) Step();
    engine::GameObject* label = engine::GameObject::Find("FPS Label");
    ASSERT_TRUE(label);
    auto* text = label->GetComponentInChildren<ui::Text>();
    ASSERT_TRUE(text);
    EXPECT_NE(text->text().find("60 fps"), std::string::npos) << text->text();
    // A higher sorting order draws later, so the label lies over the launch canvas.
    EXPECT_GT(label->GetComponent<ui::Canvas>()->sortingOrder,
              engine::GameObject::Find("LaunchCanvas")->GetComponent<ui::Canvas>()->sortingOrder);
    int labels = 0;
    // Each comparison adds 1 for a match, so a second label from the repeated start would give 2.
    for (engine::GameObject* go : engine::Runtime::Get().objects()) labels += go->name() == "FPS Label";
    EXPECT_EQ(labels, 1);

    // Its window: a double-click switches to milliseconds, the wheel enlarges it, a drag moves it.
    auto& window = *text->gameObject().GetComponent<ui::RectTransform>();
    // Every event gets a frame of its own, so press, move and release are seen one after the
    // other.
    const auto pointer = [](engine::PointerEvent::Kind kind, Vec2 at, Vec2 wheel = Vec2(0.0f)) {
        engine::Input::Push(engine::PointerEvent{kind, 0, at, wheel});
        Step();
    };
    const Vec2 at = ui::RectTransformUtility::ScreenCenter(window);
    // Two full clicks at one point take four frames, about 0.07 seconds, close enough together to
    // count as a double-click.
    for (int click = 0; click < 2; ++click) {
        pointer(engine::PointerEvent::Kind::Down, at);
        pointer(engine::PointerEvent::Kind::Up, at);
    }
    EXPECT_NE(text->text().find(" ms ("), std::string::npos) << text->text();
    const float height = ui::RectTransformUtility::ScreenRect(window).size().y;
    pointer(engine::PointerEvent::Kind::Wheel, at, Vec2(0.0f, 1.0f));
    // One notch of the wheel brings the share to 0.03 and the window to 1.5 times its height, so
    // the share was 0.02 before.
    EXPECT_FLOAT_EQ(label->GetComponent<FPSLabel>()->heightShare, 0.03f);
    EXPECT_NEAR(ui::RectTransformUtility::ScreenRect(window).size().y, height * 1.5f, 0.5f);
    // Measured again, because the enlarged window may have a different centre from the one clicked
    // earlier.
    const Vec2 from = ui::RectTransformUtility::ScreenCenter(window);
    pointer(engine::PointerEvent::Kind::Down, from);
    pointer(engine::PointerEvent::Kind::Move, from + Vec2(100.0f, -50.0f));
    pointer(engine::PointerEvent::Kind::Up, from + Vec2(100.0f, -50.0f));
    const Vec2 moved = ui::RectTransformUtility::ScreenCenter(window) - from;
    // The window must follow the pointer one to one. The y axis points up, so the negative value
    // is a move downwards.
    EXPECT_NEAR(moved.x, 100.0f, 1.0f);
    EXPECT_NEAR(moved.y, -50.0f, 1.0f);
}

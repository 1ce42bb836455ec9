// The latency calibration: the offset as shown and stepped, the marker, the tap mark, one screen at
// a time, and what closing stores and resumes.

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SongPlayer.h"
#include "engine/audio/SongTimeline.h"
#include "engine/core/Template.h"
#include "engine/store/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/ui/UIFixture.h"
#include "game/ui/screens/AudioUIPanel.h"
#include "game/ui/screens/MusicSettings.h"
#include "game/ui/screens/MusicSettingsLoader.h"

using namespace test;
namespace ui = engine::ui;

namespace {

// Each test opens the screen through the loader, as a player's request would, and then calls the
// screen's handlers directly. The stored offset lives in the settings under "User_Delay_Time", so
// a test that wants another starting offset writes it there before it opens the screen.
class Calibration : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The builder creates the whole hierarchy anew at each call, so a screen opened after a
        // closed one shares no nodes, clip or player with it.
        engine::Resources::Register(
            "UI/MusicSettings", engine::Template("MusicSettings", [](engine::Transform*) -> engine::GameObject& {
                auto& root = ui::RectTransform::Create("MusicSettings");
                auto& screen = root.gameObject().AddComponent<MusicSettings>();
                screen.CurDelayText =
                    ui::RectTransform::Create("CurDelayText", &root).gameObject().AddComponent<ui::Text>();
                screen.CtrlNode = ui::RectTransform::Create("CtrlNode", &root);
                screen.AnchorsLine = ui::RectTransform::Create("AnchorsLine", &root);
                screen.MusicLine = ui::RectTransform::Create("MusicLine", &root);
                screen.plusButton =
                    ui::RectTransform::Create("plusButton", &root).gameObject().AddComponent<ui::Button>();
                // Two seconds of silence stand in for the test beat.
                screen.kore = std::make_shared<engine::SongTimeline>();
                screen.kore->name = "Adjustment";
                screen.kore->sampleRate = 8000;
                // 16000 samples of one channel at 8000 a second make the two seconds, and the
                // sweep test expects the same 16000 as the length.
                screen.kore->clip =
                    engine::AudioClip::FromSamples("Adjustment", 8000, 1, std::vector<float>(16000, 0.0f));
                auto& source = root.gameObject().AddComponent<engine::AudioSource>();
                screen.MPlayer = root.gameObject().AddComponent<engine::SongPlayer>();
                screen.MPlayer->SetSource(&source);
                return root.gameObject();
            }));
    }

    // The view is read after a frame has run. The returned reference is good until the screen is
    // closed and the next frame removes it, so take a new one from each opening.
    MusicSettings& Open() {
        MusicSettingsLoader::Instance().ShowMusicSetting();
        Frame();
        return *MusicSettingsLoader::Instance().view->GetComponent<MusicSettings>();
    }
    // The marker maps the offset from -1..1 s onto 0..1 of the height: -0.16 gives (-0.16 + 1) / 2
    // = 0.42.
    static float MarkerAt(const MusicSettings& s) { return s.CtrlNode->anchorMin().y; }
    // The sign picks the button and the size the number of presses: -30 presses Reduce thirty
    // times, 0 presses nothing.
    static void Steps(MusicSettings& s, int n) {
        for (int i = 0; i < std::abs(n); ++i) n > 0 ? s.Plus() : s.Reduce();
    }
};

}  // namespace

TEST_F(Calibration, OpensOnTheStoredOffsetOrTheBuiltInOne) {
    MusicSettings& first = Open();
    EXPECT_EQ(first.CurDelayText->text(), "-0.16");
    EXPECT_NEAR(MarkerAt(first), 0.42f, 1e-6);
    EXPECT_FALSE(first.AnchorsLine->gameObject().activeSelf()) << "no tap mark before a tap";
    EXPECT_FLOAT_EQ(first.MusicLine->anchorMin().y, MusicSettings::kParked);
    first.CloseButtonClick();
    Frame();

    // Written after the first screen has closed, since closing stores that screen's own offset
    // under the same key and would replace the 0.3.
    engine::Settings::SetFloat("User_Delay_Time", 0.3f);
    EXPECT_EQ(Open().CurDelayText->text(), "0.30");
}

TEST_F(Calibration, StepsStayWithinASecondAndZeroIsNeverSigned) {
    struct Case {
        float from;
        int steps;
        const char* shown;
        float marker;
    };
    // A press moves the offset by 0.01: three up from -0.50 give -0.47, with the marker at 0.265.
    // The first two cases press against the limits at 1 and -1, and the next four arrive at zero
    // from either side.
    for (const Case& c : {Case{1.0f, 1, "1.00", 1.0f}, Case{-1.0f, -1, "-1.00", 0.0f}, Case{-0.01f, 1, "0.00", 0.5f},
                          Case{0.01f, -1, "0.00", 0.5f}, Case{-0.16f, 16, "0.00", 0.5f}, Case{0.3f, -30, "0.00", 0.5f},
                          Case{-0.5f, 3, "-0.47", 0.265f}}) {
        SCOPED_TRACE(c.from);
        engine::Settings::SetFloat("User_Delay_Time", c.from);
        MusicSettings& screen = Open();
        Steps(screen, c.steps);
        EXPECT_EQ(screen.CurDelayText->text(), c.shown);
        EXPECT_NEAR(MarkerAt(screen), c.marker, 1e-4);
        screen.CloseButtonClick();
        Frame();
        // Sixteen additions of 0.01 to -0.16 can leave a tiny remainder in floating point. The
        // exact comparison demands that what is stored is zero itself, not just something that
        // prints as zero.
        if (std::string(c.shown) == "0.00") {
            EXPECT_EQ(engine::Settings::GetFloat("User_Delay_Time"), 0.0f);
        }
    }
    // A stored value a hair under zero shows unsigned too.
    for (float hair : {-0.001f, -0.004f}) EXPECT_EQ(MusicSettings::DelayText(hair), "0.00");
}

TEST_F(Calibration, ASecondRequestWhileOpenDoesNothingAndClosingLetsANewOneOpen) {
    MusicSettings& screen = Open();
    MusicSettingsLoader::Instance().ShowMusicSetting();
    Frame();
    EXPECT_EQ(Count("MusicSettings"), 1);
    // The count alone would also pass if the second request had replaced the screen, so the view
    // is compared with the first one.
    EXPECT_EQ(MusicSettingsLoader::Instance().view.Get(), &screen.gameObject());
    screen.CloseButtonClick();
    Frame();
    EXPECT_EQ(Count("MusicSettings"), 0);
    Open();
    EXPECT_EQ(Count("MusicSettings"), 1);
}

TEST_F(Calibration, ClosingStoresTheOffsetAndResumesOnlyMusicItPaused) {
    // The audio panel's template has to sit in slot 24, where the root's getter looks for it.
    auto& root =
        MakeRoot([](InternalUIRootUIPanel& r) { r.internalUIPrefab[24] = Bare<AudioUIPanel>("AudioUIPanel"); });
    AudioUIPanel* audio = root.GetAudioUIPanel();
    audio->PauseBGAudio();
    MusicSettings& screen = Open();
    screen.Plus();
    // The default 9 lies outside the range of offsets, so getting it back shows that the key has
    // not been written.
    EXPECT_FLOAT_EQ(engine::Settings::GetFloat("User_Delay_Time", 9), 9) << "nothing is stored before closing";
    screen.CloseButtonClick();
    // One step up from the built-in offset: -0.16 + 0.01.
    EXPECT_NEAR(engine::Settings::GetFloat("User_Delay_Time"), -0.15f, 1e-6);
    EXPECT_EQ(audio->number, 0) << "the pause mark is cleared";
}

TEST_F(Calibration, TheLineSweepsWithTheBeatAndATapOnTheScreenMarksIt) {
    MusicSettings& screen = Open();
    EXPECT_FLOAT_EQ(screen.AdjustmentMusicLength, 16000);
    ASSERT_TRUE(screen.MPlayer->isPlaying());
    // Calls the handler directly with the chosen object as the one hit, so whether a tap counts
    // depends on the target alone and not on any layout or real raycast.
    const auto tapOn = [&](engine::GameObject& target) {
        ui::PointerEventData e;
        e.pointerCurrentRaycast = &target;
        screen.OnPointerDown(e);
    };
    tapOn(screen.plusButton->gameObject());
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FALSE(screen.AnchorsLine->gameObject().activeSelf()) << "a tap on a button marks nothing";
    // A band rather than an exact place, as the line keeps moving with playback.
    const float y = screen.MusicLine->anchorMin().y;
    EXPECT_GT(y, 0.6f);
    EXPECT_LT(y, 0.9f);

    tapOn(screen.gameObject());
    // The line moves on during these frames while the mark stays where the tap was, hence the 0.02
    // allowed between them.
    for (int i = 0; i < 2; ++i) Frame();
    ASSERT_TRUE(screen.AnchorsLine->gameObject().activeSelf());
    EXPECT_NEAR(screen.AnchorsLine->anchorMin().y, screen.MusicLine->anchorMin().y, 0.02f);

    // After the clip the line waits off the top until the next beat, three seconds after the first.
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_FLOAT_EQ(screen.MusicLine->anchorMin().y, MusicSettings::kParked);
    // Anything under 1 means the line has left its parked place and is sweeping again.
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_LT(screen.MusicLine->anchorMin().y, 1.0f);
}

// The camera rig's views and switches, and the song's facade.

#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "game/run/AudioUtility.h"
#include "game/run/CameraUtility.h"
#include "game/run/LevelFixture.h"

namespace test {
namespace {

// Puts together a camera rig by hand and checks which view is active after forced and timed
// switches, then checks the role's position in 2D and 3D and the song calls under mute. Rig
// creates the four views and the brain, and Active reports the views that are on. The tests that
// need a run call Load first; the timed switch also needs the rig registered with the controller,
// so that pause, reset and fall reach it.
class CameraAndAudioTest : public LevelTest {
protected:
    CameraUtility& Rig() {
        auto& rigObject = engine::GameObject::Create("CameraRig");
        auto& rig = rigObject.AddComponent<CameraUtility>();
        const auto view = [&](const char* name) {
            return &engine::GameObject::Create(name, &rigObject.transform()).AddComponent<engine::VirtualCamera>();
        };
        rig.c3D = view("c3D");
        rig.cTrans = view("cTrans");
        rig.c2D = view("c2D");
        rig.cEnd = view("cEnd");
        rig.cameraBrain =
            &engine::GameObject::Create("Brain", &rigObject.transform()).AddComponent<engine::CameraBrain>();
        return rig;
    }
    static std::string Active(CameraUtility& rig) {
        std::string on;
        for (auto* v : {rig.c3D.Get(), rig.cTrans.Get(), rig.c2D.Get(), rig.cEnd.Get()}) {
            // The names are joined, so two views left on together would read like "c3Dc2D" and
            // fail the comparison.
            if (v->gameObject().activeSelf()) on += v->gameObject().name();
        }
        return on;
    }
};

TEST_F(CameraAndAudioTest, ForceSwitchPicksOneViewAndItsBlend) {
    CameraUtility& rig = Rig();
    struct Case {
        int index;
        float blend;
        float blendSet;
        const char* view;
    };
    // Gives the first case a known state: index 5 matches no view, so the blend of 0.7 and c2D
    // must both survive it.
    rig.ForceSwitch(2, 0.7f);
    // The cases build on each other and their order matters. Index -1 picks c3D with a blend of 0
    // although 2 is passed, and -2 changes nothing, so it still shows the 1.5 and cEnd of the case
    // before.
    for (const Case c :
         {Case{5, 1, 0.7f, "c2D"}, Case{-1, 2, 0, "c3D"}, Case{0, 1, 1, "c3D"}, Case{1, 1.5f, 1.5f, "cTrans"},
          Case{2, 0.5f, 0.5f, "c2D"}, Case{3, 1.5f, 1.5f, "cEnd"}, Case{-2, 3, 1.5f, "cEnd"}}) {
        SCOPED_TRACE(c.index);
        rig.ForceSwitch(c.index, c.blend);
        EXPECT_FLOAT_EQ(rig.cameraBrain->defaultBlend.time, c.blendSet);
        EXPECT_EQ(Active(rig), c.view);
    }
}

TEST_F(CameraAndAudioTest, TheSwitchBackWaitsWhilePausedAndEndsWithAReset) {
    Load();
    CameraUtility& rig = Rig();
    ctrl->mainCamera = &rig;
    rig.Initialize(ctrl);
    rig.ForceSwitch(2, 0);
    ctrl->Playing(false);
    rig.CameraChange_2D_3D(0.5f);
    // Twice the length of the switch, so without the pause it would have ended by now.
    Seconds(1);
    EXPECT_TRUE(rig.IsSwitching()) << "a pause holds the fade";
    EXPECT_EQ(Active(rig), "c2D");
    ctrl->Playing(true);
    // The full 0.5 seconds are still to run after the pause, with 0.05 to spare.
    Seconds(0.55);
    EXPECT_FALSE(rig.IsSwitching());
    EXPECT_EQ(Active(rig), "c3D");

    rig.CameraChange_2D_3D(0.5f);
    ctrl->ResetLevel();
    EXPECT_FALSE(rig.IsSwitching()) << "a reset ends the switch";
    rig.CameraChange_3D_2D(0.5f, nullptr);
    // The reset stopped the run, so playing is switched on again before the fall.
    ctrl->Playing(true);
    ctrl->OnDrop();
    EXPECT_FALSE(rig.IsSwitching()) << "and so does a fall";
}

TEST_F(CameraAndAudioTest, TheRolesSideOfASwitchKeepsItsSidewaysPlace) {
    Load();
    Role().transform().SetLocalPosition({0.7f, 0.4f, 0});
    ctrl->CameraChange_3D_2D();
    EXPECT_TRUE(Role().Is2D());
    // Only x is kept: the height of 0.4 goes to 0, and z is set to -0.2 in 2D and back to 0 in 3D.
    EXPECT_EQ(Role().transform().localPosition(), engine::Vec3(0.7f, 0, -0.2f));
    ctrl->CameraChange_2D_3D();
    EXPECT_EQ(Role().transform().localPosition(), engine::Vec3(0.7f, 0, 0));
}

TEST_F(CameraAndAudioTest, WithTheSoundOffTheSongIsLeftAlone) {
    Load();
    ctrl->MuteAudio(true);
    AudioUtility::SetTimeAndPlay(3);
    AudioUtility::SetPitch(2);
    Frames(1);
    EXPECT_FALSE(SongPlaying());
    EXPECT_EQ(SongTime(), 0);
    EXPECT_EQ(ctrl->maudioSource->pitch(), 1);
    ctrl->MuteAudio(false);
    AudioUtility::SetTimeAndPlay(3);
    Frames(1);
    // One frame of progress at pitch 1. Had the pitch of 2 been remembered from the muted call,
    // this would be 3 + 2 * kFrame.
    EXPECT_NEAR(SongTime(), 3 + kFrame, 1e-3);
}

}  // namespace
}  // namespace test

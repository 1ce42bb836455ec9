// The spectrum ring: bars move half-way to their band's height, never past the cap, and the ring
// builds its arcs once, with the limit on visible bars.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/meta/songs/SoundWaveUI.h"

namespace {

// Makes a spectrum ring entirely in code, with four parent objects and a bar template, and checks
// its height formula and the bars it builds. Make does not call Init, so NextHeight can be tested
// on a ring without bars and a test can decide how often Init runs. The runtime is reset before
// and after each test, so no objects carry over from one to the next.
class Ring : public ::testing::Test {
protected:
    void SetUp() override { engine::Runtime::Get().Reset(); }
    void TearDown() override { engine::Runtime::Get().Reset(); }
    SoundWaveUI& Make(SoundWaveUI::UIType type, bool internal = false) {
        auto& go = engine::GameObject::Create("SoundWaveUI");
        auto& ring = go.AddComponent<SoundWaveUI>();
        ring.uIType = type;
        ring.isInternal = internal;
        ring.parentLeft = &engine::GameObject::Create("left", &go.transform());
        ring.parentRight = &engine::GameObject::Create("right", &go.transform());
        ring.parentLeftTwo = &engine::GameObject::Create("leftTwo", &go.transform());
        ring.parentRightTwo = &engine::GameObject::Create("rightTwo", &go.transform());
        ring.obj = engine::Template("bar", [](engine::Transform* parent) -> engine::GameObject& {
            auto& bar = engine::GameObject::Create("bar", parent);
            engine::GameObject::Create("sprite", &bar.transform());
            return bar;
        });
        return ring;
    }
    static int Visible(const std::vector<engine::Ref<engine::GameObject>>& bars) {
        int n = 0;
        // activeSelf is the bar's own flag, so the count shows which bars the ring switched on,
        // whatever the state of their parents.
        for (const auto& bar : bars) n += bar->activeSelf() ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST_F(Ring, BarsHalveTowardsSilenceAndStopAtTheCap) {
    SoundWaveUI& ring = Make(SoundWaveUI::UIType::InternalUI);
    EXPECT_FLOAT_EQ(ring.NextHeight(4, 0), 2) << "silence halves";
    EXPECT_FLOAT_EQ(ring.NextHeight(0, 1), 5.5f) << "a loud band is capped";
    // Half-way from 0 to 1.5, the height that a level of 0.01 asks for.
    EXPECT_FLOAT_EQ(ring.NextHeight(0, 0.01f), 0.75f);
    // Half-way from 0.5 to 0 would be 0.25; the third argument raises that to the minimum of 1.
    EXPECT_FLOAT_EQ(ring.NextHeight(0.5f, 0, true), 1) << "laid-out bars stand at least 1 tall";
}

TEST_F(Ring, BuildsItsArcsOnceWithTheVisibleLimit) {
    SoundWaveUI& four = Make(SoundWaveUI::UIType::InternalUI, true);
    four.Init(nullptr);
    // A second Init must add nothing: the arc stays at 32 bars instead of growing to 64.
    four.Init(nullptr);
    EXPECT_EQ(four.allSoundWaveItemLeft.size(), 32u) << "built once";
    EXPECT_EQ(Visible(four.allSoundWaveItemRigthTwo), 32);
    EXPECT_EQ(four.iCount, 64);

    SoundWaveUI& two = Make(SoundWaveUI::UIType::ExternalUI, true);
    two.Init(nullptr);
    EXPECT_EQ(two.allSoundWaveItemLeft.size(), 64u);
    // The limit falls across both arcs: 43 on the left and 42 on the right make 85 visible bars,
    // while the hidden ones are still built.
    EXPECT_EQ(Visible(two.allSoundWaveItemLeft), 43);
    EXPECT_EQ(Visible(two.allSoundWaveItemRigth), 42);
    EXPECT_EQ(two.iCount, 32);
    EXPECT_EQ(two.allSoundWaveItemLeft[5]->name(), "5");
    // The arcs are not named alike: index 5 on the left is "5", but index 0 on the right is
    // already "1".
    EXPECT_EQ(two.allSoundWaveItemRigth[0]->name(), "1");
}

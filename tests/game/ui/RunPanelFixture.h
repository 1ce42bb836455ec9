/*
 * Gives tests a ready UI root and a run controller that does no game work and only counts
 * requests. A test asks the root for a panel, which is made from the slot filled in here, presses
 * its buttons, and reads the counters to see what the panel wanted from the run. The base fixture
 * has to be set up before the root is built, and the controller and the stored song are in place
 * before the first frame. A derived fixture must therefore call this SetUp first and fetch its
 * panels afterwards.
 */
#pragma once
// The run's end panels over a UI root with bare HUD, home, death, settlement, pause, coin bar,
// new-skin and challenge panels, and a run controller that counts what the panels ask of it.

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/challenge/ChallengeLevelUIPanel.h"
#include "game/meta/shop/NewSkinUIPanel.h"
#include "game/ui/UIFixture.h"
#include "game/ui/screens/DeathUIPanel.h"
#include "game/ui/screens/InternalStartPlayUIPanel.h"
#include "game/ui/screens/InternalUIController.h"
#include "game/ui/screens/SettlementUIPanel.h"
#include "game/ui/screens/StopUIPanel.h"
#include "game/ui/screens/TokensUIPanel.h"

namespace test {

// Each override does nothing but add one to its counter, so a test can tell a single request from
// a repeated one and a missing one from both. The level itself never changes.
class CountingRun : public BaseGameController {
public:
    int resets = 0, revives = 0, nextLevels = 0, pauses = 0, resumes = 0;
    void ResetLevel() override { ++resets; }
    void Revive() override { ++revives; }
    void GoNextLevel() override { ++nextLevels; }
    // One call serves both directions: true adds to `pauses`, false to `resumes`.
    void Pause(bool pause) override { ++(pause ? pauses : resumes); }
};

class RunPanelTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        root = &MakeRoot([](InternalUIRootUIPanel& r) {
            r.internalUIPrefab[0] = Bare<InternalUIController>("InternalUIController");
            r.internalUIPrefab[1] = Bare<InternalStartPlayUIPanel>("InternalStartPlayUIPanel", false);
            // The death panel gets the text, image and two objects it refers to, which the bare
            // template does not supply by itself.
            r.internalUIPrefab[4] = Bare<DeathUIPanel>("DeathUIPanel", true, [](DeathUIPanel& d) {
                d.countdownText =
                    engine::ui::RectTransform::Create("countdownText").gameObject().AddComponent<engine::ui::Text>();
                d.fillAmountImage =
                    engine::ui::RectTransform::Create("fill").gameObject().AddComponent<engine::ui::Image>();
                d.goGuide = &engine::GameObject::Create("goGuide");
                d.goContinue = &engine::GameObject::Create("goContinue");
            });
            r.internalUIPrefab[5] = Bare<SettlementUIPanel>("SettlementUIPanel");
            r.internalUIPrefab[7] = Bare<StopUIPanel>("StopUIPanel", false, [](StopUIPanel& p) {
                // Tests read this button's active state to see whether a pause offers quitting.
                p.quitButton =
                    engine::ui::RectTransform::Create("quitButton").gameObject().AddComponent<engine::ui::Button>();
            });
            r.internalUIPrefab[10] = Bare<NewSkinUIPanel>("NewSkinUIPanel", false);
            r.internalUIPrefab[14] = Bare<ChallengeLevelUIPanel>("ChallengeLevelUIPanel", false);
            r.internalUIPrefab[18] = Bare<TokensUIPanel>("TokensUIPanel");
        });
        run = &engine::GameObject::Create("GameController").AddComponent<CountingRun>();
        Store().ExternalGuide.Set(4);
        // Makes "A" the song being played, so the panels have a current song to work with.
        Store().SetPlayMusic("A");
        Frame();
    }
    // Steps through the time in small frames instead of one long one, so countdowns and animations
    // pass through their stages.
    void RunFor(double seconds, double step = 0.02) {
        // The small margin absorbs rounding in the repeated addition, which could otherwise add a
        // frame. RunFor(0.1) runs five frames. A time that is no multiple of the step is rounded
        // up: 0.05 takes three frames.
        for (double t = 0; t < seconds - 1e-9; t += step) Frame(step);
    }

    InternalUIRootUIPanel* root = nullptr;
    CountingRun* run = nullptr;
};

}  // namespace test

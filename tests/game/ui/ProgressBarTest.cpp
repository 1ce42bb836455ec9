// The progress bar lights and darkens at most one mark per update, the highest first, fills to the
// progress, shows a handed-in result steadily, counts the score up from what it shows, and makes
// the marks of each endless lap at the star fractions along it.

#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UIFixture.h"
#include "game/ui/screens/NewStarItem.h"
#include "game/ui/screens/ProgressScoreUIPanel.h"

using namespace test;
namespace ui = engine::ui;

namespace {

// Sets the width of the bar's background and also enters the expected mark positions, so the two
// stay in step.
constexpr float kWidth = 700;

// The three state names are the ones States() looks for. A mark on which nothing has been played
// is expected to stand in "Normal".
std::shared_ptr<const engine::AnimatorController> MarkStates() {
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const char* state : {"Normal", "StarBG", "StarBG_Loop"}) {
        controller->AddState(state, std::make_shared<engine::AnimationClip>(state, 0.5f));
    }
    return controller;
}

// The kind is captured by value because the template's function runs long after MarkOf has
// returned. It also becomes the object's name, which is how the tests tell a star from a crown.
engine::Template MarkOf(std::string kind) {
    return engine::Template(kind, [kind](engine::Transform*) -> engine::GameObject& {
        auto& rect = ui::RectTransform::Create(kind);
        auto& item = rect.gameObject().AddComponent<NewStarItem>();
        auto& animator = rect.gameObject().AddComponent<engine::Animator>();
        animator.controller = MarkStates();
        item.goStarAnimator = animator;
        return rect.gameObject();
    });
}

// Builds the bar by hand with its background, fill, two score texts and three mark templates. The
// list of marks stays empty until a test calls InitEndlessMode.
class ProgressBar : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        engine::InstantiateScope scope;
        auto& canvas = ui::RectTransform::Create("Canvas");
        canvas.gameObject().AddComponent<ui::Canvas>();
        auto& rect = ui::RectTransform::Create("progressScoreUIPanel", &canvas);
        bar = &rect.gameObject().AddComponent<ProgressScoreUIPanel>();
        auto& back = ui::RectTransform::Create("progressBG", &rect);
        back.SetSizeDelta({kWidth, 30});
        // With the pivot on its left edge, the background starts at x = -350. A mark at fraction f
        // then belongs at f * 700 - 350: 0.3 gives -140, 0.65 gives 105 and 1 gives 350.
        back.SetPivot({0, 0.5f});
        back.SetAnchoredPosition({-350, 40});
        bar->progressBG = back.gameObject().AddComponent<ui::Image>();
        bar->progressImage = ui::RectTransform::Create("progressImage", &back).gameObject().AddComponent<ui::Image>();
        bar->goParent = &ui::RectTransform::Create("goParent", &rect);
        bar->scoreText = ui::RectTransform::Create("scoreText", &rect).gameObject().AddComponent<ui::Text>();
        bar->scoreTextTwo = ui::RectTransform::Create("scoreTextTwo", &rect).gameObject().AddComponent<ui::Text>();
        bar->goStar = MarkOf("Star");
        bar->goCrown = MarkOf("Crown");
        bar->goTrophy = MarkOf("Trophy");
    }

    // What each mark plays: "Normal", "StarBG" or "StarBG_Loop".
    std::vector<std::string> States() const {
        // One name per mark, in list order. A mark in none of the three states adds nothing, so
        // the list comes out short and the comparison fails.
        std::vector<std::string> out;
        for (const auto& mark : bar->starList) {
            const auto info = mark->GetComponent<engine::Animator>()->GetCurrentStateInfo(0);
            for (const char* state : {"Normal", "StarBG", "StarBG_Loop"}) {
                if (info.IsName(state)) out.emplace_back(state);
            }
        }
        return out;
    }
    float Fill() const { return bar->progressImage->fillAmount; }

    ProgressScoreUIPanel* bar = nullptr;
};

// Short names for the tables below: N is a mark at rest, L the lighting played once, R the loop of
// a steadily lit mark.
const std::string N = "Normal", L = "StarBG", R = "StarBG_Loop";

}  // namespace

TEST_F(ProgressBar, MarksLightAndDarkenOneAtATimeTheHighestFirst) {
    // `lit` is the bar's own count, not the number of marks that play the lighting. A jump to 1.0
    // sets it to 3 while just the third mark plays.
    struct Step {
        float progress;
        int lit;
        std::vector<std::string> states;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // The marks stand at 0.3, 0.65 and 1.0. In the fall from 1.0 to 0.1 each update takes one off
    // the count, 3 to 2 to 1 to 0, though the progress stays at 0.1. In the last case 0.95 is
    // still short of the third mark, so the count stays at 2.
    const Case cases[] = {
        {"a jump past the last mark lights only that one",
         {{0.0f, 0, {N, N, N}}, {1.0f, 3, {N, N, L}}, {1.0f, 3, {N, N, L}}}},
        {"the first fraction itself counts", {{0.3f, 1, {L, N, N}}, {0.65f, 2, {L, L, N}}}},
        {"a fall below the first darkens the highest first",
         {{1.0f, 3, {N, N, L}}, {0.1f, 2, {N, N, N}}, {0.1f, 1, {N, N, N}}, {0.1f, 0, {N, N, N}}}},
        {"rising past one already lit lights the next", {{0.7f, 2, {N, L, N}}, {0.95f, 2, {N, L, N}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives the case new marks at rest and a count of 0, so nothing carries over from the case
        // before.
        bar->InitEndlessMode(1);
        ASSERT_EQ(bar->starList.size(), 3u);
        for (const Step& s : c.steps) {
            // No frame runs between the steps, so the states are read as this call left them,
            // before the half-second clips can advance.
            bar->ProgressUpDate(s.progress);
            EXPECT_EQ(bar->starCrownCount, s.lit) << "at " << s.progress;
            EXPECT_EQ(States(), s.states) << "at " << s.progress;
            EXPECT_FLOAT_EQ(Fill(), s.progress);
        }
        Frame();
    }
}

TEST_F(ProgressBar, MarksSitAtTheStarFractionsAndEachLapMakesItsOwnKind) {
    bar->InitEndlessMode(1);
    const float expected[] = {0.3f, 0.65f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bar->starList[static_cast<size_t>(i)]->gameObject().name(), "Star");
        EXPECT_NEAR(bar->starList[static_cast<size_t>(i)]->anchoredPosition().x, expected[i] * kWidth - 350, 1e-3);
        EXPECT_NEAR(bar->starList[static_cast<size_t>(i)]->anchoredPosition().y, 40, 1e-3);
    }
    // Progress 0.5 is past the first mark, so the count is 1 before the next lap begins and its
    // return to 0 means something.
    bar->ProgressUpDate(0.5f);
    bar->InitEndlessMode(2);
    // The old marks are counted after a frame, which lets their destruction complete.
    Frame();
    EXPECT_EQ(Count("Star"), 0) << "the lap's old marks are gone";
    ASSERT_EQ(bar->starList.size(), 3u);
    EXPECT_EQ(bar->starList[0]->gameObject().name(), "Crown");
    EXPECT_EQ(bar->starCrownCount, 0);
    EXPECT_NEAR(bar->starList[2]->anchoredPosition().x, kWidth - 350, 1e-3);
}

TEST_F(ProgressBar, AHandedInResultLightsItsMarksSteadilyAndWithoutMarksNothingMoves) {
    // InitEndlessMode has not been called, so there are no marks. Both calls must return without
    // touching the fill, which stays at its initial 1.
    bar->ProgressUpDate(0.5f);
    bar->ProgressStarShow(0.5f);
    EXPECT_FLOAT_EQ(Fill(), 1.0f) << "no marks yet: not even the fill changes";

    bar->InitEndlessMode(1);
    BaseGameController::GameData result;
    result.Progress = 0.8f;
    // 0.8 is past 0.3 and 0.65 but not 1.0, so the first two marks loop and the third rests.
    // Unlike ProgressUpDate, this sets several marks at once and leaves the count at 0.
    bar->Show(result, false);
    EXPECT_EQ(States(), (std::vector<std::string>{R, R, N}));
    EXPECT_FLOAT_EQ(Fill(), 0.8f);
    EXPECT_EQ(bar->starCrownCount, 0) << "a steady showing is no lighting";
    // With true as the second argument the same result is not shown: the bar starts from an empty
    // fill.
    bar->Show(result, true);
    EXPECT_FLOAT_EQ(Fill(), 0.0f);

    bar->InitHide();
    Frame();
    EXPECT_TRUE(bar->starList.empty());
    EXPECT_FALSE(bar->gameObject().activeSelf());
}

TEST_F(ProgressBar, TheScoreCountsUpFromWhatItShowsOnUnscaledTimeInWholeNumbers) {
    bar->ScoreInit(7);
    EXPECT_EQ(bar->scoreText->text(), "7");
    EXPECT_EQ(bar->scoreTextTwo->text(), "7");
    // Scaled time now stands still, so the number can move on unscaled time alone.
    engine::Time::SetTimeScale(0);
    bar->ScoreUpDate(107);
    // After these two frames the count-up must be under way but not finished, which the strict
    // bounds on `shown` check.
    Frame(0.1);
    Frame(0.05);
    const int shown = std::stoi(bar->scoreText->text());
    EXPECT_GT(shown, 7);
    EXPECT_LT(shown, 107);
    // A second count-up starts from the number shown now.
    bar->ScoreUpDate(50.9f);
    Frame(0.01);
    // The new target may lie above or below the number shown, so the lower of the two is the
    // bound. From 30 the text must not drop under 30; from 80 it may fall, but not under 50. A
    // restart from 0 or 7 would show up here.
    EXPECT_GE(std::stoi(bar->scoreText->text()), std::min(shown, 50));
    for (int i = 0; i < 30; ++i) Frame();
    // The target 50.9 is cut to a whole number, not rounded up to 51.
    EXPECT_EQ(bar->scoreText->text(), "50");
    EXPECT_EQ(bar->scoreTextTwo->text(), "50");
    // The time scale is shared by the whole process, so it is put back for the tests that follow.
    engine::Time::SetTimeScale(1);
}

// The lucky bonus: its zones at their edges, the angle clamp, the needle that turns at the ends
// in the same step and keeps its place between showings, and the payouts with and without a video,
// with the panel still up when the video's reward comes.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/meta/rewards/LuckyBonusUIPanel.h"
#include "game/meta/rewards/RewardFixture.h"

using namespace test;

namespace {

// Places the needle of a LuckyBonusUIPanel at chosen angles and checks what each stop is worth and
// how it is paid. The angle in axisZ selects a zone, the zone gives a multiple of the base of 500
// and says whether a video is needed. GetClick stops the needle and fixes the amount; the claim
// view then opens by itself after a second or on the video's reward, and GetClick_2 pays and
// closes. The time-based steps depend on frames being run between these calls.
class LuckyBonus : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        auto& rect = engine::ui::RectTransform::Create("LuckyBonusUIPanel");
        rect.transform().SetParent(&root->notificationUIPanelParent->transform(), false);
        rect.gameObject().SetActive(false);
        panel = &rect.gameObject().AddComponent<LuckyBonusUIPanel>();
        panel->goPointer = &Node("goPointer", *panel);
        panel->textNumber = &Label("textNumber", *panel);
        panel->textNumber_2 = &Label("textNumber_2", *panel);
        panel->GoBg_2 = &Node("GoBg_2", *panel).gameObject();
        panel->goTap = &Node("goTap", *panel).gameObject();
        panel->goldRect = &Node("goldRect", *panel);
    }
    void ShowAt(float angle, int direction = 1) {
        // Show keeps the angle it finds, so the needle can be placed before the panel opens.
        panel->axisZ = angle;
        panel->dir = direction;
        panel->Show(false);
        panel->isMove = false;  // the test steps the needle itself
    }
    bool Shown() const { return panel->gameObject().activeSelf(); }
    bool ClaimShown() const { return panel->GoBg_2->activeSelf(); }

    LuckyBonusUIPanel* panel = nullptr;
};

}  // namespace

TEST_F(LuckyBonus, EachBoundaryBelongsToTheZoneAboveIt) {
    // Each zone includes its lower edge and not its upper one: 63 to 90 pays once, 24 up to 63
    // three times, -24 up to 24 five times, -63 up to -24 three times, and below -63 once. The two
    // outer zones need no video.
    const struct {
        float angle;
        int multiple;
        bool video;
    } cases[] = {{90, 1, false},   {63, 1, false},     {62.9f, 3, true}, {24, 3, true},
                 {23.9f, 5, true}, {0, 5, true},       {-24, 5, true},   {-24.1f, 3, true},
                 {-63, 3, true},   {-63.1f, 1, false}, {-90, 1, false}};
    for (const auto& c : cases) {
        const LuckyBonusUIPanel::Zone zone = LuckyBonusUIPanel::ZoneAt(c.angle);
        EXPECT_EQ(zone.multiple, c.multiple) << c.angle;
        EXPECT_EQ(zone.video, c.video) << c.angle;
    }
}

TEST_F(LuckyBonus, ClampAngleWrapsOnceThenClamps) {
    // One full turn is added or taken off, then the limits apply: -400 + 360 = -40 is within
    // range, while -800 + 360 = -440 is still outside and ends at -90. 100 is less than a full
    // turn, so it is clamped directly.
    const struct {
        float angle, min, max, result;
    } cases[] = {{-400, -90, 90, -40}, {400, -90, 90, 40},   {100, -90, 90, 90},
                 {-100, -90, 90, -90}, {-800, -90, 90, -90}, {45, -90, 90, 45}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(LuckyBonusUIPanel::ClampAngle(c.angle, c.min, c.max), c.result) << c.angle;
}

TEST_F(LuckyBonus, TheNeedleClampsAndTurnsInTheStepThatOvershoots) {
    // A frame has to run first: the step is taken from its deltaTime.
    Frame(0.02);
    const float step = panel->speed * engine::Time::deltaTime();
    // Half a step short of the end, so a full step would reach 90 + step / 2. The needle must stop
    // at 90 and turn round at once.
    ShowAt(90 - step / 2);
    panel->AutoRotateZRange();
    EXPECT_FLOAT_EQ(panel->axisZ, 90);
    EXPECT_EQ(panel->dir, -1);
    EXPECT_NEAR(panel->goPointer->transform().localEulerAngles().z, 90, 1e-3);
    // The end of the sweep lies in an outer zone: 500 times 1.
    EXPECT_EQ(panel->textNumber->text(), "500");
    panel->AutoRotateZRange();
    // A full step back from 90 shows that no step is lost on the turn.
    EXPECT_FLOAT_EQ(panel->axisZ, 90 - step);
    panel->axisZ = -90 + step / 2;
    panel->AutoRotateZRange();
    EXPECT_FLOAT_EQ(panel->axisZ, -90);
    EXPECT_EQ(panel->dir, 1);
}

TEST_F(LuckyBonus, ShowingStartsTheSweepWhereItStoppedAndCountsTheShowing) {
    // Starts above zero so that the reset by Show can be seen.
    Store().levelFailCount = 4;
    panel->Show(false);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(ClaimShown());
    EXPECT_TRUE(panel->isMove);
    EXPECT_FLOAT_EQ(panel->axisZ, 0) << "a new panel starts in the middle";
    // Angle 0 is in the middle zone: 500 times 5.
    EXPECT_EQ(panel->textNumber->text(), "2500");
    EXPECT_EQ(Store().levelFailCount, 0);
    EXPECT_EQ(Store().LuckyBonusUIPanelNumber.Get(), 1);
    EXPECT_EQ(Events("Ads_Show").size(), 1u);
    // Lets the needle move off its start, so the angle kept below differs from that of a new
    // panel.
    Frame(0.1);
    panel->GetClick();
    const float stopped = panel->axisZ;
    panel->CloseButtonClick();
    EXPECT_FALSE(Shown());
    panel->Show(false);
    EXPECT_FLOAT_EQ(panel->axisZ, stopped);
    EXPECT_EQ(Store().LuckyBonusUIPanelNumber.Get(), 2);
}

TEST_F(LuckyBonus, AnOuterZonePaysTheBaseAfterASecond) {
    // 70 is above 63, so the multiple is 1 and no video is asked for.
    ShowAt(70);
    panel->SetDataNumber();
    const int before = Store().PlayerGold();
    panel->GetClick();
    EXPECT_EQ(panel->gold, 500);
    EXPECT_EQ(panel->textNumber_2->text(), "500");
    // 0.9 seconds and then 0.2 more put one check on each side of the one-second wait.
    RunFor(0.9);
    EXPECT_FALSE(ClaimShown());
    RunFor(0.2);
    EXPECT_TRUE(ClaimShown());
    // The claim's button pays the amount and closes the panel.
    panel->GetClick_2();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Store().PlayerGold() - before, 500);
    const auto got = Events("Coins_Get");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]["properties"]["CType"], "FailReward");
}

TEST_F(LuckyBonus, AnInnerZoneWaitsForTheVideoWithThePanelUp) {
    // 10 lies between -24 and 24: five times the base, but with a video first.
    ShowAt(10);
    panel->SetDataNumber();
    const int before = Store().PlayerGold();
    panel->GetClick();
    panel->GetClick();  // spent
    EXPECT_TRUE(panel->isAd);
    EXPECT_EQ(panel->gold, 2500);
    // Longer than the second after which an outer zone opens its claim, so it is the video that is
    // awaited here and not the time.
    RunFor(1.5);
    EXPECT_FALSE(ClaimShown()) << "no claim without the video";
    EXPECT_TRUE(Shown());
    // The reward opens the claim view in the same call; the coins come with the click after it.
    panel->PlayVideoRewards();
    EXPECT_TRUE(ClaimShown());
    panel->GetClick_2();
    EXPECT_EQ(Store().PlayerGold() - before, 2500);
}

TEST_F(LuckyBonus, AFailedVideoReplaysTheTipAndLeavesOnlyTheClose) {
    // -40 lies between -63 and -24, a zone that needs the video.
    ShowAt(-40);
    panel->SetDataNumber();
    panel->GetClick();
    panel->FilailTap();
    EXPECT_TRUE(panel->goTap->activeSelf());
    // The needle's stop is used up even though the video failed, so another click brings no claim.
    panel->GetClick();
    RunFor(1.5);
    EXPECT_FALSE(ClaimShown());
    panel->CloseButtonClick();
    EXPECT_FALSE(Shown());
    panel->PlayVideoRewards();
    EXPECT_FALSE(ClaimShown()) << "a late reward after the close opens nothing";
}

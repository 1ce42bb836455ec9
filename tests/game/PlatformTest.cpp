/*
 * Checks daily reminders, the idle view, headset reports and the CPU text against test doubles for
 * the notification service and the device. SetUp installs the doubles and keeps raw pointers to
 * them, through which the tests set device state and read what was scheduled. Time passes only
 * through frames of fixed length or a newly set virtual clock, so waits of half a minute take no
 * real time.
 */
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/GameFixture.h"
#include "game/ads/MaxNativeAgent.h"
#include "game/platform/AndroidNotificationSender.h"
#include "game/platform/InactivityDetector.h"
#include "game/platform/MPNative.h"
#include "services/DeviceBridge.h"
#include "services/LocalNotifications.h"

using namespace test;

namespace {

class PlatformTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto notifications = std::make_unique<services::LocalNotificationsStandIn>();
        // The pointer is taken before the move, since Use receives the ownership. It may be used
        // only until another object is installed.
        notifications_ = notifications.get();
        services::LocalNotifications::Use(std::move(notifications));
        auto device = std::make_unique<services::DeviceBridgeStandIn>();
        device_ = device.get();
        services::DeviceBridge::Use(std::move(device));
        // These are static and outlive a test, so they are emptied to keep a handle from an
        // earlier bridge out of this one.
        MPNative::nativeToolsClass = {};
        MPNative::currentActivity = {};
    }
    void TearDown() override {
        // Fresh doubles replace those the test changed, so the next test doesn't inherit them.
        // notifications_ and device_ must not be used after this.
        services::LocalNotifications::Use(std::make_unique<services::LocalNotificationsStandIn>());
        services::DeviceBridge::Use(std::make_unique<services::DeviceBridgeStandIn>());
        GameTest::TearDown();
    }
    void At(int hour, int minute, int second = 0) {
        // Every case starts from a reset engine, so Init has to be called again, after the clock
        // shows the hour under test.
        engine::Runtime::Get().Reset();
        UsePaths();
        engine::Clock::SetVirtual(engine::DateTime::FromParts(2027, 1, 5, hour, minute, second));
        AndroidNotificationSender::Init();
    }
    std::vector<std::string> FireTimes() const {
        std::vector<std::string> out;
        // The day is part of the text so that a reminder moved to tomorrow can be told from one
        // still due today.
        for (const auto& s : notifications_->scheduled()) out.push_back(s.notification.fireTime.Format("dd HH:mm"));
        return out;
    }

    services::LocalNotificationsStandIn* notifications_ = nullptr;
    services::DeviceBridgeStandIn* device_ = nullptr;
};

}  // namespace

TEST_F(PlatformTest, LeavingTheAppSchedulesTheThreeDailyReminders) {
    struct Case {
        int hour, minute;
        std::vector<std::string> times;
    };
    // A time already past moves to the next day: at 15:00 the 10:00 and 14:00 reminders go to the
    // 6th and 19:00 stays on the 5th. A time exactly equal to now, as at 19:00, still counts as
    // today.
    const Case cases[] = {{9, 30, {"05 10:00", "05 14:00", "05 19:00"}},
                          {15, 0, {"06 10:00", "06 14:00", "05 19:00"}},
                          {19, 0, {"06 10:00", "06 14:00", "05 19:00"}}};
    for (const Case& c : cases) {
        At(c.hour, c.minute);
        engine::Runtime::Get().SendFocus(false);
        // The order is that of the three reminders and not of their dates, so the 19:00 one stays
        // last even when it is due first.
        EXPECT_EQ(FireTimes(), c.times) << c.hour;
        std::vector<int> badges;
        for (const auto& s : notifications_->scheduled()) {
            badges.push_back(s.notification.number);
            EXPECT_EQ(s.channelId, "channel_id");
            EXPECT_EQ(s.notification.title, "Daily surprise");
            // 86400 seconds are one day, so each reminder repeats at its own hour.
            EXPECT_EQ(s.notification.repeatSeconds, 86400.0);
        }
        EXPECT_EQ(badges, (std::vector<int>{1, 2, 3}));
        // Coming back cancels them all and clears the one that opened the app.
        notifications_->SetIntent(2);
        engine::Runtime::Get().SendFocus(true);
        EXPECT_TRUE(notifications_->scheduled().empty());
        EXPECT_FALSE(notifications_->LastIntent());
    }
}

TEST_F(PlatformTest, TheSleepViewComesOnlyAfterThirtyIdleSeconds) {
    auto& watcher = engine::GameObject::Create("InactivityDetector");
    auto& detector = watcher.AddComponent<InactivityDetector>();
    auto& view = engine::GameObject::Create("sleepView", &watcher.transform());
    view.SetActive(false);
    detector.sleepView = view;
    engine::ui::Button& button =
        engine::GameObject::Create("continueBtn", &view.transform()).AddComponent<engine::ui::Button>();
    detector.continueBtn = button;
    // 29 times 50 frames of 0.02 seconds are 29 seconds, one short of the limit.
    for (int i = 0; i < 29 * 50; ++i) Frame(0.02);
    EXPECT_FALSE(view.activeSelf());
    MaxNativeAgent::showing = true;  // a native ad counts as activity
    // These 5 seconds would bring the idle time to 34 if the ad didn't hold the count back.
    for (int i = 0; i < 5 * 50; ++i) Frame(0.02);
    EXPECT_FALSE(view.activeSelf());
    // The flag is static, so it is put back for the rest of this test and for those that follow.
    MaxNativeAgent::showing = false;
    // 31 seconds are enough even when the count starts from 0 after the ad.
    for (int i = 0; i < 31 * 50; ++i) Frame(0.02);
    EXPECT_TRUE(view.activeSelf());
    button.onClick.Invoke();
    EXPECT_FALSE(view.activeSelf());
    // Waking restarts the count.
    for (int i = 0; i < 29 * 50; ++i) Frame(0.02);
    EXPECT_FALSE(view.activeSelf());
}

TEST_F(PlatformTest, AHeadsetChangeIsReportedWithinASecond) {
    auto& object = engine::GameObject::Create("GameManager");
    auto& headset = object.AddComponent<HeadphoneCheckController>();
    // The controller is set up before the route changes, so what follows is a change and not the
    // starting state.
    headset.InitAudioMethod();
    device_->SetHeadsetRoute(1);
    // 55 frames of 0.02 seconds are 1.1 seconds, just over the second allowed. One event in that
    // time also shows that an unchanged route isn't reported again.
    for (int i = 0; i < 55; ++i) Frame(0.02);
    const auto changes = Events("AudioChange");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0]["properties"]["After_Audio"], "usb");
    device_->SetHeadsetRoute(2);
    for (int i = 0; i < 55; ++i) Frame(0.02);
    EXPECT_EQ(Events("AudioChange").back()["properties"]["After_Audio"], "bluetooth");
}

TEST_F(PlatformTest, TheCpuTextIsEmptyWithoutThePlugin) {
    device_->SetNativeToolsMissing(true);
    // A missing plugin gives an empty text and not an exception, so callers can use the result as
    // it is.
    EXPECT_EQ(MPNative::GetCPU(), "");
    device_->SetNativeToolsMissing(false);
    // Only the absence of an exception is checked, since the text itself depends on the device.
    EXPECT_NO_THROW(MPNative::GetCPU());
}

/*
 * Schedules three repeating local reminders when the app loses focus and withdraws them when focus
 * returns. Init creates a lasting object whose NotificationSender receives the focus events. On
 * focus loss, RegisterContent fills the shared list, then ReSendNotification registers the channel
 * and sends each entry; on focus return, Show empties the list and cancels what was scheduled.
 * Sending needs Init to have run, since ReSendNotification returns early while the flag is unset.
 */
#include "game/platform/AndroidNotificationSender.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/StaticState.h"
#include "game/platform/NotificationSender.h"
#include "services/LocalNotifications.h"

namespace {
constexpr const char* kChannel = "channel_id";
constexpr double kOneDay = 86400.0;
}  // namespace

void AndroidNotificationSender::Init() {
    if (_isInitialized) return;
    // The static local registers the reset hook once, even when Init runs again after a reset has
    // cleared the flag.
    static const bool hooked = (StaticState::OnReset([] {
                                    _isInitialized = false;
                                    _notificationInfos.reset();
                                    _notificationId = 1;
                                }),
                                true);
    (void)hooked;
    _notificationInfos.emplace();
    auto& go = engine::GameObject::Create("NotificationBehaviour");
    engine::SceneManager::DontDestroyOnLoad(go);
    go.AddComponent<NotificationSender>();
    _isInitialized = true;
}

void AndroidNotificationSender::RegisterNotification(const std::string& title, const std::string& text, int day,
                                                     int hour, int minute, int second, std::optional<double> repeat,
                                                     const std::string& smallIconId, const std::string& largeIconId) {
    // The list may be absent, before Init or after a reset, so it is created on demand; entries
    // added this way are still not sent until Init has set the flag.
    if (!_notificationInfos) _notificationInfos.emplace();
    _notificationInfos->push_back({title, text, day, hour, minute, second, smallIconId, largeIconId, repeat});
}

void AndroidNotificationSender::RegisterContent() {
    const std::pair<int, const std::string*> reminders[] = {
        {10, &pushContentOne}, {14, &pushContentTwo}, {19, &pushContentThree}};
    int icon = 0;
    for (const auto& [hour, body] : reminders) {
        // An hour already past today starts tomorrow: at 15:30 the 10 and 14 o'clock entries get
        // day 1 and the 19 o'clock one day 0. Each then repeats every 86400 seconds, and the large
        // icons run from icon_0 to icon_2.
        RegisterNotification("Daily surprise", *body, dateTime(hour) ? 0 : 1, hour, 0, 0, kOneDay, "icon_3",
                             "icon_" + std::to_string(icon++));
    }
    ReSendNotification();
}

bool AndroidNotificationSender::dateTime(int hour) {
    const engine::DateTime now = engine::Clock::Now();
    const engine::DateTime at = now.Date().AddSeconds(hour * 3600.0);
    // Truncation drops the fraction of a second, so 10:00:00.9 still counts as ten o'clock and
    // 10:00:01 does not.
    return std::trunc(now.SecondsSince(at)) <= 0;
}

void AndroidNotificationSender::ReSendNotification() {
    if (!_isInitialized || !_notificationInfos || _notificationInfos->empty()) return;
    // The channel comes first because Android 8 and later drop notifications posted to an
    // unregistered channel.
    ResetNotificationChannel();
    for (const auto& info : *_notificationInfos) SendNotification(info);
}

void AndroidNotificationSender::ResetNotificationChannel() {
    // Numbering restarts with each batch, so three reminders carry the numbers 1, 2 and 3.
    _notificationId = 1;
    services::NotificationChannel channel;
    channel.id = kChannel;
    channel.name = "Default Channel";
    channel.description = "Generic notifications";
    services::LocalNotifications::Get().RegisterChannel(channel);
}

void AndroidNotificationSender::SendNotification(const NotificationInfo& info) {
    services::Notification n;
    n.title = info.title;
    n.text = info.text;
    n.smallIcon = info.smallIcon;
    n.largeIcon = info.largeIcon;
    n.fireTime = GetNotificationTime(info);
    n.repeatSeconds = info.repeat;
    n.number = _notificationId++;
    services::LocalNotifications::Get().Send(n, kChannel);
}

engine::DateTime AndroidNotificationSender::GetNotificationTime(const NotificationInfo& info) {
    const engine::DateTime at =
        engine::Clock::Now().Date().AddSeconds(info.hour * 3600.0 + info.minute * 60.0 + info.second).AddDays(info.day);
    engine::log::Info("RegisterNotification:{}", at.Format("yyyy/MM/dd HH:mm:ss"));
    return at;
}

void AndroidNotificationSender::Show() {
    auto& notifications = services::LocalNotifications::Get();
    if (const auto opened = notifications.LastIntent()) notifications.Remove(*opened);
    // Without this, the next focus loss would append its three entries to the previous ones and
    // send them all.
    if (_notificationInfos) _notificationInfos->clear();
    notifications.CancelAll();
}

void NotificationSender::OnApplicationFocus(bool focused) {
    if (focused) {
        Show();
    } else {
        RegisterContent();
    }
}

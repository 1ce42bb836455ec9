/*
 * Holds the process-wide notification service and an in-memory version of it that logs its changes
 * through Reports. Get returns that version until Use installs another, which destroys the old one
 * and any reference to it. Nothing here waits for a fire time: Send only records the notification.
 */
#include "services/LocalNotifications.h"

#include <algorithm>

#include "services/Reports.h"

namespace services {

namespace {
std::unique_ptr<LocalNotifications>& Current() {
    static std::unique_ptr<LocalNotifications> current = std::make_unique<LocalNotificationsStandIn>();
    return current;
}
}  // namespace

LocalNotifications& LocalNotifications::Get() { return *Current(); }
void LocalNotifications::Use(std::unique_ptr<LocalNotifications> implementation) {
    Current() = std::move(implementation);
}

void LocalNotificationsStandIn::RegisterChannel(const NotificationChannel& channel) {
    const auto same = [&](const NotificationChannel& c) { return c.id == channel.id; };
    // Registering an id again replaces the earlier channel, so the list holds each id once, in
    // order of latest registration.
    channels_.erase(std::remove_if(channels_.begin(), channels_.end(), same), channels_.end());
    channels_.push_back(channel);
    Reports::Append("notifications", "channel", {{"id", channel.id}, {"name", channel.name}});
}

int LocalNotificationsStandIn::Send(const Notification& notification, const std::string& channelId) {
    // Ids count up from 1 and CancelAll does not reset them, so an old id cannot come to mean a
    // newer notification.
    const int id = nextId_++;
    scheduled_.push_back({id, channelId, notification});
    Properties props{{"id", std::int64_t{id}},
                     {"channel", channelId},
                     {"title", notification.title},
                     {"text", notification.text},
                     {"fireTime", notification.fireTime.Format("yyyy-MM-dd HH:mm:ss")},
                     {"number", std::int64_t{notification.number}}};
    if (notification.repeatSeconds) props.emplace_back("repeatSeconds", *notification.repeatSeconds);
    Reports::Append("notifications", "schedule", props);
    return id;
}

void LocalNotificationsStandIn::CancelAll() {
    scheduled_.clear();
    Reports::Append("notifications", "cancel_all");
}

void LocalNotificationsStandIn::Remove(int id) {
    // Only a matching id clears the intent; removing another one leaves LastIntent as it was.
    if (intent_ == id) intent_.reset();
    Reports::Append("notifications", "remove", {{"id", std::int64_t{id}}});
}

}  // namespace services

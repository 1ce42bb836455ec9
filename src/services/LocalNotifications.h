#pragma once
// Local notifications: channels, scheduled (repeating) notifications, cancelling, and the one that
// opened the app. The stand-in keeps them in memory and reports each call.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"

namespace services {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    bool highImportance = true;
    bool badge = true;
    bool lights = true;
    bool vibration = false;
    bool bypassDoNotDisturb = false;
    bool publicOnLockScreen = true;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    engine::DateTime fireTime;
    std::optional<double> repeatSeconds;
    int number = 0;  // the badge count
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // The platform's id of the scheduled notification.
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;
    virtual void CancelAll() = 0;
    // The notification whose tap opened the app, if one did.
    virtual std::optional<int> LastIntent() const = 0;
    virtual void Remove(int id) = 0;

    // The one in use; the stand-in unless another was installed.
    static LocalNotifications& Get();
    static void Use(std::unique_ptr<LocalNotifications> implementation);
};

class LocalNotificationsStandIn final : public LocalNotifications {
public:
    struct Scheduled {
        int id;
        std::string channelId;
        Notification notification;
    };

    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const Notification& notification, const std::string& channelId) override;
    void CancelAll() override;
    std::optional<int> LastIntent() const override { return intent_; }
    void Remove(int id) override;

    const std::vector<Scheduled>& scheduled() const { return scheduled_; }
    const std::vector<NotificationChannel>& channels() const { return channels_; }
    // Pretends the app was opened from the notification with this id.
    void SetIntent(std::optional<int> id) { intent_ = id; }

private:
    std::vector<Scheduled> scheduled_;
    std::vector<NotificationChannel> channels_;
    std::optional<int> intent_;
    int nextId_ = 1;
};

}  // namespace services

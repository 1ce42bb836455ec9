#pragma once
// The three daily reminders, scheduled when the app goes to the background and cancelled when it
// comes back.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "game/platform/NotificationInfo.h"

class AndroidNotificationSender : public engine::Component {
public:
    static inline bool _isInitialized = false;
    static inline std::optional<std::vector<NotificationInfo>> _notificationInfos;
    static inline int _notificationId = 1;
    static inline std::string pushContentOne = "Let your fingers dance with the music🌟🌟";
    static inline std::string pushContentTwo = "💥Let's feel the joy of rhythm $ beat together!💥";
    static inline std::string pushContentThree = "🔥Relax and have an audio-visual feast🔥";

    // Once per process: the reminder list and the hidden "NotificationBehaviour" object.
    static void Init();
    static void RegisterNotification(const std::string& title, const std::string& text, int day, int hour, int minute,
                                     int second, std::optional<double> repeat, const std::string& smallIconId,
                                     const std::string& largeIconId);
    static void RegisterContent();
    static void ReSendNotification();
    static void SendNotification(const NotificationInfo& info);
    static void ResetNotificationChannel();
    // Today's `hour`:00:00 is still ahead (or now).
    static bool dateTime(int hour);
    // Cancels every reminder and clears the one that opened the app from the tray.
    static void Show();
    static engine::DateTime GetNotificationTime(const NotificationInfo& info);
};

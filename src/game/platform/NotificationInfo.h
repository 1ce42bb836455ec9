#pragma once
// One daily reminder as it was registered.

#include <optional>
#include <string>

struct NotificationInfo {
    std::string title;
    std::string text;
    int day = 0;  // days from today
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::string smallIcon;
    std::string largeIcon;
    std::optional<double> repeat;  // seconds
};

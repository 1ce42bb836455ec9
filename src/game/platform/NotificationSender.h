#pragma once
// The reminder component: schedules on focus loss, cancels on focus return.

#include "game/platform/AndroidNotificationSender.h"

class NotificationSender : public AndroidNotificationSender {
protected:
    void OnApplicationFocus(bool focused) override;
};

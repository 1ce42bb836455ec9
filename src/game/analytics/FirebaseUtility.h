#pragma once
// Brings the mobile-analytics service up when the launch scene starts and publishes whether it is
// ready: `app` is set once its dependency check says they are available, and stays unset for the
// rest of the launch otherwise.

#include <memory>

#include "engine/core/Component.h"
#include "services/analytics/MobileAnalytics.h"

class FirebaseUtility : public engine::Component {
public:
    static inline std::shared_ptr<services::MobileAnalyticsApp> app;

protected:
    void Start() override;
};

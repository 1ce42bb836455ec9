/*
 * Runs the dependency check and publishes the default app from its callback; other code, such as
 * the token subscription, waits for that pointer to be set.
 */
#include "game/analytics/FirebaseUtility.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/StaticState.h"

void FirebaseUtility::Start() {
    // Registered once per process, even if Start runs again; a state reset clears the app.
    static const bool hooked = (StaticState::OnReset([] { app.reset(); }), true);
    (void)hooked;
    services::MobileAnalytics::Get().CheckAndFixDependencies([](services::DependencyStatus status) {
        if (status == services::DependencyStatus::Available) {
            app = services::MobileAnalytics::Get().DefaultApp();
            return;
        }
        // No retry: the service stays off for this launch.
        engine::log::Error("Could not resolve all mobile-analytics dependencies: {}",
                           services::DependencyStatusName(status));
    });
}

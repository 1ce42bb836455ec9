#pragma once
// The link to the attribution service, on the launch scene: starts its SDK with the account's
// keys, hands it the messaging token once the mobile-analytics service is ready (so that it can
// tell uninstalls), and takes the install's attribution status into the analytics profile.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "services/analytics/Attribution.h"

class AppsFlyerUtility : public engine::Component, public services::AttributionListener {
public:
    // The first one created.
    static inline engine::Ref<AppsFlyerUtility> Instance;

    // Scene data; the keys come from the services settings.
    std::string devKey;
    std::string appID;
    bool isDebug = false;
    bool getConversionData = false;

    // Starts the SDK; called once per launch by the analytics start-up.
    void Init();
    void OnTokenReceived(const std::string& token);

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine SubscribeWhenReady();
    int tokenSubscription_ = 0;
};

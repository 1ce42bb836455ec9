/*
 * Starts the attribution SDK, then waits frame by frame for the mobile-analytics service and
 * passes each messaging token on to attribution. Conversion data comes back through the listener
 * methods, where the "af_status" value goes to the analytics profile. The token subscription id is
 * the shared state: 0 means none, and OnDestroy ends what Init set up.
 */
#include "game/analytics/AppsFlyerUtility.h"

#include "game/analytics/AnalyticsUtility.h"
#include "game/analytics/FirebaseUtility.h"
#include "services/analytics/MobileAnalytics.h"

void AppsFlyerUtility::Awake() {
    if (!Instance) Instance = this;
}

void AppsFlyerUtility::OnDestroy() {
    services::Attribution::Get().RemoveListener(this);
    // An id of 0 means the wait for the service never finished, so there is nothing to cancel.
    if (tokenSubscription_ != 0) services::MobileAnalytics::Get().UnsubscribeTokenReceived(tokenSubscription_);
    tokenSubscription_ = 0;
}

void AppsFlyerUtility::Init() {
    services::Attribution& attribution = services::Attribution::Get();
    attribution.SetIsDebug(isDebug);
    // Settings and listener go in before Start. With getConversionData off, no listener is given
    // and the profile's source is not set from here.
    attribution.Init(devKey, appID, getConversionData ? this : nullptr);
    attribution.Start();
    StartRoutine(SubscribeWhenReady());
}

engine::Routine AppsFlyerUtility::SubscribeWhenReady() {
    // No time limit: without the mobile-analytics service there is no token to hand on.
    while (!FirebaseUtility::app) co_await engine::NextFrame();
    // Checked after the wait, because another run of this routine may have subscribed meanwhile; a
    // second subscription would overwrite the only id OnDestroy can cancel.
    if (tokenSubscription_ != 0) co_return;
    // The callback holds a Ref and tests it before use, as a token may arrive after the component
    // is gone.
    engine::Ref<AppsFlyerUtility> self(this);
    tokenSubscription_ = services::MobileAnalytics::Get().SubscribeTokenReceived([self](const std::string& token) {
        if (self) self->OnTokenReceived(token);
    });
}

void AppsFlyerUtility::OnTokenReceived(const std::string& token) {
    services::Attribution::Get().UpdateServerUninstallToken(token);
}

void AppsFlyerUtility::onConversionDataSuccess(const std::string& conversionData) {
    services::Attribution& attribution = services::Attribution::Get();
    attribution.Log("didReceiveConversionData", conversionData);
    // Text that is not a JSON object has no status and changes nothing.
    const auto data = services::Attribution::ParseConversionData(conversionData);
    if (const auto status = data.find("af_status"); status != data.end()) {
        AnalyticsUtility::UserSet_Latest_Source(status->second);
    }
}

void AppsFlyerUtility::onConversionDataFail(const std::string& error) {
    services::Attribution::Get().Log("didReceiveConversionDataWithError", error);
}

void AppsFlyerUtility::onAppOpenAttribution(const std::string& attributionData) {
    services::Attribution::Get().Log("onAppOpenAttribution", attributionData);
    (void)services::Attribution::ParseConversionData(attributionData);
}

void AppsFlyerUtility::onAppOpenAttributionFailure(const std::string& error) {
    services::Attribution::Get().Log("onAppOpenAttributionFailure", error);
}

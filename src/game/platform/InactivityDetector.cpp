/*
 * Measures the time since the last activity and opens the sleep view once the threshold is
 * reached. Touches, a held primary button, a running level, the loading panel and a native ad on
 * show all count as activity and keep moving the timestamp. The continue button closes the view,
 * restarts the count and asks for an ad.
 */
#include "game/platform/InactivityDetector.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/ads/ADs.h"
#include "game/ads/AdvertisingVideoController.h"
#include "game/ads/MaxNativeAgent.h"
#include "game/run/BaseGameController.h"
#include "game/startup/LoadingUIPanel.h"
#include "services/Reports.h"

void InactivityDetector::Start() {
    // The screen never dims or sleeps while the game runs.
    services::Reports::Append("device", "keep_screen_on");
    lastActionTime = engine::Time::time();
    if (continueBtn) continueBtn->onClick.AddListener(*this, [this] { OnContinueClick(); });
}

bool InactivityDetector::SleepViewShowing() const { return sleepView && sleepView->activeSelf(); }

void InactivityDetector::Update() {
    // Counting stops while the view is up, so touches do not refresh the timestamp then.
    if (SleepViewShowing()) return;
    const auto* loading = Tonvale::Qorr::LoadingUIPanel::Instance.Get();
    const bool active = engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0) ||
                        (BaseGameController::theCtrl && BaseGameController::theCtrl->Running()) ||
                        (loading && loading->gameObject().activeInHierarchy()) || MaxNativeAgent::showing;
    if (active) lastActionTime = engine::Time::time();
    // With a threshold of 30 and the last activity at 100 seconds, this fires on the first update
    // at or after 130.
    if (engine::Time::time() - lastActionTime >= inactivityThreshold) OnInactivityDetected();
}

void InactivityDetector::OnInactivityDetected() {
    engine::log::Info("超过{}秒无操作！执行相应逻辑...", inactivityThreshold);
    if (sleepView) sleepView->SetActive(true);
    ADs::Instance().NativeBidding->RestRetryAttemptAndLoad();
}

void InactivityDetector::OnContinueClick() {
    if (sleepView) sleepView->SetActive(false);
    // The old timestamp is already past the threshold, so without this an idle next update would
    // reopen the view.
    lastActionTime = engine::Time::time();
    if (AdvertisingVideoController::Instance) AdvertisingVideoController::Instance->PlayNativeAd("AdSleep", nullptr);
}

void InactivityDetector::AddInactivityTimer() { lastActionTime = engine::Time::time(); }

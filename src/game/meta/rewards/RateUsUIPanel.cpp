/*
 * Runs the rating prompt from opening to gift. Show preselects five stars and ButtonClick changes
 * the choice; SubmitButtonClick either closes the prompt or starts IE_Review, which waits for the
 * store in two steps and then uncovers the gift view. GetButtonClick pays the gift. Each way out
 * ends in Hide, which hands control back to the pop-up scheduler if that opened the prompt.
 */
#include "game/meta/rewards/RateUsUIPanel.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/meta/rewards/AutoUIPanelController.h"
#include "game/meta/rewards/RewardSteps.h"
#include "game/ui/framework/PanelSteps.h"
#include "services/review/StoreReview.h"

namespace {

// Ratings above this start the review flow.
constexpr int kReviewAbove = 3;

// What a store step answered; shared with its callback, which may come after the prompt is gone.
struct StoreAnswer {
    // Written last by the callbacks, because the waiting routine reads the other fields as soon as
    // it is true.
    bool done = false;
    int error = 0;
    // Filled by the request step only; the launch step reports just an error.
    services::ReviewInfo info;
};

}  // namespace

// The click sound belongs to the buttons, so calling the handlers from code stays silent.
void RateUsUIPanel::Start() {
    PanelSteps::OnClick(*this, notNowButton.Get(), [this] {
        RewardSteps::ClickSound();
        NotNowButtonClick();
    });
    PanelSteps::OnClick(*this, submitButton.Get(), [this] {
        RewardSteps::ClickSound();
        SubmitButtonClick();
    });
    PanelSteps::OnClick(*this, getButton.Get(), [this] {
        RewardSteps::ClickSound();
        GetButtonClick();
    });
}

void RateUsUIPanel::Show(bool auto_) {
    if (GameCacheData* store = GameCacheData::Instance.Get()) store->RateUsNumber.Set(1);
    isAuto = auto_;
    PanelSteps::ShowInFront(gameObject());
    if (goGet) goGet->SetActive(false);
    // Five stars are the default, so submitting without touching a star starts the review flow.
    ButtonClick(5);
    if (rewardsText) rewardsText->SetText(fmt::format("X{0}", kGift));
    AnalyticsUtility::Track_Rate_Us_Open();
}

void RateUsUIPanel::ButtonClick(int value) {
    // Relies on starNumber changing only here: an equal value means the stars are already lit
    // correctly.
    if (value == starNumber) return;
    starNumber = value;
    for (size_t i = 0; i < starList.size(); ++i) {
        // A value of 3 lights indexes 0 to 2 and darkens 3 and 4.
        if (starList[i]) starList[i]->SetActive(static_cast<int>(i) < value);
    }
}

void RateUsUIPanel::NotNowButtonClick() {
    // Reports 0 whatever stars are lit, which keeps a refusal apart from a submitted rating.
    AnalyticsUtility::Track_Rate_Us_Close(0);
    Hide();
}

void RateUsUIPanel::SubmitButtonClick() {
    // A rating of 3 closes here, 4 goes on to the review. The close report for high ratings is
    // sent by GetButtonClick.
    if (starNumber > kReviewAbove) {
        OpenReview();
        return;
    }
    AnalyticsUtility::Track_Rate_Us_Close(starNumber);
    Hide();
}

void RateUsUIPanel::OpenReview() { StartRoutine(IE_Review()); }

engine::Routine RateUsUIPanel::IE_Review() {
    // Shared by the routine and the callback, so the callback can still write to it if the routine
    // has already ended. The raw pointer below stays valid because the routine holds its share
    // across the wait.
    auto request = std::make_shared<StoreAnswer>();
    services::StoreReview::Get().RequestReviewFlow([request](int error, const services::ReviewInfo& info) {
        request->error = error;
        request->info = info;
        request->done = true;
    });
    const StoreAnswer* requested = request.get();
    auto requestDone = engine::Until([requested] { return requested->done; });
    co_await requestDone;
    // A failed request skips the launch but not the gift.
    if (request->error != 0) {
        engine::log::Debug("requestFlowOperation:{0}", request->error);
    } else {
        auto launch = std::make_shared<StoreAnswer>();
        services::StoreReview::Get().LaunchReviewFlow(request->info, [launch](int error) {
            launch->error = error;
            launch->done = true;
        });
        const StoreAnswer* launched = launch.get();
        auto launchDone = engine::Until([launched] { return launched->done; });
        co_await launchDone;
        if (launch->error != 0) {
            engine::log::Debug("launch Flow Operation {0}", launch->error);
        } else {
            engine::log::Debug("open review over !");
        }
    }
    if (goGet) goGet->SetActive(true);
}

void RateUsUIPanel::GetButtonClick() {
    AnalyticsUtility::Track_Rate_Us_Close(starNumber);
    // The coins are credited here; the flight below is only for show and carries no follow-up.
    const int balance = RewardSteps::PayCoins(kGift);
    AnalyticsUtility::Track_Coins_Get(balance, kGift, "Rate", RewardSteps::CurrentSongId(), false);
    RewardSteps::FlyCoins(RewardSteps::CanvasPoint(diamondRectTransform.Get()), nullptr);
    Hide();
}

void RateUsUIPanel::Hide() {
    gameObject().SetActive(false);
    if (isAuto) AutoUIPanelController::Instance().NextAutoUIPanel();
}

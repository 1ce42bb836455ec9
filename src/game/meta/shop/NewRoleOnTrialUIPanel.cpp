/*
 * Puts a trial role on the player and takes it off again when its time is up. Closing the offer
 * marks the trial as running, remembers the role worn so far, selects the trial role and stores a
 * start stamp. UpdateTime measures from that stamp and marks the trial as ended, and
 * EndTrialIfOver uses it to decide whether the remembered role returns. All of this state lives in
 * GameCacheData, so the time checks are static and need no open panel.
 */
#include "game/meta/shop/NewRoleOnTrialUIPanel.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/core/StoredText.h"
#include "game/data/GameCacheData.h"
#include "game/data/bd_const.h"
#include "game/meta/rewards/AutoUIPanelController.h"
#include "game/run/BaseGameController.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/InternalStartPlayUIPanel.h"

namespace {

// The values of NewRoleOnTrialData that this code writes and tests.
constexpr int kRunning = 1;
constexpr int kEnded = 2;
constexpr const char* kFirstRole = "1";

// Null when there is no controller or the current one is of another type.
GameControllerForRuntime* Run() { return dynamic_cast<GameControllerForRuntime*>(BaseGameController::theCtrl.Get()); }

}  // namespace

void NewRoleOnTrialUIPanel::Start() {
    PanelSteps::OnClick(*this, closeButton.Get(), [this] { CloseButtonClick(); });
}

void NewRoleOnTrialUIPanel::Show(bool auto_) {
    isAuto = auto_;
    Init();
}

void NewRoleOnTrialUIPanel::Init() {
    GameCacheData* store = GameCacheData::Instance.Get();
    // Cleared so that a role found by an earlier showing is not put on when the trial name now
    // matches none; UseRole then does nothing.
    roleAssets.reset();
    if (store) {
        for (const RoleAssets& role : store->Roles) {
            if (role.Name == store->onTrialName) {
                roleAssets = role;
                break;
            }
        }
    }
    if (roleAssets) {
        if (rolePercentText) {
            std::string label = bd_const::TokenName;
            label.append(" Bonus");
            rolePercentText->SetText(std::move(label));
        }
        if (rolePercentTextTwo) {
            // A CoinPercent of 0.5 reads "+50%".
            const int percent = static_cast<int>(std::lround(roleAssets->CoinPercent * 100));
            rolePercentTextTwo->SetText(fmt::format("+{0}%", percent));
        }
    }
    PanelSteps::ShowInFront(gameObject());
}

void NewRoleOnTrialUIPanel::CloseButtonClick() {
    GameCacheData* store = GameCacheData::Instance.Get();
    gameObject().SetActive(false);
    if (!store) return;
    store->NewRoleOnTrialData.Set(kRunning);
    UseRole();
    // Stored before UpdateTime runs, which would otherwise measure from the previous stamp and
    // could end the new trial at once.
    store->NewRoleOnTrialTimeData.Set(Stamp(engine::Clock::Now()));
    const int left = UpdateTime();
    InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
    if (InternalStartPlayUIPanel* home = root ? root->GetInternalStartUIPanel() : nullptr) {
        home->SetUpdateRoleTrialTime(left);
    }
    // Only an offer opened by the automatic queue moves that queue on.
    if (isAuto) AutoUIPanelController::Instance().NextAutoUIPanel();
}

void NewRoleOnTrialUIPanel::UseRole() {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!roleAssets || !store) return;
    // Saved before the selection changes below, as this is the role EndTrialIfOver brings back.
    store->NextTrialRole.Set(store->GetSelectedRole());
    // Rebuilds at the end of the frame, so it builds the selection made below.
    if (GameControllerForRuntime* run = Run()) run->RefreshRole();
    AnalyticsUtility::Track_Skin_Get(0, *roleAssets, "Trial", "Skin");
    store->SetSelectedRole(roleAssets->Name);
    AnalyticsUtility::Track_Skin_Use(0, *roleAssets, "Trial", "Skin", "Normal");
}

std::string NewRoleOnTrialUIPanel::Stamp(const engine::DateTime& time) {
    return fmt::format("{0}_{1}_{2}_{3}_{4}_{5}", time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(),
                       time.Second());
}

long long NewRoleOnTrialUIPanel::Elapsed(const std::string& stamp, const engine::DateTime& now) {
    const auto parts = StoredText::Split(stamp, '_');
    // "-1" has no separator and so splits into one part; a stamp needs all six.
    if (parts.empty() || parts[0] == "-1" || parts.size() < 6) return 0;
    int value[6] = {};
    for (size_t i = 0; i < 6; ++i) {
        const auto number = StoredText::ParseInt(parts[i]);
        // One unreadable part makes the whole stamp count as no time passed, so a damaged stamp
        // does not end a trial.
        if (!number) return 0;
        value[i] = *number;
    }
    const engine::DateTime start =
        engine::DateTime::FromParts(value[0], value[1], value[2], value[3], value[4], value[5]);
    // Rounded down, so 59.9 seconds count as 59 and a trial does not end early.
    return static_cast<long long>(std::floor(now.SecondsSince(start)));
}

int NewRoleOnTrialUIPanel::UpdateTime() {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return 0;
    long long elapsed = Elapsed(store->NewRoleOnTrialTimeData.Get(), engine::Clock::Now());
    // onTrialTime is in minutes: 30 gives 1800 seconds, and with 600 elapsed 1200 are left.
    const double length = static_cast<double>(store->onTrialTime) * 60.0;
    // The trial ends on the exact second its length is reached. Elapsed then goes back to 0, so
    // the result is the full length and only the stored state tells that the trial is over.
    if (length <= static_cast<double>(elapsed)) {
        store->NewRoleOnTrialData.Set(kEnded);
        AnalyticsUtility::Track_Skin_End();
        elapsed = 0;
    }
    return static_cast<int>(length) - static_cast<int>(elapsed);
}

bool NewRoleOnTrialUIPanel::EndTrialIfOver() {
    GameCacheData* store = GameCacheData::Instance.Get();
    // An ended trial stops here, so later home screen visits do not mark and track its end again.
    if (!store || store->NewRoleOnTrialData.Get() != kRunning) return false;
    UpdateTime();
    if (store->NewRoleOnTrialData.Get() != kEnded) return false;
    const std::string& trial = store->onTrialName;
    // The selection is left alone if the player has changed to another role or has come to own the
    // trial role.
    if (store->GetSelectedRole() != trial || store->GetRoleUnlock(trial) != 0) return false;
    const std::string stored = store->NextTrialRole.Get();
    // The role worn before must still be one the player owns; else the free first role.
    const bool owned = stored != trial && store->GetRoleInfoData(stored) && store->GetRoleUnlock(stored) != 0;
    // A stored "3" that is still owned comes back; the trial role itself, a name not in the
    // catalogue or a role no longer owned gives "1".
    const std::string previous = owned ? stored : std::string(kFirstRole);
    store->SetSelectedRole(previous);
    return true;
}

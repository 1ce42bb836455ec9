/*
 * Picks the panels that open by themselves on a home visit and opens them one after another. Init
 * filters the configured list through EntryHolds, and NextAutoUIPanel takes one entry for each
 * call until the limit or the end of the queue, then hands over to the building guide. The push
 * entry runs a stored rotation instead: Push builds an order if none is stored, TakeHead removes
 * the first offer and saves the rest, and the offer opens if IsData accepts it, or else Rebuild
 * starts afresh. Both rotations share this code through Slot, whose references lead to their own
 * order and lists.
 */
#include "game/meta/rewards/AutoUIPanelController.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/core/DayStamp.h"
#include "game/core/StoredText.h"
#include "game/data/GameCacheData.h"
#include "game/meta/challenge/ChallengeLevelUIPanel.h"
#include "game/meta/rewards/DailyRewardUIPanel.h"
#include "game/meta/rewards/GoLuckyDraw.h"
#include "game/meta/rewards/LoginRewardUIPanel.h"
#include "game/meta/rewards/PushUIPanel.h"
#include "game/meta/rewards/RateUsUIPanel.h"
#include "game/meta/shop/NewRoleOnTrialUIPanel.h"
#include "game/startup/LoadingUIPanel.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/screens/InternalStartPlayUIPanel.h"

namespace {

using Tonvale::Qorr::LoadingUIPanel;

constexpr const char* kNone = "-1";
constexpr const char* kLucky = "1";
constexpr const char* kChallenge = "2";
constexpr const char* kCoins = "3";
constexpr const char* kSong = "4";
constexpr const char* kRole = "5";

// The push offer types of PushUIPanel::AutoTrue.
constexpr int kCoinsOffer = 1;
constexpr int kSongOffer = 2;
constexpr int kRoleOffer = 3;

// The entries "4", "1" and "5" become "4_1_5", the form SplitOrder reads back.
std::string Join(const std::vector<std::string>& entries) { return fmt::format("{}", fmt::join(entries, "_")); }

// A stored order read back as entries; splitting never yields none.
std::vector<std::string> SplitOrder(const std::string& order) {
    // An empty text reads as the single entry "-1", so TakeHead can take the front without a test.
    if (order.empty()) return {kNone};
    return StoredText::Split(order, '_');
}

void Remove(std::vector<std::string>& list, const std::string& entry) {
    list.erase(std::remove(list.begin(), list.end(), entry), list.end());
}

GameCacheData* Store() { return GameCacheData::Instance.Get(); }

// The card flip comes at the fifth settlement screen and every third after it.
bool IsCardFlipCount(int levels) { return levels == 5 || (levels >= 6 && (levels - 5) % 3 == 0); }

}  // namespace

InternalUIRootUIPanel* AutoUIPanelController::Root() {
    if (!internalUIRootUI) internalUIRootUI = InternalUIRootUIPanel::Instance;
    return internalUIRootUI.Get();
}

void AutoUIPanelController::Init() {
    GameCacheData* store = Store();
    // Leaving here keeps the previous queue and number as they were.
    if (!store || store->GuideInternalStart.Get() == 0 || store->ChallengeLevelPattern.Get() == 1) return;
    Root();
    number = 0;
    plainSequenceList.clear();
    // Rules are tested here for the whole queue at once; an entry is not tested again when its
    // turn comes.
    for (const AtuoUIPanel& record : store->atuoUIPanel) {
        if (EntryHolds(record.allAutoUIPanel)) plainSequenceList.push_back(record.allAutoUIPanel);
    }
    NextAutoUIPanel();
}

// Uses the store without a null test, which Init has already made. The push case also writes to
// the store, so this is more than a query.
bool AutoUIPanelController::EntryHolds(AllAutoUIPanel entry) {
    GameCacheData& store = *Store();
    switch (entry) {
        case AllAutoUIPanel::LoginUIPanel: {
            const std::string day = store.AutoLoginUIPanelTimer.Get();
            // "-1" stands for no stored day and lets the panel open.
            return day == kNone || DayStamp::IsNewDay(day);
        }
        case AllAutoUIPanel::DailyRewardUIPanel: {
            const int levels = store.PlayLevelNumber.Get();
            // Holds at 5, 8, 11 and so on. An automatic showing of the cards stores the level
            // count it opened at, so the same count does not open them again.
            return IsCardFlipCount(levels) && levels != store.GetDailyRewardSumNumber();
        }
        case AllAutoUIPanel::Push: {
            const LoadingUIPanel* loading = LoadingUIPanel::Instance.Get();
            // The flag is refreshed before anything reads it: the test below uses it, and AutoPush
            // later chooses the cold-start or the home order by it.
            store.SetIsColdStart(loading && loading->isFirstLoading);
            if (store.IsColdStart()) return true;
            // With fewer than two three-star results, only two or more settlement screens since
            // the last offer let the push open. From two results on, a lucky spin whose start was
            // never shown is enough as well.
            if (store.GetThreeStarNumber() < 2) return levelNumber > 1;
            return store.GoLuckyDrawStartUIShow.Get() == 0 || levelNumber > 1;
        }
        case AllAutoUIPanel::RateUIPanel: return store.PlayLevelNumber.Get() >= 3 && store.RateUsNumber.Get() == 0;
        case AllAutoUIPanel::RoleOnTrialUIPanel:
            return store.CompleteLevelNumber() == 1 && store.NewRoleOnTrialData.Get() == 0;
        case AllAutoUIPanel::PlayDiceUIPanel:
        case AllAutoUIPanel::LuckyBonus: return false;
    }
    return false;
}

void AutoUIPanelController::NextAutoUIPanel() {
    // Init makes the first call itself. With count at 2, calls 1 and 2 open an entry each and call
    // 3 ends the chain, even if entries are left in the queue.
    ++number;
    if (number > count || plainSequenceList.empty()) {
        if (calls.buildingGuide) {
            calls.buildingGuide();
        } else if (InternalStartPlayUIPanel* home = Root() ? Root()->GetInternalStartUIPanel() : nullptr) {
            home->BuildingGuide();
        }
        return;
    }
    const AllAutoUIPanel head = plainSequenceList.front();
    // The head leaves the queue before Open runs, so a NextAutoUIPanel call made from inside it
    // would find the following entry.
    plainSequenceList.erase(plainSequenceList.begin());
    Open(head);
}

void AutoUIPanelController::Open(AllAutoUIPanel entry) {
    // The push entry goes to the rotation before the openPanel call is considered, so a replaced
    // openPanel does not receive it.
    if (entry == AllAutoUIPanel::Push) return AutoPush();
    if (calls.openPanel) return calls.openPanel(entry);
    InternalUIRootUIPanel* root = Root();
    if (!root) return;
    switch (entry) {
        case AllAutoUIPanel::LoginUIPanel:
            if (LoginRewardUIPanel* login = root->GetLoginRewardUIPanel()) login->Show(true);
            break;
        case AllAutoUIPanel::DailyRewardUIPanel:
            if (DailyRewardUIPanel* cards = root->GetDailyRewardUIPanel()) cards->Show(true);
            break;
        case AllAutoUIPanel::RateUIPanel:
            if (RateUsUIPanel* rate = root->GetRateUsUIPanel()) rate->Show(true);
            break;
        case AllAutoUIPanel::RoleOnTrialUIPanel:
            if (NewRoleOnTrialUIPanel* trial = root->GetNewRoleOnTrialUIPanel()) trial->Show(true);
            break;
        default: break;
    }
}

void AutoUIPanelController::OpenOffer(const std::string& entry, bool cold) {
    // "-1" means there is nothing to offer, so the push slot ends here without opening a panel.
    if (entry == kNone) return;
    if (calls.openOffer) return calls.openOffer(entry, cold);
    InternalUIRootUIPanel* root = Root();
    if (!root) return;
    if (entry == kLucky) {
        if (GoLuckyDraw* spin = root->GetGoLuckyDraw()) spin->Show(true, false);
    } else if (entry == kChallenge) {
        if (ChallengeLevelUIPanel* challenge = root->GetChallengeLevelUIPanel()) challenge->AutoShow();
    } else if (PushUIPanel* push =
                   entry == kCoins || entry == kSong || entry == kRole ? root->GetPushUIPanel() : nullptr) {
        // By now the entry is "3", "4" or "5": "3" gives Diamond, "4" gives Music and what is
        // left, "5", gives Role. Any other entry left push null above.
        const LandRweardType kind = entry == kCoins  ? LandRweardType::Diamond
                                    : entry == kSong ? LandRweardType::Music
                                                     : LandRweardType::Role;
        push->AutoShow(kind, cold, true);
    }
}

bool AutoUIPanelController::AutoTrue(int type, bool cold) {
    if (calls.autoTrue) return calls.autoTrue(type, cold);
    PushUIPanel* push = Root() ? Root()->GetPushUIPanel() : nullptr;
    return push && push->AutoTrue(type, cold);
}

void AutoUIPanelController::AutoPush() {
    GameCacheData* store = Store();
    if (store && store->IsColdStart()) {
        ColdStart();
    } else {
        HomePush();
    }
}

void AutoUIPanelController::ColdStart() { Push(ColdSlot()); }
void AutoUIPanelController::HomePush() { Push(HomeSlot()); }
void AutoUIPanelController::RuleColdStart() { Rules(ColdSlot()); }
void AutoUIPanelController::RuleHome() { Rules(HomeSlot()); }
void AutoUIPanelController::InitPushData(const std::string& entry) { Refill(ColdSlot(), entry); }
void AutoUIPanelController::InitPushDataHome(const std::string& entry) { Refill(HomeSlot(), entry); }
void AutoUIPanelController::ColdStartData() { Rebuild(ColdSlot()); }
void AutoUIPanelController::HomePushData() { Rebuild(HomeSlot()); }

void AutoUIPanelController::Push(const Slot& slot) {
    // Only a slot without an order is built here; otherwise the stored rotation goes on where the
    // last visit left it.
    if (slot.order.Get() == kNone) {
        Rules(slot);
        Shuffle(slot.build);
        // Until the player has seen the lucky spin once, an order that it qualified for leads with it.
        const GameCacheData* store = Store();
        // Read after Rules, which may just have set LuckyDrawStartShow to 1. The spin is put in
        // front even if Rules left it out, and removing it first prevents a duplicate: "4", "1",
        // "5" becomes "1", "4", "5".
        if (LuckyDrawStartShow.Get() == 1 && store && store->GoLuckyDrawStartUIShow.Get() == 0) {
            Remove(slot.build, kLucky);
            slot.build.insert(slot.build.begin(), kLucky);
        }
        // With nothing built the order stays "-1", which TakeHead returns as the head and IsData
        // accepts.
        if (!slot.build.empty()) slot.order.Set(Join(slot.build));
    }
    const std::string head = TakeHead(slot);
    // The head has already been taken out of the stored order. If its test fails, Rebuild replaces
    // the remaining entries too, rather than trying the next one.
    if (IsData(head)) {
        OpenOffer(head, slot.cold);
    } else {
        Rebuild(slot);
    }
}

// Takes one entry and stores what follows it before any panel opens. "4_1_5" returns "4" and
// leaves "1_5"; a last entry such as "5" makes Refill store a new order without "5", so that order
// does not begin with the offer just taken.
std::string AutoUIPanelController::TakeHead(const Slot& slot) {
    slot.split = SplitOrder(slot.order.Get());
    // Both slots ask the cold-start form of the lucky test here.
    if (LuckyDrawStartShow.Get() == 0 && GetLuckyDrawAuto()) {
        slot.split.insert(slot.split.begin(), kLucky);
        LuckyDrawStartShow.Set(1);
    }
    const std::string head = slot.split.front();
    if (slot.split.size() >= 2) {
        slot.split.erase(slot.split.begin());
        slot.order.Set(Join(slot.split));
    } else {
        Refill(slot, head);
    }
    return head;
}

void AutoUIPanelController::Rebuild(const Slot& slot) {
    Rules(slot);
    Shuffle(slot.build);
    // An empty result is stored as "-1" on purpose, or TakeHead would go on reading the rejected
    // order.
    slot.order.Set(slot.build.empty() ? std::string(kNone) : Join(slot.build));
    OpenOffer(TakeHead(slot), slot.cold);
}

// Fills only the slot's build list and leaves the stored order to the caller. Entries go in as
// "1", "4", "5", each only if its test passes, so callers shuffle them where the sequence must
// vary.
void AutoUIPanelController::Rules(const Slot& slot) {
    slot.build.clear();
    if (LuckyTest(slot.cold)) {
        // Setting the flag here also keeps TakeHead from inserting a second "1" ahead of an order
        // that already has one.
        if (LuckyDrawStartShow.Get() == 0) LuckyDrawStartShow.Set(1);
        slot.build.emplace_back(kLucky);
    }
    if (AutoTrue(kSongOffer, slot.cold)) slot.build.emplace_back(kSong);
    if (AutoTrue(kRoleOffer, slot.cold)) slot.build.emplace_back(kRole);
}

// Runs the rules again and leaves out the entry just used. If they give "1", "4", "5" and the
// entry is "4", the new order holds "1" and "5" in random sequence; if nothing is left, "-1" makes
// the next push build from scratch.
void AutoUIPanelController::Refill(const Slot& slot, const std::string& entry) {
    Rules(slot);
    Remove(slot.build, entry);
    if (slot.build.empty()) {
        slot.order.Set(kNone);
        return;
    }
    if (slot.build.size() > 1) Shuffle(slot.build);
    slot.order.Set(Join(slot.build));
}

// An entry it does not know fails, which makes Push rebuild the order. The lucky and challenge
// tests can change stored counters on the way.
bool AutoUIPanelController::IsData(const std::string& entry) {
    if (entry == kNone) return true;
    if (entry == kLucky) return HomeGetLuckyDrawAuto();
    if (entry == kChallenge) return HomeGetIsShowChallengeLevel();
    if (entry == kCoins) return AutoTrue(kCoinsOffer, false);
    if (entry == kSong) return AutoTrue(kSongOffer, false);
    if (entry == kRole) return AutoTrue(kRoleOffer, false);
    return false;
}

bool AutoUIPanelController::GetLuckyDrawAuto() { return LuckyTest(true); }
bool AutoUIPanelController::HomeGetLuckyDrawAuto() { return LuckyTest(false); }

bool AutoUIPanelController::LuckyTest(bool cold) {
    GameCacheData* store = Store();
    if (!store) return false;
    const int threeStars = store->GetThreeStarNumber();
    // The daily reset has to come before the counters are read below, or a count from an earlier
    // day could still block the spin.
    if (calls.resetLuckyDay) {
        calls.resetLuckyDay();
    } else if (GoLuckyDraw* spin = Root() ? Root()->GetGoLuckyDraw() : nullptr) {
        spin->ResetDataTime();
    }
    const int shownToday = cold ? store->LuckyDrawNumber.Get() : store->LuckyDrawDay.Get();
    // Needs at least two three-star results and no automatic showing counted yet for this kind of
    // visit.
    if (threeStars < 2 || shownToday != 0) return false;
    // The spin stamps the time of day after the date; only the date counts.
    if (DayStamp::IsNewDay(store->GetGoLuckyDrawTime())) return true;
    // On a day already stamped, the spin still qualifies while this number is above zero.
    return store->GetGoLuckyDrawNumber() > 0;
}

bool AutoUIPanelController::HomeGetIsShowChallengeLevel() {
    GameCacheData* store = Store();
    // At least four three-star results are needed.
    if (!store || store->GetThreeStarNumber() <= 3) return false;
    if (store->IsShowChallengeLevelButton()) {
        // Clearing both counters here means the final test also passes on later calls, until one
        // of them is raised again.
        store->ChallengeLevelDayNumber.Set(0);
        store->ChallengeLevelAdPlayNumber.Set(0);
        return true;
    }
    return store->ChallengeLevelAdPlayNumber.Get() == 0 && store->ChallengeLevelDayNumber.Get() == 0;
}

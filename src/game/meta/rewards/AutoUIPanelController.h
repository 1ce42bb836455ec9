#pragma once
// Decides which offers open by themselves when the home screen opens as the menu, and chains them.
// Init queues this visit's entries from the configured list, each whose rule holds, and opens the
// first; every panel opened this way calls NextAutoUIPanel as it closes, and at most `count` entries
// open a visit. The push slot names no panel: it takes the next offer from a rotation of lucky spin,
// daily challenge and push offers, kept in the settings store as an order string ("4_1_5"), one for
// the first home visit after launch (the cold start) and one for every later visit.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/store/Stored.h"
#include "game/core/Singleton.h"
#include "game/data/RewardRecords.h"
#include "game/meta/rewards/Shuffle.h"

class InternalUIRootUIPanel;

class AutoUIPanelController {
public:
    static AutoUIPanelController& Instance() { return Singleton<AutoUIPanelController>::Instance(); }

    // This visit's queue, head first.
    std::vector<AllAutoUIPanel> plainSequenceList;
    // Calls of NextAutoUIPanel since the last Init.
    int number = 0;
    // Most entries taken from the queue a visit.
    static constexpr int count = 2;
    engine::Ref<InternalUIRootUIPanel> internalUIRootUI;
    // Settlement screens since the last automatic lucky-spin, push or challenge offer.
    int levelNumber = 0;
    // A cold-start or home order freshly built by the rules.
    std::vector<std::string> orderList, orderListHome;
    // The stored cold-start or home order, split into entries.
    std::vector<std::string> allStr, allStrHome;

    // "-1" while no order is stored.
    engine::Stored<std::string> PushAutoOrder{"_PushAutoOrder_", "-1"};
    engine::Stored<std::string> HomePushAutoOrder{"_HomePushAutoOrder_", "-1"};
    // 1 for good once the lucky spin first qualified for an automatic offer.
    engine::Stored<int> LuckyDrawStartShow{"LuckyDrawStartShow_", 0};

    // What the scheduler asks of the panels. Each empty call reaches the real panel through the UI
    // root; a test puts its own in.
    struct Calls {
        // Opens a queued entry other than the push slot, automatic.
        std::function<void(AllAutoUIPanel)> openPanel;
        // Opens a rotation entry ("1" to "5") with the slot's cold flag.
        std::function<void(const std::string& entry, bool cold)> openOffer;
        // Whether a push offer of that type (1 coins, 2 song, 3 role) may open now.
        std::function<bool(int type, bool cold)> autoTrue;
        // The lucky spin's daily reset of its automatic-show counters.
        std::function<void()> resetLuckyDay;
        // The home screen's hook at the end of a chain.
        std::function<void()> buildingGuide;
    };
    Calls calls;

    int LevelNumber() const { return levelNumber; }
    void SetLevelNumber(int value) { levelNumber = value; }

    void Init();
    // A panel this opened has closed: opens the next entry, or ends the chain.
    void NextAutoUIPanel();

    // The push slot: the cold-start order while the launch is still cold, else the home order.
    void AutoPush();
    void ColdStart();
    void HomePush();
    // Build orderList (orderListHome) from the rules.
    void RuleColdStart();
    void RuleHome();
    // Store the next order, without `entry`, while the last stored entry is taken.
    void InitPushData(const std::string& entry);
    void InitPushDataHome(const std::string& entry);
    // After a failed entry test: a fresh order, whose head opens untested.
    void ColdStartData();
    void HomePushData();
    // The entry test, the same on both slots and always with the home forms of the tests.
    bool IsData(const std::string& entry);
    // The lucky tests: the cold start counts "LuckyDrawNumber_", a home visit "LuckyDrawDay_".
    bool GetLuckyDrawAuto();
    bool HomeGetLuckyDrawAuto();
    bool HomeGetIsShowChallengeLevel();

    template <class List>
    static List& Shuffle(List& list) {
        return ::Shuffle(list);
    }

private:
    struct Slot {
        engine::Stored<std::string>& order;
        bool cold;
        std::vector<std::string>& build;
        std::vector<std::string>& split;
    };
    Slot ColdSlot() { return {PushAutoOrder, true, orderList, allStr}; }
    Slot HomeSlot() { return {HomePushAutoOrder, false, orderListHome, allStrHome}; }

    bool EntryHolds(AllAutoUIPanel entry);
    void Open(AllAutoUIPanel entry);
    void OpenOffer(const std::string& entry, bool cold);
    bool AutoTrue(int type, bool cold);
    bool LuckyTest(bool cold);
    void Rules(const Slot& slot);
    void Refill(const Slot& slot, const std::string& entry);
    void Push(const Slot& slot);
    void Rebuild(const Slot& slot);
    // Steps shared by the slot and the rebuild: split the stored order, let a first-qualifying
    // lucky spin jump ahead, and take the head.
    std::string TakeHead(const Slot& slot);
    InternalUIRootUIPanel* Root();
};

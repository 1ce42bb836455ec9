/*
 * Plain data records with an enum that names the kind of reward and, beside it, the amounts and
 * names that go with it. Nothing ties the kind to the filled fields: unused ones keep their zero
 * or empty defaults, so a reader has to look at the kind first. LoginBonus groups seven day
 * records and hands them out by index.
 */
#pragma once
// The reward and pop-up records that the launch scene sets on the player state. Sprites are names.

#include <string>
#include <vector>

// The combined kinds are values of their own, not bit flags: 3 is gold with diamonds, although
// Diamond is 1 and MusicItem is 2. Compare for equality and do not mask.
enum class RweardType {
    Gold = 0,
    Diamond = 1,
    MusicItem = 2,
    GoldAddDiamond = 3,
    GoldAddMusicItem = 4,
    DiamondAddMusicItem = 5,
    GoldDiamondAddMusicItem = 6,
    Role = 7,
    Helmet = 8
};
enum class LandRweardType { None = 0, Diamond = 1, Role = 2, Music = 3, Free = 4, DiamondAndRole = 5 };
enum class AllAutoUIPanel {
    LoginUIPanel = 0,
    PlayDiceUIPanel = 1,
    DailyRewardUIPanel = 2,
    Push = 3,
    RateUIPanel = 4,
    RoleOnTrialUIPanel = 5,
    LuckyBonus = 6
};
enum class GoLuckyDrawDataType { Gold = 0, Muisc = 1, Role = 2, GiftBox = 3 };

struct RewardData {
    RweardType rweardType = RweardType::Gold;
    int goldNumber = 0;
    int diamondNumber = 0;
    int probability = 0;
    std::string head;
    std::string roleId;
};

struct LandReward {
    int id = 0;
    LandRweardType landRweardType = LandRweardType::None;
    int diamondNumber = 0;
    std::string roleIdName;
    std::string musicName;
    std::string head;
};

struct LoginBonus {
    LandReward OneDay, TwoDay, ThreeDay, FourDay, FiveDay, SixDay, SevenDay;

    // The day record of index 0 to 6; none for any other index.
    const LandReward* LoginBonusData(int index) const {
        // The array is local, but its pointers lead to the members, so a result stays valid as
        // long as this LoginBonus does. The order has to follow the days, as index 3 must give
        // FourDay.
        const LandReward* days[] = {&OneDay, &TwoDay, &ThreeDay, &FourDay, &FiveDay, &SixDay, &SevenDay};
        return index >= 0 && index < 7 ? days[index] : nullptr;
    }
};

struct GuagualeReward {
    LandRweardType landRweardType = LandRweardType::None;
    int diamondNumber = 0;
    std::string musicName;
    std::string headName;
    std::string head;
    std::string cotent;
    const std::string& MusicName() const { return musicName; }
    void Cotent(std::string value) { cotent = std::move(value); }
};

struct PushDatas {
    int id = 0;
    LandRweardType landRweardType = LandRweardType::None;
    int goldNumber = 0;
    std::string head;
    int probability = 0;
};

struct ChallengeLevelDatas {
    int id = 0;
    LandRweardType landRweardType = LandRweardType::None;
    int goldNumber = 0;
};

struct PlayDiceDatas {
    LandRweardType landRweardType = LandRweardType::None;
    int goldNumber = 0;
    std::string RoleName;
    std::string roleHead;
    std::string goldHead;
};

struct AtuoUIPanel {
    AllAutoUIPanel allAutoUIPanel = AllAutoUIPanel::LoginUIPanel;
};

struct GoLuckyDrawData {
    GoLuckyDrawDataType type = GoLuckyDrawDataType::Gold;
    std::string icon;
    int goldNumber = 0;
};

struct StarReward {
    std::vector<int> rewardNumber;
};

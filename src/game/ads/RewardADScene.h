/*
 * Names the places that request rewarded ads and interstitials, as two scoped enums with explicit
 * numbers.
 */
#pragma once
// The places that ask for ads. They travel with each request; nothing depends on their values.

enum class RewardADScene {
    Unlock_Main_Level = 0,
    Unlock_Settle_Level = 1,
    Unlock_Settle_Next_Level = 2,
    Death_Resurrection = 3,
    Add_Hp = 4,
    Diamond_Collection = 5,
    Shop_Diamond_Collection = 6,
    Daily_Reward = 7,
    New_Song_Recommendation = 8,
    Star_Double_Rewards = 9,
    Lucky_Turntable = 10,
    Settle_Gold_Coin_Chest = 11,
    Settle_Diamond_Chest = 12,
    Settle_Lucky_Turntable = 13,
    Unlock_Scene_Theme = 14,
    Settle_Skin = 15,
    Skin_Store = 16,
    Level_Progress_Reward = 17,
    Login_Reward = 18,
    Push_Reward = 19,
    Challenge_Level = 20,
    Activites = 21,
    Monopoly = 22,
    GoldUI = 23,
    PlayDice = 24,
    CatBuild = 25,
    LuckyBonusUIPanel = 26,
};

// Numbered separately from RewardADScene, so a bare number does not identify a place: 2 is
// Death_Return_Settle here and Unlock_Settle_Next_Level there. As scoped enums the two cannot be
// mixed without a cast.
enum class InterstitialADScene {
    StartUI_Return_Home = 0,
    Stop_Return_Settle = 1,
    Death_Return_Settle = 2,
    Game_Success_Return_Settle = 3,
};

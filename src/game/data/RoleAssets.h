#pragma once
// One role, vehicle or theme of the catalogues. Models, icons and voices are named here and
// resolved by content: `Main` is a template path, `Head` a sprite name, `catAudio` clip names.

#include <string>
#include <vector>

enum class RoleUnlockType {
    None = 0,
    Gold = 1,
    Advertising = 2,
    GameNumber = 3,
    Reward = 4,
    Lottery = 5,
    Login = 6,
    Monopoly = 7,
    PlayDice = 8,
    LuckySpin = 9
};
enum class AttributeType { None = 0, Gold = 1, Hp = 2 };
enum class RoleType { None = 0, New = 1 };

struct RoleAssets {
    std::string Name;
    std::string Main;
    std::string Head;
    RoleUnlockType UnlockType = RoleUnlockType::None;
    int GoldNumber = 0;
    AttributeType RoleAttributeType = AttributeType::None;
    int HP = 0;
    float CoinPercent = 0;
    int SettlementId = 0;
    int AdNumber = 0;
    std::vector<std::string> catAudio;
    RoleType roleType = RoleType::None;
};

// The shop card of the random theme.
struct RandomThemeData {
    std::string themeBG;
    std::string goShopThemeModel;
};

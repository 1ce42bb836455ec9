#pragma once
// The catalogues and reward lists that the launch scene sets on the player state, read from data
// files that ship as built-in resources.
//
// Sources live in assets/catalogues/, one JSON file per list, named after the field it fills, and
// are installed below <content>/builtin/Catalogues/ (found as "Catalogues/<name>"):
//
//   Roles.json, Vehicles.json, themes.json,        arrays of RoleAssets
//   patchRole.json, patchTail.json
//   dailyRewards.json                               array of RewardData
//   landRewards.json                                array of LoginBonus (OneDay ... SevenDay, each a LandReward)
//   pushDatas.json                                  array of PushDatas
//   challengeLevelDatas.json                        array of ChallengeLevelDatas
//   playDiceDatas.json                              array of PlayDiceDatas
//   atuoUIPanel.json                                array of AtuoUIPanel ({"allAutoUIPanel": 3})
//   goLuckyDrawRewards.json                         array of GoLuckyDrawData
//   starReward.json                                 one StarReward object ({"rewardNumber": [3, 6, 9]})
//   GameCacheData.json                              the scene's scalar values and card looks:
//       {"GuideMusicName": "...", "onTrialName": "7", "onTrialTime": 10,
//        "themeBG": ["theme_1_bg", ...], "goShopThemeModel": ["theme_1_card", ...],
//        "randomThemeData": {"themeBG": "...", "goShopThemeModel": "..."}}
//
// Every record is a JSON object whose members carry the record's field names exactly (typos
// included: "rweardType", "landRweardType", "cotent"). Enumerations are their integer values. A
// sprite, a template or an audio clip is written as its name (text), which content resolves: a
// RoleAssets entry reads like
//
//   {"Name": "3", "Main": "Role_3", "Head": "role_3", "UnlockType": 1, "GoldNumber": 600,
//    "RoleAttributeType": 1, "HP": 0, "CoinPercent": 0.05, "SettlementId": 0, "AdNumber": 0,
//    "catAudio": ["cat_3"], "roleType": 0}
//
// Members that are missing keep the record's default (0, "" or an empty list); unknown members are
// ignored. A file that does not parse leaves its list as it was.

#include <string>
#include <string_view>

class GameCacheData;

namespace CatalogueFiles {

// The built-in resource folder the files are found under.
inline constexpr std::string_view kFolder = "Catalogues/";

// Fills the catalogue and record fields of the store from the built-in files. A file that is
// missing or unreadable is an error naming it, and the game quits. Returns the names of those
// files with their reasons (empty when all loaded).
std::string ApplyBuiltin(GameCacheData& store);

// Fills the fields from one file's text; false, with the reason in `error`, when it does not parse.
bool ApplyText(GameCacheData& store, std::string_view fileName, std::string_view json, std::string* error);

}  // namespace CatalogueFiles

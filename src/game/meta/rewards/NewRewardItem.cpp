/*
 * Takes one card from empty, through drawn or dealt, to paid. A click on an empty card asks the
 * panel for a row, while SetRewardData deals one without paying. Both pass through Present, which
 * draws the face and returns the row that the card really holds, and Grant then pays by that row
 * together with the roleAssets or musicName that Present filled. Init has to come first: without
 * its panel a click gives nothing and Present returns nothing. Unlocks and the first-time flag are
 * kept in the shared GameCacheData.
 */
#include "game/meta/rewards/NewRewardItem.h"

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/meta/rewards/DailyRewardUIPanel.h"
#include "game/meta/rewards/RewardSteps.h"
#include "game/meta/songs/SongPreview.h"
#include "game/run/BaseGameController.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/startup/AssetUtility.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/framework/TableText.h"

namespace {

// Text ids of the role and vehicle prizes.
constexpr int kNewRole = 54;
constexpr int kNewVehicle = 141;
// From this many coins a prize ends the first-time rules.
constexpr int kBigCoins = 3000;
// The coins fly from a little above the card's centre, canvas units.
constexpr float kFlightRaise = 95;
// The two sources differ only in the case of their first letter: coins are reported under this
// one, skins and songs under the other.
const char* const kCoinsFrom = "ticket";
const char* const kSkinsFrom = "Ticket";
// The card's song icon is reported as a download of the preview's kind.
constexpr int kIconReports = 3;

GameCacheData* Store() { return GameCacheData::Instance.Get(); }
// Null when there is no controller or the current one is of another type; the callers then skip
// the refresh.
GameControllerForRuntime* Run() { return dynamic_cast<GameControllerForRuntime*>(BaseGameController::theCtrl.Get()); }

// Switches the whole game object, not just the component, so whatever sits under it goes with it.
// A null component is ignored.
void SetShown(engine::Component* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

// Moves the flag from 0 to 1 and leaves other values alone. RewardButtonClick reads the same flag
// to choose which draw a pick uses.
void EndFirstTimeRules(GameCacheData& store) {
    if (store.FirstDailyReward.Get() == 0) store.FirstDailyReward.Set(1);
}

}  // namespace

void NewRewardItem::Start() {
    PanelSteps::OnClick(*this, rewardButton.Get(), [this] { RewardButtonClick(); });
    PanelSteps::OnClick(*this, playButton.Get(), [this] { PlayButtonClick(); });
}

// Makes the card ready for a new round. Clearing roleAssets and musicName matters because the
// role, helmet and song payouts take an empty one as a sign that there is nothing to pay.
void NewRewardItem::Init(DailyRewardUIPanel& panel) {
    dailyRewardUIPanel = &panel;
    rewardData.reset();
    roleAssets.reset();
    Table.reset();
    musicName.clear();
    isUnlock = true;
    isReward = false;
    HideFaces();
    if (goldNumberText) goldNumberText->SetText("");
}

// Has to run before a new face is shown, since Present switches pictures on but does not switch
// the other kinds off. The text stays as it is.
void NewRewardItem::HideFaces() {
    if (goMusic) goMusic->SetActive(false);
    SetShown(headImage.Get(), false);
    SetShown(roleHead.Get(), false);
}

// A row of 500 coins reads "X500". When the lookup finds no sprite, the picture keeps the one it
// had.
void NewRewardItem::PresentCoins(const RewardData& row) {
    SetShown(headImage.Get(), true);
    DailyRewardUIPanel* panel = dailyRewardUIPanel.Get();
    if (headImage && panel && panel->spriteOf) {
        if (auto sprite = panel->spriteOf(row.head)) headImage->sprite = sprite;
    }
    if (goldNumberText) goldNumberText->SetText(fmt::format("X{0}", row.goldNumber));
}

// A return inside the switch settles what the card holds; a break means that the prize cannot be
// had and leads to the fallback below.
std::optional<RewardData> NewRewardItem::Present(const RewardData& row) {
    GameCacheData* store = Store();
    DailyRewardUIPanel* panel = dailyRewardUIPanel.Get();
    if (!store || !panel) return std::nullopt;
    const RoleAssets* skin = nullptr;
    switch (row.rweardType) {
        case RweardType::Gold: PresentCoins(row); return row;
        case RweardType::Role:
        case RweardType::Helmet:
            // Roles and helmets share roleId, roleAssets and the roleHead picture, so from here on
            // the row's type is what tells them apart.
            skin = row.rweardType == RweardType::Role ? store->GetRewardRoleInfo(row.roleId)
                                                      : store->GetRewardHelmetInfo(row.roleId);
            if (!skin) break;
            // Copied into the card, because a dealt card may be paid later and the payout does not
            // look the skin up again.
            roleAssets = *skin;
            SetShown(roleHead.Get(), true);
            if (roleHead && panel->spriteOf) {
                if (auto sprite = panel->spriteOf(skin->Head)) roleHead->sprite = sprite;
            }
            if (goldNumberText) {
                goldNumberText->SetText(row.rweardType == RweardType::Role ? TableText::Get(kNewRole, "New cat!")
                                                                           : TableText::Get(kNewVehicle, "New pal!"));
            }
            return row;
        case RweardType::MusicItem: {
            // The list is local to this case, so what is needed afterwards is copied into
            // musicName and Table.
            const std::vector<datatable_level> songs = store->GetSpecialMusicInfos();
            if (songs.empty()) break;
            const datatable_level& song = songs.front();
            if (goMusic) goMusic->SetActive(true);
            if (playButton) {
                if (goDowload) goDowload->SetActive(false);
                SetShown(playButton.Get(), true);
                SetShown(PlayMusicRawImage.Get(), false);
            }
            // Holds the song's path, not its title: the unlock and the preview both go by this
            // path.
            musicName = song.musicPath;
            LoadIcon(AssetUtility::GetMusicIconPath(song.headSprite));
            if (goldNumberText) goldNumberText->SetText(song.musicName);
            Table = song;
            return row;
        }
        default: return std::nullopt;
    }
    // The prize cannot be had: the card shows the fallback coins, and pays them when picked.
    std::optional<RewardData> fallback = panel->FallbackRewardData();
    // The fallback row replaces the one asked for, so Grant follows the fallback's type and
    // amount. Without a fallback the card stays empty.
    if (fallback) PresentCoins(*fallback);
    return fallback;
}

// Leaves isReward alone, so a dealt card can still be picked; the click then pays the prize shown
// here and draws no other.
void NewRewardItem::SetRewardData(const RewardData& row) {
    HideFaces();
    rewardData = Present(row);
}

void NewRewardItem::RewardButtonClick() {
    RewardSteps::ClickSound();
    DailyRewardUIPanel* panel = dailyRewardUIPanel.Get();
    if (!panel || !isUnlock || isReward) return;
    // Set before anything is paid, so a second click stops at the check above.
    isReward = true;
    if (!rewardData) {
        HideFaces();
        GameCacheData* store = Store();
        // Read before Grant, which may end the first-time rules itself. A missing store counts as
        // first-time.
        const bool normalRules = store && store->FirstDailyReward.Get() != 0;
        const std::optional<RewardData> row = normalRules ? panel->FirstRewradData() : panel->GameFirstRewradData();
        if (row) rewardData = Present(*row);
    }
    Grant();
    Restart(kPick);
    // The panel's count is updated on each accepted pick, even when no prize could be drawn.
    AnalyticsUtility::Track_Flop_Click(panel->UpdateRewardNumber());
}

void NewRewardItem::Grant() {
    if (!rewardData) return;
    switch (rewardData->rweardType) {
        case RweardType::Gold: RewardGold(); break;
        case RweardType::MusicItem: RewardMusic(); break;
        case RweardType::Role: RewardRole(); break;
        case RweardType::Helmet: RewardHelmet(); break;
        default: break;
    }
}

void NewRewardItem::RewardGold() {
    GameCacheData* store = Store();
    if (!store || !rewardData) return;
    const int coins = rewardData->goldNumber;
    // A win of 3000 ends the first-time rules and one of 2999 keeps them, whereas a role, helmet
    // or song ends them whatever its worth.
    if (store->FirstDailyReward.Get() == 0 && coins >= kBigCoins) store->FirstDailyReward.Set(1);
    // Paid before the flight starts, so the coins do not depend on the animation; the report needs
    // the balance that this returns.
    const int balance = RewardSteps::PayCoins(coins);
    AnalyticsUtility::Track_Coins_Get(balance, coins, kCoinsFrom, store->PlayerPlayMusicID(), false);
    RewardSteps::FlyCoins(RewardSteps::CanvasPoint(this) + engine::Vec2(0, kFlightRaise), nullptr);
}

// Unlocks the role first and then puts it on, unless a trial is running: in that case the role is
// won and reported, but not selected.
void NewRewardItem::RewardRole() {
    GameCacheData* store = Store();
    if (!store || !roleAssets) return;
    EndFirstTimeRules(*store);
    store->SetRoleUnlock(roleAssets->Name, 1);
    AnalyticsUtility::Track_Skin_Get(0, *roleAssets, kSkinsFrom, "Skin");
    // A trial still running keeps its role on.
    if (store->GetSelectedRole() == store->onTrialName && store->NewRoleOnTrialData.Get() == 1) return;
    store->SetSelectedRole(roleAssets->Name);
    AnalyticsUtility::Track_Skin_Use(0, *roleAssets, kSkinsFrom, "Skin", "Normal");
    if (GameControllerForRuntime* run = Run()) run->RefreshRole();
}

// Works like RewardRole but has no trial check, so the vehicle is put on at once.
void NewRewardItem::RewardHelmet() {
    GameCacheData* store = Store();
    if (!store || !roleAssets) return;
    EndFirstTimeRules(*store);
    store->SetVehicleUnlock(roleAssets->Name, 1);
    AnalyticsUtility::Track_Skin_Get(0, *roleAssets, kSkinsFrom, "Skate");
    store->GetSelectedVehicleAssets();
    store->SetSelectedVehicle(roleAssets->Name);
    AnalyticsUtility::Track_Skin_Use(0, *roleAssets, kSkinsFrom, "Skate", "Normal");
    if (GameControllerForRuntime* run = Run()) run->RefreshRole();
}

// The song is unlocked and reported but not started; listening to it goes through PlayButtonClick.
void NewRewardItem::RewardMusic() {
    GameCacheData* store = Store();
    if (!store || musicName.empty()) return;
    EndFirstTimeRules(*store);
    store->SetMusicUnlock(musicName, 1);
    AnalyticsUtility::Unclock_Suc(musicName, kSkinsFrom, 2, RewardSteps::DayNew());
}

// Starts the preview without touching the prize, so it works before and after the payout. The play
// button gives way to the loading sign and the preview picture; Fail reverses all three.
void NewRewardItem::PlayButtonClick() {
    RewardSteps::ClickSound();
    DailyRewardUIPanel* panel = dailyRewardUIPanel.Get();
    if (!panel || musicName.empty()) return;
    panel->PlayMusic(musicName, *this);
    if (goDowload) goDowload->SetActive(true);
    SetShown(playButton.Get(), false);
    if (PlayMusicRawImage) {
        PlayMusicRawImage->texture = panel->PlayMusicRawImagePosShow();
        SetShown(PlayMusicRawImage.Get(), true);
    }
}

void NewRewardItem::ShowAnimator() { Restart(kTips); }

void NewRewardItem::HideAnimator() { Restart(kNormal); }

// Start time 0 plays the state from its beginning even if it is already running. On an inactive
// card the request is dropped, not kept for later.
void NewRewardItem::Restart(const char* state) {
    if (rewardAnimator && rewardAnimator->isActiveAndEnabled()) rewardAnimator->Play(state, -1, 0.0f);
}

void NewRewardItem::Fail() {
    HidePlayAnimator();
    SetShown(playButton.Get(), true);
    SetShown(PlayMusicRawImage.Get(), false);
}

void NewRewardItem::HidePlayAnimator() {
    if (goDowload) goDowload->SetActive(false);
}

void NewRewardItem::LoadIcon(const std::string& key) {
    StartRoutine(LoadSongIcon(key, musicHead, iconHandler, kIconReports));
}

// What the home screen shows: the level strips, the song's stars and best scores, the difficulty
// on the 3D title, the menu buttons that the player has earned, the red dots, the event song and
// the dice countdown.

#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/meta/songs/CellViewRow.h"
#include "game/meta/songs/MusicListItem.h"
#include "game/run/visuals/New3DUi.h"
#include "game/run/visuals/ThemeController.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/framework/TableText.h"
#include "game/ui/framework/UIToggleRoot.h"
#include "game/ui/screens/InternalStartPlayUIPanel.h"

namespace {

// Text ids.
constexpr int kLevelText = 239;
constexpr int kCountdownText = 14;
// Both arrays are indexed by difficultyType, 0 to 2, so their order must match each other and the
// difficulty colours of the panel.
constexpr int kDifficultyTexts[] = {232, 233, 234};
constexpr const char* kDifficultyWords[] = {"Normal", "Hard", "Expert"};

// The dice span: 14 days, in minutes.
constexpr int kDiceMinutes = 20160;
constexpr int kDayMinutes = 1440;

using PanelSteps::SetActive;

template <class T>
void SetShown(const engine::Ref<T>& control, bool active) {
    if (control) control->gameObject().SetActive(active);
}

// Labels are optional in the scene; an unset one is skipped.
void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetFill(const engine::Ref<engine::ui::Image>& image, float value) {
    if (image) image->fillAmount = value;
}

// Two digits for a clock reading.
std::string TwoDigits(int value) { return fmt::format("{:02}", value); }

}  // namespace

// Gives both faces of the screen an empty start. A control that is shown only under a condition
// relies on being switched off here, since InitShowUI does not hide it when the condition fails.
void InternalStartPlayUIPanel::InitHideUI() {
    SetActive(goActivitesTips, false);
    SetActive(musicCD, false);
    SetActive(roleCD, false);
    SetShown(activitesButton, false);
    SetShown(goLuckyDraw, false);
    SetShown(catHouseButton, false);
    SetActive(goLevelProgress, false);
    for (const auto* button : {&setButton, &loginRewardButton, &challengeLevelButton, &playDiceButton, &musicButton,
                               &shopButton, &playVideoButton}) {
        SetShown(*button, false);
    }
    SetActive(goShopRedPoint, false);
    SetActive(goMusicRedPoint, false);
}

// Needs the cache to exist; ShowMenu calls it after Show has checked. Settings, login reward,
// songs and shop appear for everyone, while the rest depends on progress.
void InternalStartPlayUIPanel::InitShowUI() {
    GameCacheData& store = *GameCacheData::Instance;
    SetActive(goLevelProgress, true);
    // Chooses between the two level strips, so it may hide the one just shown.
    LevelProgress();
    SetShown(lvText, true);
    SetShown(loginRewardButton, true);
    SetShown(setButton, true);
    // From three songs with three stars on, the button stays while the store asks for it or fewer
    // than nine challenge stars are earned. Below that it keeps the hidden state from InitHideUI.
    if (store.GetThreeStarNumber() > 2) {
        SetShown(challengeLevelButton, store.IsShowChallengeLevelButton() || store.GetChallengeLevelMusicStar() < 9);
    }
    PatternUIToggleRootUpadte();
    // Six stars or more are needed.
    SetShown(goLuckyDraw, store.GetStarNumber() > 5);
    SetShown(catHouseButton, store.ExternalGuide.Get() != 0);
    SetShown(musicButton, true);
    SetShown(shopButton, true);
}

// The mode tabs share the three-song threshold of the challenge button. Below it they stay hidden,
// as Show left them; above it they open on tab 0, normal.
void InternalStartPlayUIPanel::PatternUIToggleRootUpadte() {
    if (GameCacheData::Instance->GetThreeStarNumber() <= 2) return;
    SetActive(goPattern, true);
    if (patternUIToggleRoot) patternUIToggleRoot->SetToggleIndex(0);
}

void InternalStartPlayUIPanel::LevelText() {
    SetText(lvText,
            TableText::Format(TableText::Get(kLevelText, "Lv.{0}"), GameCacheData::Instance->PlayLevelNumber.Get()));
}

// Levels up to 5 use a strip of five places, later ones a strip that moves on every three levels.
// Both are hidden first so that one is visible at the end.
void InternalStartPlayUIPanel::LevelProgress() {
    const int level = GameCacheData::Instance->PlayLevelNumber.Get();
    SetActive(goLevelProgress, false);
    SetActive(goLevelProgress_2, false);
    if (level <= 5) {
        SetActive(goLevelProgress, true);
        // The place of the current level among five, and the number it shows.
        const int place = level == 0 ? 1 : (level % 5 == 0 ? 5 : level % 5);
        const int shown = level == 0 ? 1 : level;
        for (int i = 0; i < static_cast<int>(levelText.size()); ++i) {
            SetText(levelText[static_cast<size_t>(i)], std::to_string(shown + i - (place - 1)));
        }
        SetFill(progressImage, level == 0 ? 0.0f : 0.2f * static_cast<float>(place));
    } else {
        SetActive(goLevelProgress_2, true);
        // Counts the steps within a group of three, and the labels run downwards from index 0.
        // Level 7 gives a = 2, labels 8, 7, 6, 5 and a fill of 0.666; level 8 gives a = 0, so the
        // labels jump to 11, 10, 9, 8 and the bar is empty.
        const int a = (level - 5) % 3;
        for (int i = 0; i < static_cast<int>(levelText_2.size()); ++i) {
            SetText(levelText_2[static_cast<size_t>(i)], std::to_string(level - a + 3 - i));
        }
        SetFill(progressImage_2, 0.333f * static_cast<float>(a));
    }
}

void InternalStartPlayUIPanel::NormalStarShow(int value) {
    for (int i = 0; i < static_cast<int>(allNormalStar.size()); ++i)
        SetActive(allNormalStar[static_cast<size_t>(i)], i < value);
}

void InternalStartPlayUIPanel::EndlessStarShow(int value) {
    for (auto& group : allEndlessList) SetActive(group, false);
    for (auto& star : allEndlessStar) SetActive(star, false);
    // Nine stars in three groups: the group of the highest lap reached shows its lit stars.
    const int group = value >= 7 ? 2 : value >= 4 ? 1 : 0;
    if (group < static_cast<int>(allEndlessList.size())) SetActive(allEndlessList[static_cast<size_t>(group)], true);
    // Starts at the first star of the visible group. A value of 5 picks group 1 and lights stars 3
    // and 4; a value of 0 shows group 0 with none lit. The size test guards against a shorter list
    // in the scene.
    for (int i = group * 3; i < value && i < static_cast<int>(allEndlessStar.size()); ++i) {
        SetActive(allEndlessStar[static_cast<size_t>(i)], true);
    }
}

// Zero means no endless score yet, so the whole block is hidden instead of showing 0.
void InternalStartPlayUIPanel::EndlessScoreShow(int value) {
    SetActive(goScoreText, value != 0);
    if (value != 0) SetText(scoreText, std::to_string(value));
}

void InternalStartPlayUIPanel::ShowText() {
    SetText(musicNameText, musicName);
    SetText(musicArtNameText, artMusicName);
    SetText(maxText, std::to_string(GameCacheData::Instance ? GameCacheData::Instance->GetMaxScore(musicPath) : 0));
}

// Writes the song name and difficulty on the level's 3D title, so themeController must have been
// fetched by Show first. Without a title nothing is written.
void InternalStartPlayUIPanel::ShowDifficultyUI() {
    SetActive(goDifficultyExpert, false);
    SetActive(goDifficultyHard, false);
    SetActive(goDifficultyNormal, false);
    New3DUi* title = themeController ? themeController->new3DUi.Get() : nullptr;
    if (!title) return;
    title->Init();
    const int kind = musicInfoItem.difficultyType;
    // Guards the array lookups below; a song of another type gets an initialised title without
    // data.
    if (kind < 0 || kind > 2) return;
    // Falls back to white when the scene lists fewer colours than there are difficulties.
    const engine::Color color =
        kind < static_cast<int>(difficulty.size()) ? difficulty[static_cast<size_t>(kind)] : engine::Color{1, 1, 1, 1};
    title->ShowMusicData(musicName, TableText::Get(kDifficultyTexts[kind], kDifficultyWords[kind]), color);
}

// Lights the shop's red dot when at least one role or vehicle is still locked, can be obtained
// now, and has a start-selected mark of 0 in the store.
void InternalStartPlayUIPanel::InitRoleNew() {
    SetActive(goShopRedPoint, false);
    GameCacheData& store = *GameCacheData::Instance;
    // Locked, and something the player can go and get.
    const auto obtainable = [](const RoleAssets& item, int unlocked, int progress) {
        if (unlocked != 0) return false;
        // Gold and video items count at once; GameNumber items need a progress of 5 or more. Other
        // unlock types do not light the dot.
        return item.UnlockType == RoleUnlockType::Gold || item.UnlockType == RoleUnlockType::Advertising ||
               (item.UnlockType == RoleUnlockType::GameNumber && progress > 4);
    };
    bool unseen = false;
    for (const RoleAssets& role : store.Roles) {
        if (obtainable(role, store.GetRoleUnlock(role.Name), store.GetRoleProgress(role.Name)) &&
            store.GetStartSelectedRole(role.Name) == 0) {
            unseen = true;
        }
    }
    for (const RoleAssets& vehicle : store.Vehicles) {
        if (obtainable(vehicle, store.GetVehicleUnlock(vehicle.Name), store.GetVehicleProgress(vehicle.Name)) &&
            store.GetStartSelectedVehicle(vehicle.Name) == 0) {
            unseen = true;
        }
    }
    SetActive(goShopRedPoint, unseen);
}

void InternalStartPlayUIPanel::ShowActivitesMusic() {
    const datatable_level* song = GameCacheData::Instance->GetIntermalStartActivitesMusicInfo();
    // Stores a copy, because the reward callback runs after the video and should not depend on the
    // store's pointer staying valid.
    activitesMusic = song ? std::optional<datatable_level>(*song) : std::nullopt;
    if (!song) {
        SetShown(activitesButton, false);
        return;
    }
    SetText(activitesMusicName, song->musicName);
    // Remembered so that Hide can release the icon requested on the next line.
    imageName = song->musicPath;
    IconImage(song->musicPath, activitesMusicHead.Get());
    SetShown(activitesButton, true);
    AnalyticsUtility::Track_Ads_Show("AdUnlockChris");
}

// Refreshes the play state of the song entries wherever they are, by walking all runtime objects
// with the MusicLevelItem tag. An object without either component is passed over.
void InternalStartPlayUIPanel::DataItemUpDate() {
    for (engine::GameObject* go : engine::Runtime::Get().objects()) {
        // Objects on their way out are skipped before their components are touched.
        if (!go->IsAlive() || go->IsDestroying() || !go->CompareTag("MusicLevelItem")) continue;
        if (CellViewRow* row = go->GetComponent<CellViewRow>()) {
            row->MusicPlayShow();
        } else if (MusicListItem* item = go->GetComponent<MusicListItem>()) {
            item->MusicPlayShow();
        }
    }
}

void InternalStartPlayUIPanel::UpdatePlayDiceTime() {
    // Read on each opening and before TimerPlayDice, which fills this pattern.
    playDiceTime = TableText::Get(kCountdownText, "{0}d {1}h {2}m");
    if (isPlayDice) TimerPlayDice();
}

// Turns the time since dateTimePlayDice into the text for what remains of the 14 days. The span is
// shown as two weeks, each counted down separately.
void InternalStartPlayUIPanel::TimerPlayDice() {
    const int minutes = static_cast<int>(std::floor(engine::Clock::Now().SecondsSince(dateTimePlayDice) / 60.0));
    const int left = kDiceMinutes - minutes;
    // With less than a minute left the offer is over; clearing isPlayDice also stops Update from
    // calling this again.
    if (left < 1) {
        isPlayDice = false;
        SetShown(playDiceButton, false);
        return;
    }
    const int days = left / kDayMinutes;
    const int rest = left - kDayMinutes * days;
    const std::string hours = TwoDigits(rest / 60);
    const std::string mins = TwoDigits(rest % 60);
    std::string text;
    // In the first week seven days are taken off: 18660 minutes left are 12 days and 23 hours,
    // shown as 5 days, 23 and 00. With exactly 7 whole days left, that week has no full day to
    // show, so 10200 minutes read 02:00. In the second week days count as they are, and 90 minutes
    // read 01:30.
    if (left >= kDiceMinutes / 2) {
        text = days == 7 ? hours + ":" + mins : TableText::Format(playDiceTime, days - 7, hours, mins);
    } else {
        text = days >= 1 ? TableText::Format(playDiceTime, days, hours, mins) : hours + ":" + mins;
    }
    SetText(playDiceText, text);
}

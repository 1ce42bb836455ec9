/*
 * Draws one day of the login week and runs that cell's preview controls. The panel calls Init for
 * each cell whenever it opens; Init resets everything, shows the face that fits the day's reward,
 * and compares the cell's index with the next day to claim. The cell plays no sound itself: a
 * click asks the panel to load the song, and the panel calls back to Fail or HidePlayAnimator when
 * the load fails or ends.
 */
#include "game/meta/rewards/LoginRewardItem.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/data/GameCacheData.h"
#include "game/meta/rewards/LoginRewardUIPanel.h"
#include "game/meta/rewards/RewardSteps.h"
#include "game/meta/songs/SongPreview.h"
#include "game/startup/AssetUtility.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/framework/TableText.h"

namespace {

// "Day {0}".
constexpr int kDay = 59;
// Indexes count from 0, so 6 is the seventh day.
constexpr int kSeventhDay = 6;

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
void SetShown(engine::Component* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}
void SetText(engine::ui::Text* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

void LoginRewardItem::Start() {
    PanelSteps::OnClick(*this, playButton.Get(), [this] { PlayButtonClick(); });
}

void LoginRewardItem::Init(int index, LoginRewardUIPanel& panel, int value, const LandReward* record, bool isLastWeek) {
    loginRewardUIPanel = &panel;
    // The cell keeps its own copy, so a later click does not depend on the record passed in. With
    // no record the copy is cleared and PlayButtonClick does nothing.
    landReward = record ? std::optional<LandReward>(*record) : std::nullopt;
    // Cells are filled again on each opening, so every mark and face is hidden before the right
    // ones are shown.
    SetShown(goSelect.Get(), false);
    SetShown(goComplete.Get(), false);
    SetShown(goOne.Get(), false);
    SetShown(goRole.Get(), false);
    SetShown(goGold.Get(), false);
    Fail();
    SetShown(goMusic.Get(), false);
    if (landReward) {
        const LandReward& day = *landReward;
        const std::string dayText = TableText::Format(TableText::Get(kDay, "Day {0}"), day.id);
        switch (day.landRweardType) {
            case LandRweardType::Music:
                if (goMusic) {
                    goMusic->SetActive(true);
                    if (musicHead)
                        StartRoutine(LoadSongIcon(AssetUtility::GetMusicIconPath(day.head), musicHead, iconHandler));
                    SetText(musicNameText.Get(), fmt::format("x{0}", day.diamondNumber));
                }
                break;
            case LandRweardType::Role:
                // The seventh cell of a week that ends in a role skips this face, amount and head
                // included, and gets only its day labels. Index 6 with isLastWeek false is that
                // case; index 3 shows the face in any week.
                if (index != kSeventhDay || isLastWeek) {
                    SetShown(goRole.Get(), true);
                    SetText(roleNameText.Get(), fmt::format("X{0}", day.diamondNumber));
                    GameCacheData* store = GameCacheData::Instance.Get();
                    const RoleAssets* role = store ? store->GetRoleInfoData(day.roleIdName) : nullptr;
                    if (role && roleHead && panel.spriteOf) {
                        if (auto sprite = panel.spriteOf(role->Head)) roleHead->sprite = sprite;
                    }
                    SetText(roleTextDay.Get(), dayText);
                }
                if (textDayOne) {
                    SetText(roleTextDay.Get(), dayText);
                    SetText(textDayOne.Get(), dayText);
                    SetText(textDayTwo.Get(), dayText);
                }
                break;
            case LandRweardType::Diamond:
                SetShown(goGold.Get(), true);
                SetText(number.Get(), fmt::format("X{0}", day.diamondNumber));
                SetText(dayNumber.Get(), dayText);
                if (headImage && panel.spriteOf) {
                    if (auto sprite = panel.spriteOf(day.head)) headImage->sprite = sprite;
                }
                break;
            default: break;
        }
    }
    // With a value of 2, cells 0 and 1 are marked as claimed, cell 2 is highlighted if a reward is
    // open today, and later cells stay plain.
    if (index < value) {
        SetShown(goComplete.Get(), true);
        SetShown(goOne.Get(), true);
    } else if (index == value) {
        SetShown(goSelect.Get(), panel.isReward);
        panel.loginRewardItem = this;
    }
}

void LoginRewardItem::PlayButtonClick() {
    RewardSteps::ClickSound();
    LoginRewardUIPanel* panel = loginRewardUIPanel.Get();
    if (!panel || !landReward || landReward->musicName.empty()) return;
    // The panel puts every cell back to idle during this call, this one too, so the loading marks
    // must be set after it.
    panel->PlayMusic(landReward->musicName, *this);
    SetShown(goDowload.Get(), true);
    SetShown(playButton.Get(), false);
    if (PlayMusicRawImage) {
        PlayMusicRawImage->texture = panel->PlayMusicRawImagePosShow();
        SetShown(PlayMusicRawImage.Get(), true);
    }
}

void LoginRewardItem::HidePlayAnimator() { SetShown(goDowload.Get(), false); }

void LoginRewardItem::Fail() {
    // Cells without preview controls are left as they are.
    if (!goDowload || !playButton) return;
    HidePlayAnimator();
    SetShown(playButton.Get(), true);
    SetShown(PlayMusicRawImage.Get(), false);
}

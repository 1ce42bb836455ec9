// The lucky spin's hop animation, the payout with its gift rule, and the two closes.

#include <fmt/format.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/meta/rewards/AutoUIPanelController.h"
#include "game/meta/rewards/GoLuckyDraw.h"
#include "game/meta/rewards/RewardSteps.h"
#include "game/meta/songs/SoundWaveUI.h"
#include "game/run/BaseGameController.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"

namespace {

// Sent as the page in this file's coin, song and skin reports, for direct wins and gifts alike;
// what tells the two apart is the roll type, "Gift" against "Diamond", "Song" or "Skin".
constexpr const char* kPage = "LuckySpin";
// The unlock report's scene for a reward game.
constexpr int kUnlockScene = 2;
// Canvas units within which the highlight stands on a slot.
constexpr float kOnSlot = 1e-5f;

GameCacheData* Store() { return GameCacheData::Instance.Get(); }

using PanelSteps::SetActive;

engine::ui::RectTransform* RectOf(const engine::Ref<engine::ui::Image>& image) {
    return image ? &engine::ui::RectTransform::Of(image->gameObject()) : nullptr;
}

}  // namespace

// ---- The hop animation ----

engine::Vec2 GoLuckyDraw::HighlightSpot(int slot) const {
    // The slot must be a valid index into boxList, as no range is checked here. A slot without a
    // box counts as standing at the origin. A box at (100, 50) with a deviation of 10 puts the
    // highlight at (100, 40).
    const auto& box = boxList[static_cast<size_t>(slot)];
    const engine::Vec2 at = box ? box->anchoredPosition() : engine::Vec2(0.0f);
    return {at.x, at.y - deviation};
}

// Reads the first highlight image only. HopTo sends both images to the same spot, so one is enough
// to tell where the highlight stands.
engine::Vec2 GoLuckyDraw::HighlightAt() const {
    engine::ui::RectTransform* rect = RectOf(transparentBox);
    return rect ? rect->anchoredPosition() : engine::Vec2(0.0f);
}

void GoLuckyDraw::HopTo(int slot, float seconds) {
    const engine::Vec2 to = HighlightSpot(slot);
    // Each tween in hops_ drives the image at the same position in this array, so hops_ must not
    // hold more entries than the array does.
    const engine::Ref<engine::ui::Image> boxes[] = {transparentBox, transparentBox_2};
    for (size_t i = 0; i < hops_.size(); ++i) {
        // The hop before lands exactly, whatever the frame's length.
        hops_[i].Complete();
        engine::ui::RectTransform* rect = RectOf(boxes[i]);
        if (!rect) continue;
        const engine::Ref<engine::ui::RectTransform> target(rect);
        // The start is read after the former hop was completed, so this one sets out from that
        // hop's end and not from a point on the way. The setter tests its ref on every step,
        // because the image can go away while the tween runs.
        hops_[i] = engine::Tween::Vector(*this, rect->anchoredPosition(), to, seconds, [target](engine::Vec2 v) {
            if (target) target->SetAnchoredPosition(v);
        });
    }
}

// Runs in three stages: from the slot in index to the end of the row, then three full laps that
// slow down, then a last lap that stops on _index. The wait after each HopTo equals the hop's own
// time. With index at 2, the first stage skips slots 0 and 1.
engine::Routine GoLuckyDraw::Move() {
    for (int slot = index; slot < kSlots; ++slot) {
        HopTo(slot, 0.03f);
        co_await engine::Seconds(0.03f);
    }
    // The winning slot becomes the start of a later Move(), which then sets out from where this
    // one stops.
    index = _index;
    for (const float hop : {0.04f, 0.05f, 0.06f}) {
        for (int slot = 0; slot < kSlots; ++slot) {
            HopTo(slot, hop);
            co_await engine::Seconds(hop);
        }
    }
    const engine::Vec2 target = HighlightSpot(_index);
    // Each turn first lands the running hop and tests the position, then hops on. The laps before
    // leave the highlight on the last slot. With _index at 2, the turns for slots 0, 1 and 2 hop
    // there and the turn for slot 3 breaks. With _index on the last slot, the first turn breaks
    // without a hop.
    for (int slot = 0; slot < kSlots; ++slot) {
        for (auto& hop : hops_) hop.Complete();
        const engine::Vec2 at = HighlightAt();
        if (std::fabs(at.x - target.x) <= kOnSlot && std::fabs(at.y - target.y) <= kOnSlot) break;
        HopTo(slot, 0.1f);
        co_await engine::Seconds(0.1f);
    }
    for (auto& hop : hops_) hop.Complete();
    moveRoutine_ = 0;
    SetActive(closeButton, true);
    // The spin's state is settled before the payout, so TokenAnimator runs with the highlight at
    // rest and isRotate already false.
    isRotate = false;
    TokenAnimator();
}

// ---- The payout ----

void GoLuckyDraw::HideResultImages() {
    // CloseButton_2Click tells what was won by which of these images is active. An image left over
    // from an earlier result would send it down the wrong branch.
    SetActive(musicImage_2, false);
    SetActive(roleImage_2, false);
    SetActive(goldImage_2, false);
}

void GoLuckyDraw::PayCoins(const GoLuckyDrawData& record, int /*slot*/) {
    goldAmount_ = record.goldNumber;
    // The payment comes before the report because the report carries the balance that the payment
    // returns.
    const int balance = RewardSteps::PayCoins(record.goldNumber);
    AnalyticsUtility::Track_Coins_Get(balance, record.goldNumber, kPage, RewardSteps::CurrentSongId(), false);
}

void GoLuckyDraw::PaySong(const datatable_level& song, const std::string& rollType) {
    if (GameCacheData* store = Store()) store->SetMusicUnlock(song.musicPath, 1);
    if (musicText_2) {
        musicText_2->SetText(song.musicName);
        musicText_2->gameObject().SetActive(true);
    }
    // The pop-up borrows the sprite already set on the song slot, so no second icon load is
    // started for it.
    if (musicImage_2 && musicImage) musicImage_2->sprite = musicImage->sprite;
    SetActive(bg_2, true);
    SetActive(musicImage_2, true);
    SetActive(BG_2Number, true);
    SetActive(numberText_2, false);
    AnalyticsUtility::Unclock_Suc(song.musicPath, kPage, kUnlockScene, RewardSteps::DayNew());
    LuckySpin_Roll(rollType, song.musicPath);
    // Hands the won song's key to the pop-up's preview. This also ends a slot preview that is
    // still running.
    InitShowPopMusic(song.musicPath);
}

// A type of 2 means a vehicle and any other value a role. The prize is unlocked and also selected
// at once, with the "get" report sent before the selection and the "use" report after it.
void GoLuckyDraw::PayRoleOrVehicle(const RoleAssets& item, int type, const std::string& rollType) {
    GameCacheData* store = Store();
    if (store) {
        const bool vehicle = type == 2;
        const char* skin = vehicle ? "Skate" : "Skin";
        if (vehicle) {
            store->SetVehicleUnlock(item.Name, 1);
        } else {
            store->SetRoleUnlock(item.Name, 1);
        }
        AnalyticsUtility::Track_Skin_Get(0, item, kPage, skin);
        if (vehicle) {
            store->SetSelectedVehicle(item.Name);
        } else {
            store->SetSelectedRole(item.Name);
        }
        AnalyticsUtility::Track_Skin_Use(0, item, kPage, skin, "Normal");
    }
    // The run scene's cat is rebuilt at the end of the frame, wearing the new selection.
    if (auto* run = dynamic_cast<GameControllerForRuntime*>(BaseGameController::theCtrl.Get())) run->RefreshRole();
    SetActive(musicText_2, false);
    SetActive(bg_2, true);
    if (roleImage_2) {
        // Without a spriteOf function the image is still shown, with its sprite cleared, so it
        // never shows an earlier prize's head.
        roleImage_2->sprite = spriteOf ? spriteOf(item.Head) : nullptr;
        roleImage_2->gameObject().SetActive(true);
    }
    SetActive(BG_2Number, false);
    LuckySpin_Roll(rollType, item.Name);
}

// Pays the record the spin landed on. A branch that pays returns; one that finds its prize no
// longer on offer breaks out of the switch and ends in RewardData, which gives a gift instead. The
// gift box slot takes that way every time.
void GoLuckyDraw::TokenAnimator() {
    HideResultImages();
    SetActive(goGoldBG, false);
    if (!currentRewardData) return;
    const GoLuckyDrawData record = *currentRewardData;
    switch (record.type) {
        case GoLuckyDrawDataType::Gold: {
            PayCoins(record, _index);
            // The coins are already paid; the flight only needs the winning slot's place on the
            // canvas as its start.
            const engine::ui::RectTransform* slot = boxList[static_cast<size_t>(_index)].Get();
            RewardSteps::FlyCoins(RewardSteps::CanvasPoint(slot), nullptr);
            SetActive(BG_2Number, true);
            LuckySpin_Roll("Diamond", fmt::format("Diamond{0}", record.goldNumber));
            SetActive(goGoldBG, true);
            return;
        }
        case GoLuckyDrawDataType::Muisc:
            // Checked again at the payout, so that a song owned by now is never paid twice.
            if (const datatable_level* song = isMusicOver ? nullptr : OfferedSong()) {
                // PaySong works on a copy, so nothing it changes in the store can alter the record
                // it is still reading.
                const datatable_level won = *song;
                PaySong(won, "Song");
                return;
            }
            break;
        case GoLuckyDrawDataType::Role:
            if (!isRoleOver && roleOrTail) {
                const RoleAssets* item = roleType == 2 ? OfferedVehicle() : OfferedRole();
                // The offer is asked for again and must still carry the name shown in the slot. If
                // another role or vehicle is on offer by now, the player gets a gift and not a
                // prize that was never shown.
                if (item && item->Name == roleOrTail->Name) {
                    const RoleAssets won = *item;
                    PayRoleOrVehicle(won, roleType, "Skin");
                    return;
                }
            }
            break;
        case GoLuckyDrawDataType::GiftBox: break;
    }
    RewardData();
}

void GoLuckyDraw::RewardData() {
    GameCacheData* store = Store();
    // The slot constants index this list directly below, so it must hold at least kSlots records.
    if (!store || store->goLuckyDrawRewards.size() < static_cast<size_t>(kSlots)) return;
    // Coins are the fallback. A pick of 1 with no song on offer, or of 2 with neither role nor
    // vehicle left, keeps this slot.
    int slot = kGiftCoinSlot;
    const datatable_level* song = nullptr;
    const RoleAssets* item = nullptr;
    int type = 0;
    switch (GetProbability(probability_GiftBox)) {
        case 1:
            song = OfferedSong();
            if (song) slot = kSongSlot;
            break;
        case 2:
            // A vehicle is tried only when no role is on offer. With all roles taken and a vehicle
            // left, type becomes 2 and the slot kRoleSlot.
            if ((item = OfferedRole())) {
                type = 1;
            } else if ((item = OfferedVehicle())) {
                type = 2;
            }
            if (item) slot = kRoleSlot;
            break;
        default: break;
    }
    // The gift replaces the record the spin landed on, and the switch below goes by the type of
    // this record, not by the number picked above.
    currentRewardData = store->goLuckyDrawRewards[static_cast<size_t>(slot)];
    HideResultImages();
    SetActive(goGoldBG, false);
    switch (currentRewardData->type) {
        case GoLuckyDrawDataType::Role:
            if (item) {
                const RoleAssets won = *item;
                PayRoleOrVehicle(won, type, "Gift");
            }
            break;
        case GoLuckyDrawDataType::Muisc:
            if (song) {
                const datatable_level won = *song;
                PaySong(won, "Gift");
            }
            break;
        case GoLuckyDrawDataType::Gold: {
            const GoLuckyDrawData record = *currentRewardData;
            // The balance grows here, but no coins fly yet: CloseButton_2Click starts the flight
            // when it finds goldImage_2 active. A goldNumber of 50 shows "X50" and is reported as
            // "Diamond50".
            PayCoins(record, slot);
            SetActive(bg_2, true);
            if (goldImage_2) {
                goldImage_2->sprite = spriteOf ? spriteOf(record.icon) : nullptr;
                goldImage_2->gameObject().SetActive(true);
            }
            SetActive(goGoldBG, true);
            if (numberText_2) {
                numberText_2->SetText(fmt::format("X{0}", record.goldNumber));
                numberText_2->gameObject().SetActive(true);
            }
            SetActive(BG_2Number, true);
            SetActive(musicText_2, false);
            LuckySpin_Roll("Gift", fmt::format("Diamond{0}", record.goldNumber));
            break;
        }
        case GoLuckyDrawDataType::GiftBox: break;
    }
}

// ---- Closing ----

void GoLuckyDraw::ResetOffers() {
    SetRoleData();
    // The icon's handle is looked up by the current imageName, so it is released before
    // SetMusicData sets up the next song.
    ReleaseLoadIcon();
    SetMusicData();
}

void GoLuckyDraw::CloseButton_2Click() {
    if (goldImage_2 && goldImage_2->gameObject().activeSelf()) {
        RewardSteps::FlyCoins(RewardSteps::CanvasPoint(goldImage_2.Get()), nullptr);
    } else if (musicImage_2 && musicImage_2->gameObject().activeSelf()) {
        GoLuckyDrawMusic.Set(kNone);
    } else if (roleImage_2 && roleImage_2->gameObject().activeSelf()) {
        // Roles and vehicles share roleImage_2, so the image cannot tell which was won and both
        // stored offers are cleared.
        GoLuckyDrawRole.Set(kNone);
        GoLuckyDrawTail.Set(kNone);
    }
    // Runs after the won offer is cleared, so the new offers are not set up from the prize just
    // taken.
    ResetOffers();
    SetActive(bg_2, false);
    if (isPopPlaying) {
        popMusicClipHandler.Stop(*this);
        // The player is stopped and lets go of its clip before the handler releases it.
        if (popMainAudioSource) {
            popMainAudioSource->Stop();
            popMainAudioSource->SetClip(nullptr);
        }
        popMusicClipHandler.Release();
        isPopPlaying = false;
        if (isPlaying) return;  // the slot's preview still holds the menu music
        ResumeMenuMusic();
    }
}

void GoLuckyDraw::CloseButtonClick() {
    RewardSteps::ClickSound();
    InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
    if (root && root->soundWaveUI) root->soundWaveUI->Hide();
    ReleaseLoadIcon();
    Hide();
    // The panel is hidden first, so the next one in the automatic chain opens after this one has
    // gone. Opened by hand, the panel starts nothing further.
    if (isAuto) AutoUIPanelController::Instance().NextAutoUIPanel();
    LuckySpin_Quit("Close");
}

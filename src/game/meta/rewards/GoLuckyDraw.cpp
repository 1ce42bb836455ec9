/*
 * Runs the board from its opening to the draw. Show refills the day's spins when due, fills the
 * slots and shows either the free or the video button. A free click and a watched video both end
 * in PlayVideoRewards, which checks the offers again and calls StartLuckyDraw. That fixes the
 * slot, starts Move and stores the lower count at once, so the animation only leads to a result
 * already known. SetMusicData and SetRoleData keep each offer in its store key and raise
 * isMusicOver or isRoleOver when nothing is left to offer; isRotate blocks a second spin
 * meanwhile.
 */
#include "game/meta/rewards/GoLuckyDraw.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/store/Stored.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdvertisingVideoController.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/core/DayStamp.h"
#include "game/core/LogManager.h"
#include "game/data/GameCacheData.h"
#include "game/meta/rewards/AutoUIPanelController.h"
#include "game/meta/rewards/WeightedPick.h"
#include "game/startup/AssetUtility.h"
#include "game/startup/LoadingUIPanel.h"
#include "game/ui/framework/PanelSteps.h"

namespace {

constexpr const char* kAdsType = "AdLuckySpin";
constexpr const char* kPage = "Spin";
constexpr const char* kLock = "Ad";

// Can be null, so callers test it.
GameCacheData* Store() { return GameCacheData::Instance.Get(); }

using PanelSteps::SetActive;

}  // namespace

void GoLuckyDraw::Start() {
    PanelSteps::OnClick(*this, freeButton.Get(), [this] { FreeButtonClick(); });
    PanelSteps::OnClick(*this, PlayVideoButton.Get(), [this] { PlayVideoAdvertisementClick(); });
    PanelSteps::OnClick(*this, closeButton.Get(), [this] { CloseButtonClick(); });
    PanelSteps::OnClick(*this, closeButton_2.Get(), [this] { CloseButton_2Click(); });
    PanelSteps::OnClick(*this, playButton.Get(), [this] { PlayButtonClick(); });
    PanelSteps::OnClick(*this, popPlayButton.Get(), [this] { PlayPopButtonClick(); });
}

// Without a store the answer is 0, which the callers treat like a day whose spins are used up.
int GoLuckyDraw::SpinsLeft() const {
    const GameCacheData* store = Store();
    return store ? store->GetGoLuckyDrawNumber() : 0;
}

// The order matters: InitData may refill the spins, so it comes before SpinsLeft is read, and the
// gift picture is looked up before the slots are filled, because SetMusicData and SetRoleData fall
// back on it.
void GoLuckyDraw::Show(bool auto_, bool isClick) {
    GameCacheData* store = Store();
    isAuto = auto_;
    if (isAuto) {
        if (Tonvale::Qorr::LoadingUIPanel::Instance) Tonvale::Qorr::LoadingUIPanel::Instance->isFirstLoading = false;
        AutoUIPanelController::Instance().SetLevelNumber(0);
        if (store) store->LuckyDrawNumber.Set(store->LuckyDrawNumber.Get() + 1);
    }
    // A lasting mark that the panel has been opened at least once; later openings leave it at 1.
    if (store && store->GoLuckyDrawStartUIShow.Get() == 0) store->GoLuckyDrawStartUIShow.Set(1);
    InitData();

    SetActive(transparentBox, false);
    SetActive(transparentBox_2, false);
    PanelSteps::ShowInFront(gameObject());
    SetActive(goTip, false);
    SetActive(closeButton, true);
    HideResultImages();

    const int spinsLeft = SpinsLeft();
    SetActive(button_Bg, false);
    // A full count of 3 means that today's free spin is still there; at 2 or 1 the next spin costs
    // a video.
    if (spinsLeft == conversionNumber) {
        SetActive(PlayVideoButton, false);
        SetActive(freeButton, true);
    } else {
        SetActive(PlayVideoButton, true);
        SetActive(freeButton, false);
        AnalyticsUtility::Track_Ads_Show(kAdsType);
    }
    // Has to follow the branch above, which has just shown one of the two buttons; Over hides
    // both.
    if (spinsLeft <= 0) Over();

    const std::vector<GoLuckyDrawData>* records = store ? &store->goLuckyDrawRewards : nullptr;
    if (records && records->size() > static_cast<size_t>(kGiftSlot)) {
        const std::string& giftIcon = (*records)[static_cast<size_t>(kGiftSlot)].icon;
        giftBoxImage = spriteOf ? spriteOf(giftIcon) : nullptr;
    }
    // Bounded by both lists, so a short record list or a template with fewer labels leaves the
    // remaining slots as they are.
    for (size_t i = 0; records && i < boxListText.size() && i < records->size(); ++i) {
        const GoLuckyDrawData& record = (*records)[i];
        switch (record.type) {
            case GoLuckyDrawDataType::Gold:
                if (boxListText[i]) boxListText[i]->SetText(fmt::format("x{0}", record.goldNumber));
                break;
            case GoLuckyDrawDataType::Muisc: SetMusicData(); break;
            case GoLuckyDrawDataType::Role: SetRoleData(); break;
            case GoLuckyDrawDataType::GiftBox:
                if (boxImage) boxImage->sprite = giftBoxImage;
                SetActive(boxListText[i], false);
                break;
        }
        // Song and role slots are left out because SetMusicData and SetRoleData have already
        // chosen their picture, which may be the gift box.
        if (record.type != GoLuckyDrawDataType::Muisc && record.type != GoLuckyDrawDataType::Role &&
            i < allImage.size() && allImage[i] && spriteOf) {
            allImage[i]->sprite = spriteOf(record.icon);
        }
    }

    SetActive(bg_2, false);
    LuckySpin_In(isClick, spinsLeft);
    // Marks that an automatic show has taken place; ResetDataTime clears it on a new day.
    if (isAuto && store && store->LuckyDrawDay.Get() == 0) store->LuckyDrawDay.Set(1);
}

void GoLuckyDraw::Hide() {
    musicClipHandler.Stop(*this);
    popMusicClipHandler.Stop(*this);
    StopPreviews();
    gameObject().SetActive(false);
}

// A spin is in progress when isRotate is set. The draw has already put the final slot in _index,
// so index jumps there and TokenAnimator runs without the remaining hops. StartLuckyDraw clears
// isRotate when it gives up early, so an undrawn spin does not get here.
void GoLuckyDraw::OnDisable() {
    // However the panel goes away, nothing is left holding the menu music, and a spin already
    // drawn and counted is paid rather than lost with its animation.
    StopPreviews();
    if (isRotate) {
        isRotate = false;
        index = _index;
        TokenAnimator();
    }
}

// On a new day the count goes back to 3 and the stamp moves to today. Without the new stamp each
// further opening that day would refill the spins again.
void GoLuckyDraw::InitData() {
    GameCacheData* store = Store();
    if (!store) return;
    const std::vector<std::string> stamp = store->GetGoLuckyDrawTime();
    if (DayStamp::IsNewDay(stamp)) {
        store->LuckyDrawNumber.Set(0);
        store->SetGoLuckyDrawNumber(conversionNumber);
        store->SetGoLuckyDrawTime(DayStamp::Today());
    }
    ShowCount(SpinsLeft());
}

// At zero the labels keep their old text and only their holder is hidden. Otherwise both labels
// get the same number, whichever button is showing.
void GoLuckyDraw::ShowCount(int spinsLeft) {
    if (spinsLeft <= 0) {
        SetActive(goNumberText, false);
        return;
    }
    SetActive(goNumberText, true);
    const std::string count = fmt::format("{0}", spinsLeft);
    if (numberText) numberText->SetText(count);
    if (numberTextFree) numberTextFree->SetText(count);
}

// Leaves the stamp and the spin count alone, so InitData still sees a new day at the next opening
// and refills the spins.
void GoLuckyDraw::ResetDataTime() {
    GameCacheData* store = Store();
    if (!store || !DayStamp::IsNewDay(store->GetGoLuckyDrawTime())) return;
    store->LuckyDrawNumber.Set(0);
    store->LuckyDrawDay.Set(0);
}

// Call it after any code that shows the buttons; button_Bg takes the place of both.
void GoLuckyDraw::Over() {
    SetActive(button_Bg, true);
    SetActive(PlayVideoButton, false);
    SetActive(freeButton, false);
}

// ---- Offers ----

const datatable_level* GoLuckyDraw::OfferedSong() const {
    GameCacheData* store = Store();
    const std::string path = GoLuckyDrawMusic.Get();
    if (!store || path == kNone) return nullptr;
    const datatable_level* row = store->GetMusicInfoItem(path);
    // Null covers every reason to draw anew: no row for the path, a disabled row, or a song whose
    // unlock value is no longer 0.
    return row && !row->disable && store->GetMusicUnlock(row->musicPath) == 0 ? row : nullptr;
}

const RoleAssets* GoLuckyDraw::OfferedRole() const {
    GameCacheData* store = Store();
    const std::string name = GoLuckyDrawRole.Get();
    if (!store || name == kNone) return nullptr;
    const RoleAssets* role = store->GetRoleInfoData(name);
    return role && store->GetRoleUnlock(role->Name) == 0 ? role : nullptr;
}

const RoleAssets* GoLuckyDraw::OfferedVehicle() const {
    GameCacheData* store = Store();
    const std::string name = GoLuckyDrawTail.Get();
    if (!store || name == kNone) return nullptr;
    const RoleAssets* vehicle = store->GetVehiclesInfoData(name);
    return vehicle && store->GetVehicleUnlock(vehicle->Name) == 0 ? vehicle : nullptr;
}

// A stored offer that still holds is shown again, so the song stays the same between openings.
// Otherwise the store picks one and its path is saved. With no song at all, the key returns to
// kNone, the slot shows the gift picture, and isMusicOver takes the song out of the second-spin
// rule in StartLuckyDraw.
void GoLuckyDraw::SetMusicData() {
    GameCacheData* store = Store();
    const datatable_level* row = OfferedSong();
    if (!row && store) {
        row = store->GetLuckySpinMusic();
        if (row) GoLuckyDrawMusic.Set(row->musicPath);
    }
    const size_t slot = kSongSlot;
    if (row) {
        // Copied by value, so the panel holds its own record of the song it shows.
        datatableLevel = *row;
        imageName = row->headSprite;
        IconImage(imageName, musicImage);
        if (slot < boxListText.size() && boxListText[slot]) {
            boxListText[slot]->gameObject().SetActive(true);
            boxListText[slot]->SetText(row->musicName);
        }
        isMusicOver = false;
        SetActive(goMusicBG, true);
        SetActive(playButton, true);
        SetActive(goDowload, false);
        SetActive(PlayMusicRawImage, false);
        AnalyticsUtility::Track_Song_Show(row->id, row->musicName, kPage, kLock);
    } else {
        datatableLevel.reset();
        imageName.clear();
        isMusicOver = true;
        if (musicImage) musicImage->sprite = giftBoxImage;
        if (slot < boxListText.size()) SetActive(boxListText[slot], false);
        GoLuckyDrawMusic.Set(std::string(kNone));
        SetActive(goMusicBG, false);
    }
    ClearSlotPlayer();
}

// Keeps a valid stored role first, then a valid stored vehicle, and only then draws. Both keys are
// written on each path that draws or keeps, so one name never stays behind beside the other.
void GoLuckyDraw::SetRoleData() {
    GameCacheData* store = Store();
    if (static_cast<size_t>(kRoleSlot) < boxListText.size()) SetActive(boxListText[kRoleSlot], false);
    const RoleAssets* role = OfferedRole();
    const RoleAssets* vehicle = role ? nullptr : OfferedVehicle();
    if (!role && !vehicle && store) {
        // No offer kept (or the kept one is gone or owned): the first locked of each kind.
        role = store->GetRoleLuckySpin();
        vehicle = store->GetTailLuckySpin();
        // The random choice is needed only when both kinds have something locked: 1 keeps the
        // vehicle, otherwise the role stays. If just one kind is left, it is taken as it is.
        if (role && vehicle) {
            if (engine::Random::Range(0, 2) == 1) {
                role = nullptr;
            } else {
                vehicle = nullptr;
            }
        }
    }
    if (role || vehicle) {
        const RoleAssets& chosen = role ? *role : *vehicle;
        roleOrTail = chosen;
        roleType = role ? 1 : 2;
        // For a chosen vehicle the role key becomes "Null" and the other key gets its name; for a
        // role it is the reverse.
        GoLuckyDrawRole.Set(role ? chosen.Name : std::string(kNone));
        GoLuckyDrawTail.Set(role ? std::string(kNone) : chosen.Name);
        if (roleImage) {
            roleImage->gameObject().SetActive(true);
            roleImage->sprite = spriteOf ? spriteOf(chosen.Head) : nullptr;
        }
        SetActive(roleBoxImage, false);
        isRoleOver = false;
        return;
    }
    roleOrTail.reset();
    roleType = 0;
    isRoleOver = true;
    SetActive(roleImage, false);
    if (roleBoxImage) {
        roleBoxImage->gameObject().SetActive(true);
        roleBoxImage->sprite = giftBoxImage;
    }
    GoLuckyDrawRole.Set(std::string(kNone));
    GoLuckyDrawTail.Set(std::string(kNone));
}

// ---- Starting a spin and the draw ----

void GoLuckyDraw::FreeButtonClick() {
    if (isRotate || SpinsLeft() <= 0) return;
    StepNumberLuckySpinIn.Set(StepNumberLuckySpinIn.Get() + 1);
    PlayVideoRewards();
}

void GoLuckyDraw::PlayVideoAdvertisementClick() {
    if (isRotate) return;
    if (SpinsLeft() <= 0) {
        ShowTip("No chance left today,Tomorrow will refresh");
        return;
    }
    // Both counters go up at the click, before the video is requested, so a click that ends in the
    // tip is counted too.
    StepNumberLuckySpinIn.Set(StepNumberLuckySpinIn.Get() + 1);
    Ads_StepNumberLuckySpinIn.Set(Ads_StepNumberLuckySpinIn.Get() + 1);
    AdvertisingVideoController* ads = AdvertisingVideoController::Instance.Get();
    if (!ads) {
        ShowTip("No Advertising");
        return;
    }
    ads->PlayAdvertisingDataTrack(kAdsType, 1, 0);
    // The callbacks can run when the panel is already gone, so they hold this reference and test
    // it.
    const engine::Ref<GoLuckyDraw> self(this);
    ads->PlayAdvertising(
        RewardADScene::Lucky_Turntable,
        [self] {
            // A late reward reaches only a panel that still shows and is not spinning.
            if (self && self->gameObject().activeInHierarchy() && !self->isRotate && self->SpinsLeft() > 0) {
                self->PlayVideoRewards();
            }
        },
        [self] {
            if (self) self->ShowTip("No Advertising");
        });
}

void GoLuckyDraw::ShowTip(const std::string& text) {
    if (goTipText) goTipText->SetText(text);
    if (!goTip) return;
    // Off and on again, so that the tip replays its motion.
    goTip->SetActive(false);
    goTip->SetActive(true);
}

// Shared end of the free and the paid path. The offers are checked before the draw because
// StartLuckyDraw reads isMusicOver: if the last song was bought meanwhile, SetMusicData raises the
// flag and the second spin goes by weights.
void GoLuckyDraw::PlayVideoRewards() {
    SetActive(transparentBox, true);
    SetActive(transparentBox_2, true);
    // The first spin stamps the day again. Opened at 23:59 and spun at 00:01, the panel moves the
    // stamp to the new day, so the two spins left are not refilled on that day. It must run before
    // StartLuckyDraw lowers the count.
    if (SpinsLeft() == conversionNumber) {
        // Read once, so that all six parts of the stamp come from the same moment.
        const engine::DateTime now = engine::Clock::Now();
        if (GameCacheData* store = Store()) {
            store->SetGoLuckyDrawTime(fmt::format("{0}_{1}_{2}_{3}_{4}_{5}", now.Year(), now.Month(), now.Day(),
                                                  now.Hour(), now.Minute(), now.Second()));
        }
    }
    // An offer owned since the panel opened (the shop, another reward) is replaced before the draw.
    if (!isMusicOver && !OfferedSong()) {
        ReleaseLoadIcon();
        SetMusicData();
    }
    if (!isRoleOver && !OfferedRole() && !OfferedVehicle()) SetRoleData();
    StartLuckyDraw();
}

// A negative pick becomes index 0, which keeps CoinSlot inside its table and makes the main draw
// fall to coins.
int GoLuckyDraw::GetProbability(std::span<const int> weights) {
    return std::max(WeightedPick(weights, probability_Data), 0);
}

// The pick is a position in kCoinSlots, not a slot: position 3 gives slot 5. The weights add up to
// 150, so slot 7 with weight 10 comes up once in 15 coin picks.
int GoLuckyDraw::CoinSlot() { return kCoinSlots[static_cast<size_t>(GetProbability(probability_Gold))]; }

// Picks the slot by the number of spins left. At 3 it is the role slot the first time ever and
// coins afterwards; at 2 it is the song slot while a song is on offer; in the other cases the
// weights decide.
void GoLuckyDraw::StartLuckyDraw() {
    GameCacheData* store = Store();
    isRotate = true;
    SetActive(closeButton, false);
    // Slots run up to 7, so both lists need eight entries. A shorter one ends the attempt before
    // anything is drawn or counted.
    if (!store || store->goLuckyDrawRewards.size() < static_cast<size_t>(kSlots) ||
        boxList.size() < static_cast<size_t>(kSlots)) {
        SetActive(closeButton, true);
        isRotate = false;
        return;
    }
    const int spinsLeft = SpinsLeft();
    int slot = 0;
    if (spinsLeft == conversionNumber) {
        if (GoLuckyDrawFree.Get() == 0) {
            slot = kRoleSlot;
            GoLuckyDrawFree.Set(1);
        } else {
            slot = CoinSlot();
        }
    } else if (spinsLeft == 2 && !isMusicOver) {
        slot = kSongSlot;
        LogManager::Log("触发保底");
    } else {
        // Outcome 0 is the default branch, coins, with 50 of 100. Slot 7 then comes directly in
        // 50/100 times 10/150, about 3.3 percent of these draws.
        switch (GetProbability(probability_Sum)) {
            case 1: slot = kSongSlot; break;
            case 2: slot = kRoleSlot; break;
            case 3: slot = kGiftSlot; break;
            default: slot = CoinSlot(); break;
        }
    }
    // The final slot is kept apart from index, so that OnDisable can still find it while the
    // highlight is on its way.
    _index = slot;
    chooseBox = boxList[static_cast<size_t>(slot)];
    // Ends an earlier hop routine, so that two of them do not move the same highlight.
    if (moveRoutine_ != 0) StopRoutine(moveRoutine_);
    moveRoutine_ = StartRoutine(Move());
    currentRewardData = store->goLuckyDrawRewards[static_cast<size_t>(slot)];

    if (spinsLeft != 0) {
        SetActive(PlayVideoButton, true);
        SetActive(freeButton, false);
        // The spin is spent here, not at the payout. From 3 the count goes to 2 and the video
        // button replaces the free one; from 1 it goes to 0 and Over hides the button shown just
        // above.
        store->SetGoLuckyDrawNumber(spinsLeft - 1);
        ShowCount(spinsLeft - 1);
        if (spinsLeft == 1) {
            SetActive(goNumberText, false);
            Over();
        }
    }
}

// ---- Events ----

void GoLuckyDraw::LuckySpin_In(bool isClick, int spinsLeft) {
    GameCacheData* store = Store();
    std::string type;
    if (isClick) {
        type = "click";
    } else if (isAuto && store) {
        const bool cold = store->IsColdStart();
        type = cold ? "Login" : "level";
        auto& counter = cold ? store->PushAdsShowAppOpenNumber : store->PushAdsShowBackNumber;
        const int shows = counter.Get() + 1;
        counter.Set(shows);
        AnalyticsUtility::Push_Ads_Show(kAdsType, shows, cold ? store->LuckyDrawNumber.Get() : 1,
                                        cold ? "AppOpen" : "back");
    }
    AnalyticsUtility::LuckySpin_In(type, StepNumberLuckySpinIn.Get(), conversionNumber - spinsLeft,
                                   Ads_StepNumberLuckySpinIn.Get());
}

void GoLuckyDraw::LuckySpin_Quit(const std::string& CType) {
    AnalyticsUtility::LuckySpin_Quit(CType, StepNumberLuckySpinIn.Get(), conversionNumber - SpinsLeft(),
                                     Ads_StepNumberLuckySpinIn.Get());
}

// The count is read afresh and was lowered at the draw, so a call after the draw includes the
// current spin: the day's first one reports 3 - 2 = 1.
void GoLuckyDraw::LuckySpin_Roll(const std::string& detail, const std::string& type) {
    AnalyticsUtility::LuckySpin_Roll(detail, type, StepNumberLuckySpinIn.Get(), conversionNumber - SpinsLeft(),
                                     Ads_StepNumberLuckySpinIn.Get());
}

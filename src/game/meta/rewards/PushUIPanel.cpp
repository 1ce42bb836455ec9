/*
 * Decides whether an automatic offer may open, shows it on one reused panel and pays it out after
 * a rewarded video. AutoTrue tests the daily counters, clearing them first on a new day; AutoShow
 * draws a locked song and role, lights the view asked for and raises the counters. AdButtonClick
 * plays the video and ends in PlayVideoRewards or FilailTap. The claim on the reward is pushDatas:
 * AutoShow fills it, and both payout and close empty it before Hide, because Hide may lead the
 * scheduler to open this same panel again.
 */
#include "game/meta/rewards/PushUIPanel.h"

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/store/Stored.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdvertisingVideoController.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/core/DayStamp.h"
#include "game/data/GameCacheData.h"
#include "game/meta/rewards/AutoUIPanelController.h"
#include "game/meta/rewards/RateUsUIPanel.h"
#include "game/meta/rewards/RewardSteps.h"
#include "game/meta/songs/SoundWaveUI.h"
#include "game/run/BaseGameController.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/startup/LoadingUIPanel.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/InternalStartPlayUIPanel.h"

namespace {

// The day of the last reset of the offer counters.
const engine::Stored<std::string> PushUIPanelTime{"PushUIPanelTime_", "-1"};

// Records of GameCacheData::pushDatas, by position.
constexpr size_t kRoleRecord = 0;
constexpr size_t kMusicRecord = 1;
constexpr size_t kGoldRecord = 2;

const char* const kSongPage = "SpecialGift";
const char* const kSongLock = "Ad";
// These names serve as the offer's name in the show reports and as the placement passed on when
// the video is asked for, so changing one changes both.
const char* const kGoldAds = "AdPackageGold";
const char* const kMusicAds = "AdPackage";
const char* const kRoleAds = "AdPackageSkin";

InternalUIRootUIPanel* Root() { return InternalUIRootUIPanel::Instance.Get(); }
// Null when there is no current controller or it is of another type, so callers must test the
// result.
GameControllerForRuntime* Run() { return dynamic_cast<GameControllerForRuntime*>(BaseGameController::theCtrl.Get()); }

// Raises the kind's counter and the rotation counter of this visit, and reports the offer.
void CountOffer(GameCacheData& store, const char* ads, bool cold, const engine::Stored<int>& coldCount,
                const engine::Stored<int>& homeCount) {
    const engine::Stored<int>& kind = cold ? coldCount : homeCount;
    const engine::Stored<int>& rotation = cold ? store.PushAdsShowAppOpenNumber : store.PushAdsShowBackNumber;
    // Both counters rise before the report, which therefore includes this showing: if one role
    // offer and one song offer were counted today on later visits, a second song offer reports
    // rotation 3 and kind 2.
    kind.Set(kind.Get() + 1);
    rotation.Set(rotation.Get() + 1);
    AnalyticsUtility::Push_Ads_Show(ads, rotation.Get(), kind.Get(), cold ? "AppOpen" : "back");
}

}  // namespace

void PushUIPanel::Start() {
    PanelSteps::OnClick(*this, adButton.Get(), [this] { AdButtonClick(); });
    PanelSteps::OnClick(*this, closeButton.Get(), [this] { CloseButtonClick(); });
    PanelSteps::OnClick(*this, playButton.Get(), [this] { PlayButtonClick(); });
}

// Runs from AutoTrue, so a new day takes effect when the next offer is considered. Without player
// data it returns before the stamp is written, and the reset stays due.
void PushUIPanel::TimeData() {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store || !DayStamp::IsNewDay(PushUIPanelTime.Get())) return;
    PushUIPanelTime.Set(DayStamp::Today());
    for (const engine::Stored<int>* counter :
         {&store->PushRoleNumber, &store->PushMusicNumber, &store->PushGoldNumber, &store->PushRoleNumberHome,
          &store->PushMusicNumberHome, &store->PushGoldNumberHome, &store->PushAdsShowAppOpenNumber,
          &store->PushAdsShowBackNumber}) {
        counter->Set(0);
    }
}

// The day check has to come first, or yesterday's counters would still block today's offers.
// Asking uses up nothing, since the counters rise in AutoShow.
bool PushUIPanel::AutoTrue(int type, bool isColdStart) {
    TimeData();
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return false;
    switch (type) {
        // Coins never open on a cold start and open at most once a day on later visits.
        case 1: return !isColdStart && store->PushGoldNumberHome.Get() < 1;
        case 2:
            // One song a day on a cold start, two on later visits: a home counter of 0 or 1
            // passes, 2 does not. A song count of zero rules the offer out whatever the counter
            // says.
            return (isColdStart ? store->PushMusicNumber.Get() <= 0 : store->PushMusicNumberHome.Get() <= 1) &&
                   store->GetMusicCount();
        case 3:
            return (isColdStart ? store->PushRoleNumber.Get() <= 0 : store->PushRoleNumberHome.Get() <= 1) &&
                   store->GetRoleVehiclesCount();
        default: return false;
    }
}

// Tests no cap itself: a showing is counted even if the caller did not ask AutoTrue.
void PushUIPanel::AutoShow(LandRweardType landRweardType, bool isColdStart, bool isAuto_) {
    if (Tonvale::Qorr::LoadingUIPanel* loading = Tonvale::Qorr::LoadingUIPanel::Instance.Get()) {
        loading->isFirstLoading = false;
    }
    AutoUIPanelController::Instance().SetLevelNumber(0);
    isAuto = isAuto_;

    // The panel is reused and each branch below only switches its own view on, so the previous
    // view and an old failure tip must be switched off here.
    for (engine::GameObject* view : {goSong.Get(), goRole.Get(), goGold.Get(), goTips.Get()}) {
        if (view) view->SetActive(false);
    }
    PanelSteps::ShowInFront(gameObject());
    // Forgets the last showing's picks, so a draw that finds nothing leaves no old song or role to
    // be granted. roleType may stay, because it is read only while roleAssets holds a value.
    pushDatas.reset();
    musicInfoItem.reset();
    roleAssets.reset();
    imageName.clear();

    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return;
    // Draws for every role and song record in the list, whichever kind was asked for; with two
    // records of one kind the later successful draw wins. The picks are copied, so the payout
    // grants exactly what was drawn here.
    for (const PushDatas& record : store->pushDatas) {
        if (record.landRweardType == LandRweardType::Role) {
            const auto [role, found, type] = store->GetRandomNotUnlockedRole();
            if (found && role) {
                roleAssets = *role;
                roleType = type;
            }
        } else if (record.landRweardType == LandRweardType::Music) {
            const auto [song, found] = store->GetRandomNotUnlockedMusic();
            if (found && song) musicInfoItem = *song;
        }
    }

    // A list shorter than the fixed positions gives an empty offer instead of a read past its end.
    // The view still opens, but PlayVideoRewards then has nothing to pay.
    const auto record = [store](size_t index) -> std::optional<PushDatas> {
        if (index >= store->pushDatas.size()) return std::nullopt;
        return store->pushDatas[index];
    };
    if (landRweardType == LandRweardType::Diamond) {
        pushDatas = record(kGoldRecord);
        if (goGold) goGold->SetActive(true);
        if (goldText) goldText->SetText(fmt::format("+{0}", pushDatas ? pushDatas->goldNumber : 0));
        AnalyticsUtility::Track_Ads_Show(kGoldAds);
        CountOffer(*store, kGoldAds, isColdStart, store->PushGoldNumber, store->PushGoldNumberHome);
    } else if (landRweardType == LandRweardType::Music) {
        pushDatas = record(kMusicRecord);
        Fail();
        if (goSong) goSong->SetActive(true);
        // When no song was drawn a default record stands in, and an empty path skips the icon
        // load.
        const datatable_level song = musicInfoItem.value_or(datatable_level{});
        imageName = song.musicPath;
        InternalUIRootUIPanel* root = Root();
        if (InternalStartPlayUIPanel* home = root ? root->GetInternalStartUIPanel() : nullptr;
            home && !imageName.empty()) {
            home->IconImage(imageName, headMusic.Get());
        }
        if (nameText) nameText->SetText(song.musicName);
        AnalyticsUtility::Track_Ads_Show(kMusicAds);
        CountOffer(*store, kMusicAds, isColdStart, store->PushMusicNumber, store->PushMusicNumberHome);
        AnalyticsUtility::Track_Song_Show(song.id, song.musicName, kSongPage, kSongLock);
    } else if (landRweardType == LandRweardType::Role) {
        pushDatas = record(kRoleRecord);
        if (goRole) goRole->SetActive(true);
        if (headRole && roleAssets && spriteOf) headRole->sprite = spriteOf(roleAssets->Head);
        AnalyticsUtility::Track_Ads_Show(kRoleAds);
        CountOffer(*store, kRoleAds, isColdStart, store->PushRoleNumber, store->PushRoleNumberHome);
    }

    ReadySource();
}

void PushUIPanel::AdButtonClick() {
    // The video has sound of its own: the preview stops and can be started again.
    if (mainAudioSource) mainAudioSource->SetClip(nullptr);
    musicClipHandler.Stop(*this);
    Fail();
    if (InternalUIRootUIPanel* root = Root(); root && root->soundWaveUI) root->soundWaveUI->Hide();
    RewardSteps::ClickSound();
    // Debug builds pay at once, without a video.
    if (RewardSteps::DebugBuild()) {
        PlayVideoRewards();
        return;
    }
    AdvertisingVideoController* ads = AdvertisingVideoController::Instance.Get();
    if (!ads) {
        FilailTap();
        return;
    }
    // Coins are also the fallback: an empty pushDatas uses the gold placement.
    const LandRweardType kind = pushDatas ? pushDatas->landRweardType : LandRweardType::None;
    const char* placement = kind == LandRweardType::Music  ? kMusicAds
                            : kind == LandRweardType::Role ? kRoleAds
                                                           : kGoldAds;
    ads->PlayAdvertisingDataTrack(placement, 1, 0);
    const engine::Ref<PushUIPanel> self(this);
    // The first callback pays and the second shows the tip, leaving the offer open for another
    // try. Both hold a Ref and test it, because the answer may come after the panel is gone.
    ads->PlayAdvertising(
        RewardADScene::Push_Reward,
        [self] {
            if (self) self->PlayVideoRewards();
        },
        [self] {
            if (self) self->FilailTap();
        });
}

void PushUIPanel::PlayVideoRewards() {
    // One offer pays once: a second answer to the same video finds the offer spent.
    if (!pushDatas) return;
    // Hiding continues the scheduler's chain, which may open the next offer on this very panel:
    // the reward is what was on show.
    const PushDatas record = *pushDatas;
    const std::optional<datatable_level> song = musicInfoItem;
    const std::optional<RoleAssets> role = roleAssets;
    const int vehicle = roleType;
    const engine::Vec2 from = goldRect ? goldRect->anchoredPosition() : engine::Vec2(0.0f);
    // Must come before Hide: if the chain opens the next offer here, a later reset would wipe that
    // new offer instead of this one.
    pushDatas.reset();
    Hide();

    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return;
    if (record.landRweardType == LandRweardType::Diamond) {
        const int balance = RewardSteps::PayCoins(record.goldNumber);
        AnalyticsUtility::Track_Coins_Get(balance, record.goldNumber, "Package", RewardSteps::CurrentSongId(), false);
        RewardSteps::FlyCoins(from, nullptr);
    } else if (record.landRweardType == LandRweardType::Music) {
        // A song offer for which no song was drawn closes without granting anything.
        if (!song) return;
        store->SetMusicUnlock(song->musicPath, 1);
        AnalyticsUtility::Unclock_Suc(song->musicPath, kMusicAds, 1, RewardSteps::DayNew());
    } else if (record.landRweardType == LandRweardType::Role) {
        if (!role) return;
        const char* skin = vehicle != 0 ? "Skate" : "Skin";
        // roleType decides which unlock list the name goes to. Either way the prize is also
        // selected at once, so it is in use without a visit to another screen.
        if (vehicle != 0) {
            store->SetVehicleUnlock(role->Name, 1);
            AnalyticsUtility::Track_Skin_Get(1, *role, "Package", skin);
            store->SetSelectedVehicle(role->Name);
        } else {
            store->SetRoleUnlock(role->Name, 1);
            AnalyticsUtility::Track_Skin_Get(0, *role, "Package", skin);
            store->SetSelectedRole(role->Name);
        }
        // Comes after the selection, so that the refresh can pick up the new choice.
        if (GameControllerForRuntime* run = Run()) run->RefreshRole();
        AnalyticsUtility::Track_Skin_Use(vehicle != 0 ? 1 : 0, *role, "Package", skin, "Normal");
    }
}

void PushUIPanel::FilailTap() {
    if (!goTips) return;
    // Switching off first makes a tip that is still showing go through activation again; setting
    // an active object active would change nothing.
    goTips->SetActive(false);
    goTips->SetActive(true);
}

// The common way out for payout and close. The order matters: preview and icon are released and
// the panel is off before the scheduler may reuse it.
void PushUIPanel::Hide() {
    EndPreview();
    // The song icon goes before the chain continues: the next offer may load one on this panel.
    if (InternalStartPlayUIPanel* home = Root() ? Root()->GetInternalStartUIPanel() : nullptr) {
        home->ReleaseLoadIcon(imageName);
    }
    gameObject().SetActive(false);
    GameCacheData* store = GameCacheData::Instance.Get();
    // The rating prompt opens here only while the level counter is exactly 3 and the prompt is
    // unseen; a counter that has moved on to 4 no longer opens it.
    if (store && store->PlayLevelNumber.Get() == 3 && store->RateUsNumber.Get() == 0) {
        store->RateUsNumber.Set(1);
        InternalUIRootUIPanel* root = Root();
        // Passing false keeps the prompt from continuing the chain, which this panel does itself
        // just below.
        if (RateUsUIPanel* rate = root ? root->GetRateUsUIPanel() : nullptr) rate->Show(false);
    }
    if (isAuto) {
        // Cleared before the call, since the next step may run AutoShow on this panel and set the
        // flag anew; clearing it afterwards would break the chain at that offer.
        isAuto = false;
        AutoUIPanelController::Instance().NextAutoUIPanel();
    }
}

void PushUIPanel::CloseButtonClick() {
    // A tap that arrives after the panel has closed must not run Hide, and with it the chain, a
    // second time.
    if (!gameObject().activeSelf()) return;
    RewardSteps::ClickSound();
    // Gives up the claim, so a video answer that comes after closing pays nothing.
    pushDatas.reset();
    Hide();
}

SongPreview::Report PushUIPanel::Identity() const {
    const datatable_level song = musicInfoItem.value_or(datatable_level{});
    return {song.id, song.musicName, kSongPage, kSongLock};
}

void PushUIPanel::PlayButtonClick() { StartPreview(false); }

// Walks the weights, taking each from the draw until it fits. With {0, 3, 1} the total is 4: draws
// 0 to 2 give index 1, and draw 3 leaves 0 after the second weight and gives index 2. Zero and
// negative weights are never drawn; if none is positive the result is 0.
int PushUIPanel::RandomNum(const std::vector<int>& rate) {
    int total = 0;
    for (const int weight : rate) total += weight > 0 ? weight : 0;
    if (total <= 0) return 0;
    int draw = engine::Random::Range(0, total);
    for (size_t i = 0; i < rate.size(); ++i) {
        if (rate[i] <= 0) continue;
        if (draw < rate[i]) return static_cast<int>(i);
        draw -= rate[i];
    }
    // Reached only if the draw was not below the total.
    return static_cast<int>(rate.size()) - 1;
}

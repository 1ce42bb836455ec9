/*
 * Runs the card flip, in which the player picks a card and may watch videos for further picks.
 * Show prepares the cards and lets RewradData sort the configured rewards into pools, from which
 * the draw methods take rows. UpdateRewardNumber counts a pick: the first one deals rewards to the
 * cards not picked, and the last one leaves only the close button. Between picks the cards stay
 * locked until PlayVideoRewards unlocks them. Hide hands background music back and, after an
 * automatic opening, lets the scheduler go on.
 */
#include "game/meta/rewards/DailyRewardUIPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdvertisingVideoController.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/meta/rewards/AutoUIPanelController.h"
#include "game/meta/rewards/NewRewardItem.h"
#include "game/meta/rewards/RewardSteps.h"
#include "game/meta/songs/SoundWaveUI.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/AudioUIPanel.h"

namespace {

const char* const kAds = "AdFlop";
const char* const kPage = "LuckyGift";
const char* const kLock = "Ad";
// Seconds between a pick and the choice of the next, and the "one more pick" note's time.
constexpr float kPickPause = 0.2f;
constexpr float kGrantedNote = 1.0f;

InternalUIRootUIPanel* Root() { return InternalUIRootUIPanel::Instance.Get(); }
GameCacheData* Store() { return GameCacheData::Instance.Get(); }

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
void SetShown(engine::Component* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

// A uniformly random element of a list that is not empty.
template <class List>
std::size_t AnyIndex(const List& list) {
    // Range leaves out its upper end, so nine elements give an index from 0 to 8. An empty list
    // would give no valid index, so callers test for that first.
    return static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
}

}  // namespace

void DailyRewardUIPanel::Start() {
    PanelSteps::OnClick(*this, closeButton.Get(), [this] { Hide(); });
    PanelSteps::OnClick(*this, playVideoButton.Get(), [this] { PlayVideoButtonClick(); });
}

void DailyRewardUIPanel::Show(bool auto_) {
    isAuto = auto_;
    SetShown(goTimer.Get(), false);
    SetShown(goTap.Get(), false);
    PanelSteps::ShowInFront(gameObject());
    AnalyticsUtility::Track_Ads_Show(kAds);
    GameCacheData* store = Store();
    if (store) store->ShowBanner("Other", store->PlayerPlayMusicID());
    for (const auto& card : goList) {
        if (card) card->Init(*this);
    }
    // Starting at time 0 replays the opening from its beginning, even if the animator is still in
    // that state from the last showing.
    if (startAnimator) startAnimator->Play(kOpen, -1, 0.0f);
    // Both buttons stay hidden until a pick is counted, so the panel cannot be closed by its
    // button before the first card is turned.
    SetShown(playVideoButton.Get(), false);
    SetShown(closeButton.Get(), false);
    SetShown(OverText.Get(), false);
    RewradData();
    isStart = true;
    AnalyticsUtility::Track_Flop_Page_Open(0);
    // AutoUIPanelController compares this number with the level count, so the cards do not open by
    // themselves twice at the same count. A showing the player asked for leaves it alone.
    if (isAuto && store) store->SetDailyRewardSumNumber(store->PlayLevelNumber.Get());
    if (mainAudioSource) {
        mainAudioSource->SetClip(nullptr);
        // With sound off the source is muted, not left unused, so previews still run.
        mainAudioSource->SetVolume(store && store->SoundSwitch() ? 1.0f : 0.0f);
    }
    if (SoundWaveUI* ring = Root() ? Root()->GetSoundWaveUI() : nullptr) {
        ring->gameObject().SetActive(true);
        ring->Init(mainAudioSource.Get());
    }
}

void DailyRewardUIPanel::Hide() {
    // Closed already: the scheduler's chain must not go on twice.
    if (!gameObject().activeSelf()) return;
    InternalUIRootUIPanel* root = Root();
    if (root && root->soundWaveUI) root->soundWaveUI->Hide();
    if (mainAudioSource) mainAudioSource->SetClip(nullptr);
    RewardSteps::ClickSound();
    // The panel is inactive before the chain goes on, so a second Hide from within that call stops
    // at the test above.
    gameObject().SetActive(false);
    if (isAuto) AutoUIPanelController::Instance().NextAutoUIPanel();
    // Set only by AudioPlay, which stops the background music; without a preview there is nothing
    // to resume.
    if (isPlaying) {
        isPlaying = false;
        if (AudioUIPanel* audio = root ? root->GetAudioUIPanel() : nullptr) audio->ContinuePlayAudio();
    }
}

// Sorts the configured rows into the pools for this showing. It has to run before the first draw,
// as the draw methods only read or shrink these lists.
void DailyRewardUIPanel::RewradData() {
    GameCacheData* store = Store();
    if (!store) return;
    const std::vector<RewardData>& rows = store->dailyRewards;
    goldMaxNumber = 0;
    // The largest coin amount needs a pass of its own, because the loop below compares every coin
    // row with the final value.
    for (const RewardData& row : rows) {
        if (row.rweardType == RweardType::Gold) goldMaxNumber = std::max(goldMaxNumber, row.goldNumber);
    }
    goldRewardDataList.clear();
    musicRoleRewardData.clear();
    freeFirstDataList.clear();
    // While FirstDailyReward is 0, songs, roles and helmets stay out of the deal and the cards are
    // filled with coins alone.
    const bool normalRules = store->FirstDailyReward.Get() != 0;
    for (const RewardData& row : rows) {
        switch (row.rweardType) {
            case RweardType::Gold:
                goldRewardDataList.push_back(row);
                // Of coin rows 100, 200 and 500, only 100 and 200 enter the pool for the free
                // first pick.
                if (row.goldNumber < goldMaxNumber) freeFirstDataList.push_back(row);
                break;
            case RweardType::MusicItem:
            case RweardType::Role:
            case RweardType::Helmet:
                if (normalRules) musicRoleRewardData.push_back(row);
                break;
            default: break;
        }
    }
    if (!goldRewardDataList.empty()) {
        // Three song, role or helmet rows get six coin rows to make nine, while twelve get none
        // and all stay in. Under the first-time rules it is eight coin rows. Coin rows are drawn
        // with repeats, so a short list is enough.
        const int fill = normalRules ? std::max(0, 9 - static_cast<int>(musicRoleRewardData.size())) : 8;
        for (int i = 0; i < fill; ++i) musicRoleRewardData.push_back(goldRewardDataList[AnyIndex(goldRewardDataList)]);
    }
    if (!normalRules) {
        for (const RewardData& row : rows) {
            // Role rows go to a separate list, from which only GameFirstRewradData draws.
            if (row.rweardType == RweardType::Role) gameFirstDataList.push_back(row);
        }
    }
}

// Draws without putting back, so two cards do not receive the same pool element. An empty pool
// gives no row, and DealCards then leaves the card as it is.
std::optional<RewardData> DailyRewardUIPanel::LastRewardData() {
    if (musicRoleRewardData.empty()) return std::nullopt;
    const std::size_t at = AnyIndex(musicRoleRewardData);
    // Copied before the erase, which would otherwise invalidate it.
    RewardData row = musicRoleRewardData[at];
    musicRoleRewardData.erase(musicRoleRewardData.begin() + static_cast<std::ptrdiff_t>(at));
    return row;
}

std::optional<RewardData> DailyRewardUIPanel::FirstRewradData() {
    // With every coin row as large as the largest, none is below it: any coin row then.
    const std::vector<RewardData>& pool = freeFirstDataList.empty() ? goldRewardDataList : freeFirstDataList;
    // Reached only when there are no coin rows at all. Unlike the other two draws, this one leaves
    // its pool unchanged.
    if (pool.empty()) return FallbackRewardData();
    return pool[AnyIndex(pool)];
}

std::optional<RewardData> DailyRewardUIPanel::GameFirstRewradData() {
    if (gameFirstDataList.empty()) return FallbackRewardData();
    const std::size_t at = AnyIndex(gameFirstDataList);
    RewardData row = gameFirstDataList[at];
    gameFirstDataList.erase(gameFirstDataList.begin() + static_cast<std::ptrdiff_t>(at));
    return row;
}

// Supplies a row when a draw finds its pool empty. It takes the fourth row from the end, index 6
// of ten, and gives none if there is no store, or if the list is short and has no coin row.
std::optional<RewardData> DailyRewardUIPanel::FallbackRewardData() const {
    GameCacheData* store = Store();
    if (!store) return std::nullopt;
    const std::vector<RewardData>& rows = store->dailyRewards;
    std::optional<RewardData> row;
    if (rows.size() >= 4) {
        row = rows[rows.size() - 4];
    } else if (!goldRewardDataList.empty()) {
        // A list too short for the fallback's place gives its first coin row instead.
        row = goldRewardDataList.front();
    }
    // Whatever the row was, it is handed out as coins. Only the copy changes, not the configured
    // list.
    if (row) row->rweardType = RweardType::Gold;
    return row;
}

// Counts one pick and prepares the next. With playNumber at 3, the first two picks go on to the
// video offer and the third ends the game, hiding the video button and showing the closing text.
int DailyRewardUIPanel::UpdateRewardNumber() {
    rewardNumber += 1;
    if (rewardNumber >= playNumber) {
        SetShown(playVideoButton.Get(), false);
        SetShown(closeButton.Get(), true);
        SetShown(goText.Get(), false);
        SetShown(OverText.Get(), true);
        return rewardNumber;
    }
    // The other cards get their rewards only after the first pick, and isStart keeps later picks
    // from dealing again.
    if (isStart) DealCards();
    for (const auto& card : goList) {
        // Locks the cards until a watched video unlocks them in PlayVideoRewards.
        if (card) card->isUnlock = false;
    }
    StartRoutine(TimerReward());
    AnalyticsUtility::Track_Flop_Page_Open(rewardNumber);
    return rewardNumber;
}

void DailyRewardUIPanel::DealCards() {
    isStart = false;
    for (const auto& card : goList) {
        // A card already picked keeps the reward it gave.
        if (!card || card->isReward) continue;
        if (std::optional<RewardData> row = LastRewardData()) card->SetRewardData(*row);
    }
}

engine::Routine DailyRewardUIPanel::TimerReward() {
    co_await engine::Seconds(kPickPause);
    // Shows the picks left: with playNumber at 3, the first pick gives "X2".
    if (numberText) numberText->SetText(fmt::format("X{0}", playNumber - rewardNumber));
    SetShown(playVideoButton.Get(), true);
    SetShown(closeButton.Get(), true);
    SetShown(goText.Get(), false);
    SetShown(OverText.Get(), false);
    for (const auto& card : goList) {
        if (!card || card->isReward) continue;
        card->ShowAnimator();
        // Only cards that carry a song row are reported as songs shown.
        if (card->Table) AnalyticsUtility::Track_Song_Show(card->Table->id, card->Table->musicName, kPage, kLock);
    }
}

engine::Routine DailyRewardUIPanel::Timer() {
    SetShown(goTimer.Get(), true);
    co_await engine::Seconds(kGrantedNote);
    SetShown(goTimer.Get(), false);
}

void DailyRewardUIPanel::PlayVideoButtonClick() {
    // Ends a running preview before the video starts.
    if (mainAudioSource) mainAudioSource->SetClip(nullptr);
    RewardSteps::ClickSound();
    AdvertisingVideoController* ads = AdvertisingVideoController::Instance.Get();
    // With no video controller the click is answered like a failed video, so the player still sees
    // the tip.
    if (!ads) {
        FilailTap();
        return;
    }
    // The answer comes later, when the panel may be gone, so both callbacks test this reference
    // before using it.
    const engine::Ref<DailyRewardUIPanel> self(this);
    ads->PlayAdvertisingDataTrack(kAds, 1, 0);
    ads->PlayAdvertising(
        RewardADScene::Daily_Reward,
        [self] {
            if (self) self->PlayVideoRewards();
        },
        [self] {
            if (self) self->FilailTap();
        });
}

void DailyRewardUIPanel::PlayVideoRewards() {
    // A late answer, after the panel closed or its picks ran out, opens no pick.
    if (!gameObject().activeSelf() || rewardNumber >= playNumber) return;
    SetShown(playVideoButton.Get(), false);
    SetShown(closeButton.Get(), false);
    SetShown(goText.Get(), true);
    for (const auto& card : goList) {
        if (!card) continue;
        // Every card is unlocked, but those already picked skip the animation and preview steps
        // below.
        card->isUnlock = true;
        if (card->isReward) continue;
        card->HideAnimator();
        card->Fail();
    }
    StartRoutine(Timer());
    AnalyticsUtility::Track_Flop_Page_Open(rewardNumber);
}

void DailyRewardUIPanel::FilailTap() {
    // Off and on again, so the tip also appears anew after repeated failures.
    SetShown(goTap.Get(), false);
    SetShown(goTap.Get(), true);
}

void DailyRewardUIPanel::PlayMusic(const std::string& musicName, NewRewardItem& newRewardItem) {
    LoadMusicClip(musicName, newRewardItem);
}

void DailyRewardUIPanel::LoadMusicClip(const std::string& songKey, NewRewardItem& newRewardItem) {
    // A card without a song row reports the values of an empty row.
    const datatable_level song = newRewardItem.Table.value_or(datatable_level{});
    // The preview can fail or end after the card is gone, so its callbacks hold a reference they
    // can test.
    const engine::Ref<NewRewardItem> card(&newRewardItem);
    SongPreview::Steps steps;
    steps.play = [this](std::shared_ptr<engine::AudioClip> clip) { AudioPlay(std::move(clip)); };
    steps.failed = [card] {
        if (card) card->Fail();
    };
    steps.ended = [card] {
        if (card) card->HidePlayAnimator();
    };
    steps.alwaysReportFailure = true;
    // The pick timers go on; only a preview still loading is abandoned.
    steps.stopOwnerRoutines = false;
    musicClipHandler.Start(*this, songKey, {song.id, song.musicName, kPage, kLock}, std::move(steps));
}

void DailyRewardUIPanel::AudioPlay(std::shared_ptr<engine::AudioClip> audioClip) {
    // If there is no source or the clip does not start, background music keeps playing and
    // isPlaying stays as it was, so Hide has nothing extra to resume.
    if (!mainAudioSource || !SongPreview::PlayLooped(*mainAudioSource, std::move(audioClip))) return;
    isPlaying = true;
    InternalUIRootUIPanel* root = Root();
    if (AudioUIPanel* audio = root ? root->GetAudioUIPanel() : nullptr) audio->StopBGAudio();
}

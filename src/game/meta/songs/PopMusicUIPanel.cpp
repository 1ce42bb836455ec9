/*
 * Shows a won song, lets the player preview it and hands control back to the settlement when the
 * prize is taken. SetData supplies the coins' starting point and the settlement panel, Show fills
 * the pop-up, and GetButtonClick closes it and continues according to type. The song record is
 * present only between Show and GetButtonClick, and both the preview and its report depend on it.
 */
#include "game/meta/songs/PopMusicUIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/meta/rewards/RewardSteps.h"
#include "game/startup/AssetUtility.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/SettlementUIPanel.h"

namespace {

const char* const kPage = "GetMusicPannel";
const char* const kLock = "Unlock";

InternalUIRootUIPanel* Root() { return InternalUIRootUIPanel::Instance.Get(); }

}  // namespace

void PopMusicUIPanel::Start() {
    PanelSteps::OnClick(*this, getButton.Get(), [this] { GetButtonClick(); });
    // Closing is the same step as taking the prize, so the settlement goes on whichever button is
    // tapped.
    PanelSteps::OnClick(*this, closeButton.Get(), [this] { GetButtonClick(); });
    PanelSteps::OnClick(*this, playButton.Get(), [this] { PlayButtonClick(); });
}

void PopMusicUIPanel::SetData(engine::Vec3 startVec, SettlementUIPanel& panel) {
    vec = startVec;
    settlementUIPanel = &panel;
}

SongPreview::Report PopMusicUIPanel::Identity() const {
    // Without a song a blank record is reported instead of reading an empty optional.
    const datatable_level song = musicInfoItem.value_or(datatable_level{});
    return {song.id, song.musicName, kPage, kLock};
}

void PopMusicUIPanel::Show(const datatable_level& item, int showType) {
    type = showType;
    musicInfoItem = item;
    PanelSteps::ShowInFront(gameObject());
    if (musicText) musicText->SetText(item.musicName);
    Fail();
    ReadySource();
    StartRoutine(LoadSongIcon(AssetUtility::GetMusicIconPath(item.headSprite), iconImage, iconHandler));
    AnalyticsUtility::Track_Song_Show(item.id, item.musicName, kPage, kLock);
}

void PopMusicUIPanel::PlayButtonClick() {
    if (!musicInfoItem) return;
    if (settlementUIPanel) settlementUIPanel->PulleyItemTopMusic();
    StartPreview(true);
}

void PopMusicUIPanel::GetButtonClick() {
    // Only a showing hands on: a second tap on the hidden panel does nothing.
    if (!gameObject().activeSelf()) return;
    // Hidden before the hand-over, so a tap that arrives while the coins are flying already fails
    // the activeSelf test and cannot hand over twice.
    Hide();
    if (type == 2) {
        InternalUIRootUIPanel* root = Root();
        if (SettlementUIPanel* settlement = root ? root->GetSettlementUIPanel() : nullptr) {
            settlement->SkinUIPanelShow();
        }
    } else if (type == 1) {
        RewardSteps::FlyCoins(engine::Vec2(vec), RewardSteps::HandBack(settlementUIPanel));
    }
    Release();
    EndPreview();
    // Cleared last, so Identity can still name the song while the preview is being ended; from
    // here PlayButtonClick does nothing until the next Show.
    musicInfoItem.reset();
}

void PopMusicUIPanel::Release() {
    // Routines stop before the handle is released, so an icon load still under way does not go on
    // using it.
    StopAllRoutines();
    if (iconHandler.IsValid()) iconHandler.Release();
    musicClipHandler.Release();
}

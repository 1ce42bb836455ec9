/*
 * Shows a search record in a song cell. SetData joins the record's fixed fields with the score and
 * stars asked from the data manager, then passes them all to the shared Fill; StartPreview hands
 * the song to the list panel for playing.
 */
#include "game/meta/songs/MusicListItem.h"

#include "game/meta/songs/MusicListDataManager.h"
#include "game/meta/songs/NewMusicListUIPanel.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"

void MusicListItem::SetData(const MusicItemData& data, MusicListDataManager& dataManager,
                            std::function<void()> onDone) {
    // The cell keeps its own copy, so it doesn't depend on how long the caller's record lives.
    _rowData = data;
    callback = std::move(onDone);
    Shown shown;
    shown.indexId = data.indexId;
    shown.id = data.id;
    shown.musicName = data.musicName;
    shown.authorName = data.authorName;
    shown.scoreNumber = dataManager.GetScoreNumber(data.id);
    shown.starNumber = dataManager.GetMusicStarCount(data.id);
    shown.labelType = data.labelType;
    shown.difficultyType = data.difficultyType;
    shown.musicUnlockType = data.musicUnlockType;
    shown.isGold = data.isGold;
    shown.tokenNumber = data.tokenNumber;
    shown.iconSprite = data.iconSprite;
    shown.ad = data.ad;
    shown.ctype = data.ctype;
    Fill(shown);
}

void MusicListItem::StartPreview() {
    InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
    // Without a root or a list panel the preview is silently skipped.
    if (NewMusicListUIPanel* list = root ? root->GetNewMusicListUIPanel() : nullptr) {
        list->PlayMusicAudioSource(musicID, *this);
    }
}

/*
 * Fills a song row from its tab's record and runs the row's favourite button. SetData copies the
 * record into a Shown and hands it to the shared Fill of the song cell. The favourite flag lives
 * in the store and not in the record, so CollectionButtonClick and GetCollection read it there by
 * song id.
 */
#include "game/meta/songs/CellViewRow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/GameCacheData.h"
#include "game/meta/songs/NewMusicListUIPanel.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/AudioUIPanel.h"

namespace {

// Both colours are white and differ in alpha alone: the button's image is opaque for a song that
// isn't a favourite and fully transparent for a favourite.
constexpr engine::Color kNotFavourite{1, 1, 1, 1};
constexpr engine::Color kFavourite{1, 1, 1, 0};

InternalUIRootUIPanel* Root() { return InternalUIRootUIPanel::Instance.Get(); }

}  // namespace

void CellViewRow::Start() {
    SongCell::Start();
    PanelSteps::OnClick(*this, collectionButton.Get(), [this] { CollectionButtonClick(); });
}

void CellViewRow::SetData(Data& data, int index) {
    CellView::SetData(data, index);
    // An entry of another kind is kept by the base class, but the row's own fields and its look
    // stay as they were.
    auto* row = dynamic_cast<RowData*>(&data);
    if (!row) return;
    _rowData = row;
    initMusicItemType = row->initMusicItemType;
    Shown shown;
    shown.indexId = row->indexId;
    shown.id = row->id;
    shown.musicName = row->musicName;
    shown.authorName = row->authorName;
    shown.scoreNumber = row->scoreNumber;
    shown.starNumber = row->starNumber;
    shown.labelType = row->labelType;
    shown.difficultyType = row->difficultyType;
    shown.musicUnlockType = row->musicUnlockType;
    shown.isGold = row->isGold;
    shown.tokenNumber = row->tokenNumber;
    shown.iconSprite = row->iconSprite;
    shown.ad = row->ad;
    shown.ctype = row->ctype;
    Fill(shown);
}

std::shared_ptr<engine::ui::Sprite> CellViewRow::TokenSprite(bool gold) const {
    return gold ? goldSprite : diamondSprite;
}

void CellViewRow::StartPreview() {
    if (NewMusicListUIPanel* list = Root() ? Root()->GetNewMusicListUIPanel() : nullptr) {
        list->PlayMusicAudioSource(musicID, *this);
    }
}

void CellViewRow::CollectionButtonClick() {
    if (AudioUIPanel* audio = Root() ? Root()->GetAudioUIPanel() : nullptr) audio->ButonClickAudio();
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return;
    auto* image = collectionButton ? collectionButton->gameObject().GetComponent<engine::ui::Image>() : nullptr;
    // The old flag is read once and drives both the new colour and the stored value, so the two
    // can't disagree. The flag is stored even if the button has no image.
    const bool was = store->GetMusicCollectionItem(musicID) != 0;
    if (image) image->color = was ? kNotFavourite : kFavourite;
    store->SetMusicCollectionItem(musicID, was ? 0 : 1);
}

bool CellViewRow::GetCollection(const std::string& id) {
    GameCacheData* store = GameCacheData::Instance.Get();
    auto* image = collectionButton ? collectionButton->gameObject().GetComponent<engine::ui::Image>() : nullptr;
    // The plain look is set first, so a reused row drops the look of the song it showed before.
    // Without a store the song counts as no favourite.
    if (image) image->color = kNotFavourite;
    const bool favourite = store && store->GetMusicCollectionItem(id) != 0;
    if (favourite && image) image->color = kFavourite;
    return favourite;
}

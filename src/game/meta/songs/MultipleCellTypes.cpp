/*
 * Builds the song lists from the store's table and feeds the selected one to the recycling view.
 * InternalUIInitShow wires the view and rebuilds the tab lists; UpdateItemData then points _data
 * at one of them and reloads. Each builder walks the table, collects pointers to matching songs or
 * makes rows at once, and fills its list. The view asks for cells by index, and GetCellView looks
 * that index up in whatever list _data points at.
 */
#include "game/meta/songs/MultipleCellTypes.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/meta/songs/CellViewRow.h"
#include "game/ui/framework/UIComponent/UIListView.h"

using UIFramework::UIComponent::UIListView;
using UIFramework::UIComponent::UIRecyclableCell;

namespace {

GameCacheData* Store() { return GameCacheData::Instance.Get(); }

// Every song of the table in walk order: the groups by their lowest id, a group's songs by id.
template <class Visit>
void Walk(Visit visit) {
    // Without a store nothing is visited, so the builders end with empty lists. Visitors may keep
    // the address of a song, since the references lead into the store's own table; the table must
    // not change until the rows are made.
    GameCacheData* store = Store();
    if (!store) return;
    for (const auto& [group, songs] : store->musicInfoDic) {
        for (const datatable_level& song : songs) visit(song);
    }
}

bool Unlocked(const datatable_level& song) {
    // This is more than a test: for a song of kind None the call writes the unlock to the store,
    // so building a list can change stored state.
    return MultipleCellTypes::GetMusicUnlock(song.musicPath, static_cast<MusicUnlockType>(song.musicUnlockType));
}

// Ascending by the given member. Songs with equal keys have no guaranteed order among themselves,
// as std::sort is not stable.
void SortBy(std::vector<const datatable_level*>& songs, int datatable_level::*key) {
    std::sort(songs.begin(), songs.end(),
              [key](const datatable_level* a, const datatable_level* b) { return a->*key < b->*key; });
}

}  // namespace

int MultipleCellTypes::GetScoreNumber(const std::string& musicId) {
    return Store() ? Store()->GetMaxScore(musicId) : 0;
}

int MultipleCellTypes::GetMusicStarCount(const std::string& id) {
    return Store() ? Store()->GetMusicStarCrownCount(id) : 0;
}

bool MultipleCellTypes::GetMusicUnlock(const std::string& id, MusicUnlockType type) {
    GameCacheData* store = Store();
    if (!store) return false;
    if (type == MusicUnlockType::None) {
        store->SetMusicUnlock(id, 1);
        return true;
    }
    return store->GetMusicUnlock(id) != 0;
}

std::shared_ptr<RowData> MultipleCellTypes::MainRowData(const datatable_level& info, const std::string& cypte) const {
    auto row = std::make_shared<RowData>();
    const auto unlockType = static_cast<MusicUnlockType>(info.musicUnlockType);
    row->indexId = info.id;
    row->id = info.musicPath;
    row->musicName = info.musicName;
    row->authorName = info.artName;
    row->starNumber = GetMusicStarCount(info.musicPath);
    row->scoreNumber = GetScoreNumber(info.musicPath);
    row->labelType = static_cast<LabelType>(info.labelType);
    row->difficultyType = static_cast<DifficultyType>(info.difficultyType);
    row->musicUnlockType = unlockType;
    row->isGold = GetIsGold(unlockType);
    // A price is carried for GoldOrAdvertising songs alone: a gold value of 300 gives 300 for that
    // kind and 0 for the others.
    row->tokenNumber = GetTokenNumber(unlockType, info.gold);
    row->iconSprite = info.headSprite;
    row->ad = info.ad;
    row->initMusicItemType = InitMusicItemType::Home;
    row->ctype = cypte;
    return row;
}

std::shared_ptr<RowData> MultipleCellTypes::SettlementRowData(const datatable_level& info,
                                                              const std::string& ctype) const {
    // The row equals the main one in all but its item type.
    auto row = MainRowData(info, ctype);
    row->initMusicItemType = InitMusicItemType::Settlement;
    return row;
}

void MultipleCellTypes::InternalUIInitShow(bool isShop) {
    if (isStart) {
        isStart = false;
        if (scroller) {
            container = scroller->content;
            // A template already set on the view is kept; the row prefab is a fallback for an
            // empty list.
            if (scroller->parameters.cellPrefabs.empty() && rowCellViewPrefab) {
                scroller->parameters.cellPrefabs = {rowCellViewPrefab};
            }
        }
    }
    // This has its own flag, apart from isStart, so a first call without a scroller doesn't use up
    // the wiring. The listener must be added once, or each cell update would fill its row several
    // times.
    if (scroller && !wired_) {
        wired_ = true;
        scroller->onCellUpdate.AddListener(
            *this, [this](auto&, UIRecyclableCell& cell, int, int index) { GetCellView(cell, index); });
    }
    NewInirDataSettlementRecommend();
    InitDataNew();
    InitDataHot();
    InitDataPoP();
    InitDataPiano();
    InitDataMeow();
    InitDataActivites();
    // For the shop the lists are rebuilt, but the selected list and the view are left alone.
    if (isShop) return;
    _data = &_dataNewRecommend;
    ReloadData();
}

// The lists are not rebuilt here, so they hold what the last InternalUIInitShow produced. An
// unknown index still reloads the view with the current list.
void MultipleCellTypes::UpdateItemData(int value) {
    switch (value) {
        case 0: _data = &_dataNewRecommend; break;
        case 1:
            _data = &_dataActivites;
            if (Store() && Store()->GetIntermalStartActivitesMusicInfo()) {
                AnalyticsUtility::Track_Ads_Show("AdUnlockChris");
            }
            break;
        case 2: _data = &_dataPop; break;
        case 3: _data = &_dataHot; break;
        case 4: _data = &_dataNew; break;
        default: break;
    }
    ReloadData();
}

void MultipleCellTypes::ReloadData() {
    if (!scroller) return;
    // The old cells must go before the new ones are added, or the view would hold the rows of both
    // lists. With no list selected the count is 0 and the view stays empty.
    scroller->Clear(false);
    scroller->AddRange(GetNumberOfCells(), kRowIdent);
}

int MultipleCellTypes::GetNumberOfCells() const { return _data ? static_cast<int>(_data->size()) : 0; }

float MultipleCellTypes::GetCellViewSize(int dataIndex) const {
    // The star height doubles as the fallback, both for an index outside the list and for an entry
    // of none of the kinds tested below.
    if (!_data || dataIndex < 0 || dataIndex >= GetNumberOfCells()) return starHeight;
    const Data* entry = (*_data)[static_cast<size_t>(dataIndex)].get();
    if (dynamic_cast<const HeaderData*>(entry)) return headerHeight;
    if (dynamic_cast<const RowData*>(entry)) return rowHeight;
    if (dynamic_cast<const RoleData*>(entry)) return roleHeight;
    return starHeight;
}

void MultipleCellTypes::GetCellView(UIRecyclableCell& cell, int dataIndex) {
    if (!_data || dataIndex < 0 || dataIndex >= GetNumberOfCells()) return;
    Data* entry = (*_data)[static_cast<size_t>(dataIndex)].get();
    CellViewRow* row = cell.gameObject().GetComponent<CellViewRow>();
    // Both sides must fit: the cell needs a CellViewRow and the entry must be a song row.
    // Otherwise the cell is left untouched.
    if (!row || !dynamic_cast<RowData*>(entry)) return;
    cell.gameObject().SetName("[Row] ");
    // The row view keeps a plain pointer to this entry; the list holds the owning one.
    row->SetData(*entry, dataIndex);
}

void MultipleCellTypes::NewInirDataSettlementRecommend() {
    std::vector<const datatable_level*> a, b, c;
    // Ordinary songs enter whether locked or not, special and reward songs once unlocked, and
    // event songs if they carry no label. The band is tested before the lock, so Unlocked and its
    // possible store write are reached for special and reward songs alone.
    Walk([&](const datatable_level& song) {
        if (song.disable) return;
        if (SongBands::Ordinary(song.id)) {
            a.push_back(&song);
        } else if ((SongBands::Special(song.id) || SongBands::Reward(song.id)) && Unlocked(song)) {
            b.push_back(&song);
        } else if (song.labelType == 0 && SongBands::Event(song.id)) {
            c.push_back(&song);
        }
    });
    SortBy(a, &datatable_level::id);
    SortBy(b, &datatable_level::id);
    SortBy(c, &datatable_level::newSortId);
    _dataNewRecommend.clear();
    // Unlocked special and reward songs come first, then the ordinary ones, both by id; event
    // songs close the list by newSortId.
    for (const auto* bucket : {&b, &a, &c}) {
        for (const datatable_level* song : *bucket) _dataNewRecommend.push_back(SettlementRowData(*song, "All"));
    }
}

template <class Test, class ExtraB>
MultipleCellTypes::SongList MultipleCellTypes::LabelList(Test test, ExtraB extraB, const std::string& ctype) const {
    std::vector<const datatable_level*> a, b;
    Walk([&](const datatable_level& song) {
        if (song.disable || !test(song)) return;
        if (SongBands::Ordinary(song.id)) {
            // Ordinary songs need no unlock to be listed; the row itself shows their state.
            a.push_back(&song);
        } else if (extraB(song) || Unlocked(song)) {
            b.push_back(&song);
        }
    });
    SortBy(a, &datatable_level::newSortId);
    SortBy(b, &datatable_level::newSortId);
    SongList list;
    // Rows of bucket B are marked Settlement and those of bucket A Home, so the two parts of one
    // list differ in item type as well as in order.
    for (const datatable_level* song : b) list.push_back(SettlementRowData(*song, ctype));
    for (const datatable_level* song : a) list.push_back(MainRowData(*song, ctype));
    return list;
}

namespace {
// Passed as extraB, this leaves the unlock test as the one way into bucket B.
bool Never(const datatable_level&) { return false; }
}  // namespace

void MultipleCellTypes::InitDataNew() {
    // Assigning replaces the member's contents and not the member, so a _data that points at
    // _dataNew now leads to the new rows.
    _dataNew = LabelList([](const datatable_level& s) { return s.labelType == 2; }, Never, "New");
}
void MultipleCellTypes::InitDataHot() {
    _dataHot = LabelList([](const datatable_level& s) { return s.labelType == 1; }, Never, "Hot");
}
void MultipleCellTypes::InitDataPiano() {
    _dataPiano = LabelList([](const datatable_level& s) { return s.musicType == 2; }, Never, "Piano");
}
void MultipleCellTypes::InitDataMeow() {
    _dataMeow = LabelList([](const datatable_level& s) { return s.musicType == 1; }, Never, "Meow");
}
void MultipleCellTypes::InitDataPoP() {
    // Activity songs are listed in Pop while still locked.
    _dataPop = LabelList([](const datatable_level& s) { return s.musicType == 0; },
                         [](const datatable_level& s) { return SongBands::Activity(s.id); }, "Pop");
}

void MultipleCellTypes::InitDataActivites() {
    std::vector<const datatable_level*> songs;
    Walk([&](const datatable_level& s) {
        if (s.disable) return;
        // Three ways in, none of which looks at the lock. A song with label 1 and gold 200 passes
        // the first; one with label 0, id 120 and gold 200 passes the third. An event song with
        // label 0 passes the second even if its gold is 0.
        const bool labelledPaid = s.labelType != 0 && s.gold != 0;
        const bool eventSong = s.labelType == 0 && SongBands::Event(s.id);
        const bool plainPaid = s.labelType == 0 && s.id < 10000 && s.gold != 0;
        if (labelledPaid || eventSong || plainPaid) songs.push_back(&s);
    });
    SortBy(songs, &datatable_level::newSortId);
    _dataActivites.clear();
    for (const datatable_level* song : songs) _dataActivites.push_back(MainRowData(*song, "Event"));
}

void MultipleCellTypes::InitDataCollection() {
    _dataCollection.clear();
    Walk([&](const datatable_level& s) {
        // Store() needs no null check here, because Walk calls the visitor only when there is a
        // store.
        if (!s.disable && Store()->GetMusicCollectionItem(s.musicPath) != 0) {
            _dataCollection.push_back(MainRowData(s, ""));
        }
    });
    // The favourites, left in walk order, become the selected list, but the view is not reloaded
    // here and keeps its cells until a reload.
    _data = &_dataCollection;
}

void MultipleCellTypes::InirDataDifficultyType() {
    _dataDifficultyType.clear();
    Walk([&](const datatable_level& s) {
        // Unlike the favourites, this list is filled without becoming the selected one.
        if (!s.disable && s.difficultyType != 0) _dataDifficultyType.push_back(MainRowData(s, ""));
    });
}

void MultipleCellTypes::MoveTo(const std::string& musicId, bool isTop) {
    if (!scroller || !_data) return;
    // A song that isn't in the list leaves the target at 0, so the view moves to the top. The
    // search runs from the end, so of two rows with the same id the later one is found.
    int target = 0;
    for (int i = GetNumberOfCells() - 1; i >= 0; --i) {
        const auto* row = dynamic_cast<const RowData*>((*_data)[static_cast<size_t>(i)].get());
        if (row && row->id == musicId) {
            target = i;
            break;
        }
    }
    // The lists hold song rows only, so an entry's offset is its index in rows.
    if (isTop) {
        scroller->ScrollTo(target, speed);
        return;
    }
    // The jump keeps the glide short, and the song comes to rest with two rows above it. For
    // target 20 the view jumps to 12 and glides to 18; target 5 glides to 3 without a jump, and
    // target 1 goes to 0.
    if (target >= 8) scroller->JumpTo(target - 8);
    scroller->ScrollTo(target >= 2 ? target - 2 : 0, speed);
}

void MultipleCellTypes::RemoveData(int index) {
    if (index >= 0 && index < static_cast<int>(_dataAll.size())) _dataAll.erase(_dataAll.begin() + index);
}

// _data borrows one of the member lists, so it is cleared and not freed. After this the cell count
// is 0 and GetCellView returns at once.
void MultipleCellTypes::OnDestroy() { _data = nullptr; }

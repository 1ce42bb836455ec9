/*
 * Finds songs by name or artist and keeps the recycling list in step with the result. Open
 * collects the activity songs once per showing; each change of the query then rebuilds _allShow
 * and the list's ranges together in OnSearchValueChange. The list calls back into OnSongListUpdate
 * with an index, which is used directly on _allShow, so the entries and the cells added must match
 * in number and order.
 */
#include "game/meta/songs/SearchMusicUIPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/data/GameCacheData.h"
#include "game/meta/songs/MusicListItem.h"
#include "game/meta/songs/NewMusicListUIPanel.h"
#include "game/meta/songs/SongSearchText.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/framework/UIComponent/UIListView.h"
#include "game/ui/screens/AudioUIPanel.h"

using UIFramework::UIComponent::IScrollView;
using UIFramework::UIComponent::UIRecyclableCell;

namespace {

// Passes references to the store's own records, not copies, so a visitor may keep a pointer for as
// long as musicInfoDic is left unchanged. Without a store nothing is visited.
template <class Visit>
void Walk(Visit visit) {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return;
    for (const auto& [group, songs] : store->musicInfoDic) {
        for (const datatable_level& song : songs) visit(song);
    }
}

}  // namespace

void SearchMusicUIPanel::Open(NewMusicListUIPanel& musicListUIPanel) {
    // The panel is opened many times but its listeners are added just once; adding them again
    // would run every search and cell update more than once.
    if (!isinit) {
        isinit = true;
        PanelSteps::OnClick(*this, btnBack.Get(), [this] { OnBackClick(); });
        PanelSteps::OnClick(*this, btnClearText.Get(), [this] { OnClickClearText(); });
        if (inputField) {
            inputField->onValueChanged.AddListener(*this,
                                                   [this](const std::string& text) { OnSearchValueChange(text); });
        }
        if (songListView) {
            songListView->onCellUpdate.AddListener(
                *this, [this](IScrollView& list, UIRecyclableCell& cell, int category, int index) {
                    OnSongListUpdate(list, cell, category, index);
                });
        }
    }
    _musicListUIPanel = &musicListUIPanel;
    PanelSteps::ShowInFront(gameObject());
    // Collected before the list is built, because OnSearchValueChange appends this stored result
    // for every query instead of walking the songs again.
    _eventResult = FindEventMusics();
    // Set without notification, so the list is built by the one direct call below and not a second
    // time by the listener.
    if (inputField) inputField->SetTextWithoutNotify("");
    OnSearchValueChange("");
}

std::vector<MusicItemData> SearchMusicUIPanel::FindEventMusics() {
    std::vector<MusicItemData> events;
    Walk([&](const datatable_level& song) {
        if (!song.disable && SongBands::Activity(song.id))
            events.push_back(_dataManager->CreateData(song, "SearchPop"));
    });
    return events;
}

bool SearchMusicUIPanel::ContainsSubstringIgnoreCase(const std::string& input, const std::string& substring) {
    // Both sides are folded to UTF-32 before the search, so a hit cannot begin in the middle of a
    // multi-byte character.
    return SongSearchText::Folded(input).find(SongSearchText::Folded(substring)) != std::u32string::npos;
}

std::vector<MusicItemData> SearchMusicUIPanel::SearchForAllData(const std::string& str) {
    GameCacheData* store = GameCacheData::Instance.Get();
    std::vector<const datatable_level*> matches;
    Walk([&](const datatable_level& song) {
        if (song.disable) return;
        // Songs in these id ranges stay out of the results until they are unlocked: id 950 with a
        // stored unlock value of 0 is skipped. Without a store they count as locked.
        const bool needsUnlock = (song.id >= 900 && song.id <= 999) || SongBands::Reward(song.id);
        if (needsUnlock && (!store || store->GetMusicUnlock(song.musicPath) == 0)) return;
        if (ContainsSubstringIgnoreCase(song.musicName, str) || ContainsSubstringIgnoreCase(song.artName, str)) {
            matches.push_back(&song);
        }
    });
    // The dictionary groups songs by its own keys, so the hits are put in ascending id order,
    // whichever group they came from.
    std::sort(matches.begin(), matches.end(),
              [](const datatable_level* a, const datatable_level* b) { return a->id < b->id; });
    _searchResult.clear();
    for (const datatable_level* song : matches) _searchResult.push_back(_dataManager->CreateData(*song, "Search"));
    return _searchResult;
}

void SearchMusicUIPanel::OnSearchValueChange(const std::string& param) {
    query_ = param;
    _searchResult.clear();
    _allShow.clear();
    if (!songListView) return;
    songListView->Clear(false);
    // The activity part: its first song in the "special" cell. Without activity songs there is no
    // activity part, and no "special" item that no record stands behind.
    const auto addEvents = [this] {
        // Runs after any matches are in place. With 2 matches and 3 activity songs the list gets
        // two normal cells, one special and two normal, while _allShow holds 5 entries and index 2
        // is the first activity song.
        _allShow.insert(_allShow.end(), _eventResult.begin(), _eventResult.end());
        if (_eventResult.empty()) return;
        songListView->AddRange(1, kSpecial);
        if (_eventResult.size() > 1) songListView->AddRange(static_cast<int>(_eventResult.size()) - 1, kNormal);
    };
    if (param.empty()) {
        if (btnClearText) btnClearText->gameObject().SetActive(false);
        addEvents();
        return;
    }
    if (btnClearText) btnClearText->gameObject().SetActive(true);
    std::vector<MusicItemData> matches = SearchForAllData(param);
    if (matches.empty()) {
        // The blank entry takes up index 0 for the notice cell; without it each activity song
        // behind the notice would be shifted by one.
        _allShow.emplace_back();
        songListView->AddRange(1, kNoResult);
    } else {
        _allShow = matches;
        songListView->AddRange(static_cast<int>(matches.size()), kNormal);
    }
    addEvents();
}

bool SearchMusicUIPanel::IsNoResult(int index) const {
    // The size test recognises the blank entry: with no match and 3 activity songs _allShow has 4
    // entries, and index 0 is the notice.
    return !query_.empty() && _searchResult.empty() && index == 0 && _allShow.size() == _eventResult.size() + 1;
}

void SearchMusicUIPanel::OnSongListUpdate(IScrollView& /*table*/, UIRecyclableCell& cell, int /*categoryindex*/,
                                          int dataindex) {
    if (dataindex < 0 || static_cast<size_t>(dataindex) >= _allShow.size() || IsNoResult(dataindex)) return;
    // The "special" cell holds its song cell under a heading.
    if (MusicListItem* item = cell.gameObject().GetComponentInChildren<MusicListItem>(true)) {
        item->SetData(_allShow[static_cast<size_t>(dataindex)], *_dataManager, nullptr);
    }
}

void SearchMusicUIPanel::OnBackClick() {
    ButtonClickAudio();
    OnClose();
}

void SearchMusicUIPanel::OnClickClearText() {
    ButtonClickAudio();
    // Uses the notifying SetText, unlike Open, so the listener rebuilds the list for the cleared
    // query.
    if (inputField) inputField->SetText("");
}

void SearchMusicUIPanel::ButtonClickAudio() {
    InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
    if (AudioUIPanel* audio = root ? root->GetAudioUIPanel() : nullptr) audio->ButonClickAudio();
}

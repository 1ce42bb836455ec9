#pragma once
// The song search: over the song list, a query box and a recycling list of song cells with the
// songs whose name or artist holds the query, followed by the activity songs. Cells preview, unlock
// and play their songs as the song list's rows do.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/meta/songs/MusicListDataManager.h"
#include "game/meta/songs/SongRecords.h"

namespace engine::ui {
class Button;
class InputField;
}  // namespace engine::ui
namespace UIFramework::UIComponent {
class IScrollView;
class UIListView;
class UIRecyclableCell;
}  // namespace UIFramework::UIComponent
class NewMusicListUIPanel;

class SearchMusicUIPanel : public engine::Component {
public:
    // The list's cell templates.
    static constexpr const char* kNormal = "normal";
    static constexpr const char* kSpecial = "special";
    static constexpr const char* kNoResult = "NoResult";

    engine::Ref<UIFramework::UIComponent::UIListView> songListView;
    engine::Ref<engine::ui::Button> btnBack;
    engine::Ref<engine::ui::Button> btnClearText;
    engine::Ref<engine::ui::InputField> inputField;

    std::unique_ptr<MusicListDataManager> _dataManager = std::make_unique<MusicListDataManager>();
    engine::Ref<NewMusicListUIPanel> _musicListUIPanel;
    bool isinit = false;
    std::vector<MusicItemData> _searchResult;
    std::vector<MusicItemData> _eventResult;
    std::vector<MusicItemData> _allShow;

    void Open(NewMusicListUIPanel& musicListUIPanel);
    void OnSearchValueChange(const std::string& param);
    std::vector<MusicItemData> SearchForAllData(const std::string& str);
    std::vector<MusicItemData> FindEventMusics();
    // Case is ignored in every script that has it, not only in ASCII.
    static bool ContainsSubstringIgnoreCase(const std::string& input, const std::string& substring);
    void OnSongListUpdate(UIFramework::UIComponent::IScrollView& table,
                          UIFramework::UIComponent::UIRecyclableCell& cell, int categoryindex, int dataindex);
    void OnBackClick();
    void OnClose() { gameObject().SetActive(false); }
    void OnClickClearText();
    void ButtonClickAudio();

private:
    // The item at `index` is the no-result notice.
    bool IsNoResult(int index) const;
    std::string query_;
};

#pragma once
// The model behind the song list: one ordered list of rows per tab, rebuilt from the song table
// each time the list opens, and the data source of the recycling view that shows the selected one.
// Rows are snapshots; only the lock state is read again when a row view is filled.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/meta/songs/SongRecords.h"

namespace engine::ui {
class RectTransform;
}
namespace UIFramework::UIComponent {
class UIListView;
class UIRecyclableCell;
}  // namespace UIFramework::UIComponent

class MultipleCellTypes : public engine::Component {
public:
    using SongList = std::vector<std::shared_ptr<Data>>;
    // The row template's identifier in the recycling view.
    static constexpr const char* kRowIdent = "row";

    // The list shown: one of those below.
    SongList* _data = nullptr;
    SongList _dataAll;
    SongList _dataHot;
    SongList _dataNew;
    SongList _dataPop;
    SongList _dataPiano;
    SongList _dataMeow;
    SongList _dataActivites;
    SongList _dataCollection;
    SongList _dataDifficultyType;
    engine::Ref<UIFramework::UIComponent::UIListView> scroller;
    engine::Ref<engine::ui::RectTransform> container;
    // The song row's template; the view's only cell template.
    engine::Template rowCellViewPrefab;
    SongList _dataNewRecommend;
    // Canvas units by entry kind.
    float headerHeight = 448;
    float rowHeight = 230;
    float starHeight = 186;
    float roleHeight = 323;
    // Seconds.
    float speed = 1;
    bool isStart = true;

    void InternalUIInitShow(bool isShop);
    // 0 All, 1 Event, 2 Pop, 3 Hot, 4 New; another index keeps the list. Reloads at the top.
    void UpdateItemData(int value);
    void UpdateMainItemData(int /*value*/) {}

    // ---- Data source of the recycling view ----
    int GetNumberOfCells() const;
    float GetCellViewSize(int dataIndex) const;
    void GetCellView(UIFramework::UIComponent::UIRecyclableCell& cell, int dataIndex);

    // ---- Row builders ----
    std::shared_ptr<RowData> MainRowData(const datatable_level& info, const std::string& cypte) const;
    std::shared_ptr<RowData> SettlementRowData(const datatable_level& info, const std::string& ctype) const;
    static int GetScoreNumber(const std::string& musicId);
    static int GetMusicStarCount(const std::string& id);
    static bool GetIsGold(MusicUnlockType type) { return type == MusicUnlockType::GoldOrAdvertising; }
    static int GetTokenNumber(MusicUnlockType type, int gold) { return GetIsGold(type) ? gold : 0; }
    // A song that needs no unlock is stored as unlocked on the way.
    static bool GetMusicUnlock(const std::string& id, MusicUnlockType type);

    // ---- The lists ----
    void NewInirDataSettlementRecommend();
    void InitDataNew();
    void InitDataHot();
    void InitDataPoP();
    void InitDataPiano();
    void InitDataMeow();
    void InitDataActivites();
    void InitDataCollection();
    void InirDataDifficultyType();
    void MoveTo(const std::string& musicId, bool isTop);
    void RemoveData(int index);

protected:
    void OnDestroy() override;

private:
    // Bucket B (900 and above, by `extraB`) before bucket A (below 900), both by newSortId.
    template <class Test, class ExtraB>
    SongList LabelList(Test test, ExtraB extraB, const std::string& ctype) const;
    void ReloadData();
    bool wired_ = false;
};

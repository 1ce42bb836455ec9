#pragma once
// A song cell of the song search, filled from its search record; score and stars are read anew at
// each fill.

#include <functional>

#include "engine/core/GameObject.h"
#include "game/meta/songs/SongCell.h"
#include "game/meta/songs/SongRecords.h"

class MusicListDataManager;

class MusicListItem : public SongCell {
public:
    MusicItemData _rowData;
    // Kept; nothing calls it.
    std::function<void()> callback;

    void SetData(const MusicItemData& data, MusicListDataManager& dataManager, std::function<void()> onDone);
    engine::GameObject* GoLock() const { return goLcok.Get(); }
    engine::GameObject* GoUnlock() const { return goUnlock.Get(); }

protected:
    void StartPreview() override;
};

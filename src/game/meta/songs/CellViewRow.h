#pragma once
// A song row of the song list, filled from the row record of its tab.

#include "engine/core/Ref.h"
#include "game/meta/songs/CellView.h"

namespace engine::ui {
class Button;
}

class CellViewRow : public CellView {
public:
    // The favourite toggle.
    engine::Ref<engine::ui::Button> collectionButton;
    RowData* _rowData = nullptr;
    InitMusicItemType initMusicItemType = InitMusicItemType::Home;

    void SetData(Data& data, int index) override;
    void CollectionButtonClick();
    // Gives the favourite button the look of the song's stored flag; true for a favourite.
    bool GetCollection(const std::string& id);
    void CollectionData() {}

protected:
    void Start() override;
    std::shared_ptr<engine::ui::Sprite> TokenSprite(bool gold) const override;
    void StartPreview() override;
};

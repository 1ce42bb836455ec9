#pragma once
// The pop-up that presents a song just won at the end of a level, on the prize wheel (type 2) or the
// multiplier bar (type 1): its icon and name, a preview with the spectrum ring, and a button that
// takes the prize and hands the settlement on, for type 1 after the bar's coins have flown. The
// caller has unlocked the song already.

#include "engine/assets/AssetHandle.h"
#include "engine/core/Math.h"
#include "game/meta/songs/SongPreviewPanel.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class SettlementUIPanel;

class PopMusicUIPanel : public SongPreviewPanel {
public:
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Text> musicText;
    engine::Ref<engine::ui::Button> getButton;
    engine::Ref<engine::ui::Button> closeButton;

    int type = 0;
    engine::Ref<SettlementUIPanel> settlementUIPanel;
    // Canvas point the multiplier bar's coins fly from.
    engine::Vec3 vec{0.0f};
    engine::AssetHandle<engine::Texture> iconHandler;

    void SetData(engine::Vec3 startVec, SettlementUIPanel& panel);
    void Show(const datatable_level& item, int showType);
    void GetButtonClick();
    // The cover's picture shows from the tap.
    void PlayButtonClick();
    void Release();
    void Hide() { gameObject().SetActive(false); }

protected:
    void Start() override;
    SongPreview::Report Identity() const override;
};

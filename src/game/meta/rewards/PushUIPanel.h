#pragma once
// The offer that opens by itself on the home screen: one locked song (with a preview and the
// spectrum ring), one locked role or vehicle, or a coin gift, each granted after one rewarded video.
// Daily caps are kept apart for the first home visit after launch and for later visits.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/RewardRecords.h"
#include "game/data/RoleAssets.h"
#include "game/meta/songs/SongPreviewPanel.h"

namespace engine::ui {
class RectTransform;
class Image;
struct Sprite;
class Text;
}  // namespace engine::ui

class PushUIPanel : public SongPreviewPanel {
public:
    engine::Ref<engine::ui::Button> adButton;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::GameObject> goSong;
    engine::Ref<engine::GameObject> goRole;
    engine::Ref<engine::GameObject> goGold;
    engine::Ref<engine::GameObject> goTips;
    engine::Ref<engine::ui::Image> headRole;
    engine::Ref<engine::ui::Image> headMusic;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> goldText;
    engine::Ref<engine::ui::RectTransform> goldRect;

    std::optional<RoleAssets> roleAssets;
    // 1 when roleAssets is a vehicle, 0 for a role.
    int roleType = 0;
    std::optional<PushDatas> pushDatas;
    // The song icon key to let go of on close; "" when none.
    std::string imageName;
    // Opened by the scheduler: hiding continues its chain.
    bool isAuto = false;
    // The sprite of a role's or vehicle's head, by name; set by the look.
    std::function<std::shared_ptr<engine::ui::Sprite>(const std::string&)> spriteOf;

    // Whether an offer of `type` (1 coins, 2 song, 3 role) may open now.
    bool AutoTrue(int type, bool isColdStart);
    void AutoShow(LandRweardType landRweardType, bool isColdStart, bool isAuto);
    void Hide();

    void AdButtonClick();
    void CloseButtonClick();
    // The cover's picture waits for the clip.
    void PlayButtonClick();
    void PlayVideoRewards();
    void FilailTap();

    // An index drawn with probability rate[i] over the sum of the weights (which must be above 0).
    static int RandomNum(const std::vector<int>& rate);

protected:
    void Start() override;
    SongPreview::Report Identity() const override;

private:
    void TimeData();
};

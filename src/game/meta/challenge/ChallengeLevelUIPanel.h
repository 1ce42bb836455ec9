#pragma once
// The daily challenge: its start view (today's song, the three tier rewards, today's progress, the
// entry by video or free) and the result view of a challenge run (the bar filling to the run's
// stars, the coins of the newly reached tiers, collect or double, and for nine stars a collect view
// of its own).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/data/datatable_level.h"

namespace engine {
class GameObject;
class Texture;
}  // namespace engine
namespace engine::ui {
class Button;
class RectTransform;
class Image;
struct Sprite;
class Text;
}  // namespace engine::ui

class ChallengeLevelUIPanel : public engine::Component {
public:
    std::optional<datatable_level> musicInfoItem;
    // 1 when the result view came from the settlement screen, else 0.
    int showType = 0;
    int star = 0;
    int goldNumber = 0;
    int rewardType = 0;
    bool isRewrd = false;
    bool isRewrdGet = false;
    bool isGetDouble = false;
    bool isNewDouble = false;
    bool isAuto = false;

    engine::Ref<engine::GameObject> goStart;
    engine::Ref<engine::GameObject> goEnd;
    engine::Ref<engine::GameObject> goBG;
    engine::Ref<engine::GameObject> goBGOver;
    engine::Ref<engine::GameObject> goTitle;
    engine::Ref<engine::ui::Text> musicNameText;
    engine::Ref<engine::ui::Image> progressImage;
    std::vector<engine::Ref<engine::ui::Image>> scoresImageList;
    std::vector<engine::Ref<engine::GameObject>> duigouLsit;
    std::vector<engine::Ref<engine::ui::Text>> goldTextList;
    engine::Ref<engine::ui::Text> goldShowText;
    engine::Ref<engine::GameObject> goGoldShowText;
    engine::Ref<engine::GameObject> goGet;
    engine::Ref<engine::ui::Text> goGetText;
    engine::Ref<engine::ui::Image> getImage;
    std::shared_ptr<engine::ui::Sprite> spriteOne;
    std::shared_ptr<engine::ui::Sprite> spriteDuoble;
    engine::Ref<engine::GameObject> goStartTips;
    engine::Ref<engine::GameObject> goEndTips;
    engine::Ref<engine::ui::RectTransform> rewardOneRect;
    engine::Ref<engine::ui::RectTransform> rewardTwoRect;
    engine::Ref<engine::ui::RectTransform> startGold;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Button> adButton;
    engine::Ref<engine::ui::Button> levelInButton;
    engine::Ref<engine::ui::Button> getNormalButton;
    engine::Ref<engine::ui::Button> winCloseButton;
    engine::Ref<engine::ui::Button> getDounleButton;
    engine::Ref<engine::ui::Button> overCloseButton;
    engine::Ref<engine::ui::Button> getButton;
    engine::Ref<engine::ui::Button> getCloseButton;
    // The cover of today's song on the start view, and its load.
    engine::Ref<engine::ui::Image> songIcon;
    engine::AssetHandle<engine::Texture> iconHandler;

    // isOver false: the start view (isPop when the scheduler opened it); true: the result of a
    // challenge run for `star` stars, `count` being today's best before it and `type` the showType.
    void Show(bool isOver, int star, int type, int count, bool isPop);
    void AutoShow();
    void Hide();

    void CloseButtonClick();
    void OverCloseButtonClick();
    void AdButtonClick();
    void GetDounleButtonClick();
    void GetNormalButtonClick();
    void GetButtonClick();
    void LevelInButton();
    void PlayVideoRewards();
    void PlayVideoEndRewards();
    void TokenMoveAnimator(int tokenNumber, engine::Vec2 startVec, bool isDouble);
    void UIPanelOver(bool isDouble);

    // The fill of the progress bar and how many tier marks are lit for a star count.
    struct Progress {
        float fill = 0.0f;
        int marks = 0;
    };
    static Progress ProgressFor(int stars);
    // Tiers a run of `stars` reaches (0 to 3).
    static int TiersReached(int stars);
    // Coins of the tiers above the `paid` first ones up to those reached by `stars`.
    static int RewardsData(const std::vector<int>& tierCoins, int paid, int stars);

protected:
    void Start() override;

private:
    void ShowStart(bool isPop);
    void ShowOver(int count);
    void ShowTicks();
    void SetProgress(int stars);
    void LightMarks(int marks);
    void EnterLevel(bool byVideo);
    void Collect(bool doubled);
    void ReturnPath();
    engine::Routine FillBar(float from, float to);
    engine::RoutineId fill_ = 0;
    // What songIcon shows before a cover loads, and the song whose cover it holds.
    std::shared_ptr<engine::ui::Sprite> noCover_;
    std::string coverSong_;
};

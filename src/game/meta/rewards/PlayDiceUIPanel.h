#pragma once
// The dice board's panel: a path of reward cells from the start to the last cell, the player's
// piece, the dice, and the free and video throw buttons, with the pop-ups for a coin or role won.
// It holds the board's parts and state only: how throws are granted, how the piece moves and how
// rewards are paid are not the game's yet, and nothing opens the board.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/RewardRecords.h"

namespace engine {
class Animator;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

class PlayDiceUIPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Button> freeButton;
    engine::Ref<engine::ui::Button> adButton;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::RectTransform> goParent;
    engine::Ref<engine::GameObject> goPoint;
    engine::Ref<engine::GameObject> goMaxPoint;
    engine::Ref<engine::GameObject> goEndPoint;
    engine::Ref<engine::ui::Text> sieveText;
    engine::Ref<engine::ui::RectTransform> goPlayer;
    engine::Ref<engine::GameObject> goTips;
    engine::Ref<engine::GameObject> playerStartPos;
    engine::Ref<engine::GameObject> goStart;
    engine::Ref<engine::ui::Image> roleUIHead;
    engine::Ref<engine::GameObject> goBGClick;
    engine::Ref<engine::ui::RectTransform> goRoleParent;
    engine::Ref<engine::Animator> playerAnimator;
    engine::Ref<engine::Animator> diceAnimator;
    engine::Ref<engine::GameObject> goRoleUI;
    engine::Ref<engine::ui::Button> roleUIButton;
    engine::Ref<engine::ui::Text> roleUIText;
    engine::Ref<engine::GameObject> goRoleUIText;
    engine::Ref<engine::GameObject> goGoldUI;
    engine::Ref<engine::ui::Button> goldUIButton;
    engine::Ref<engine::ui::Text> goldUIText;
    engine::Ref<engine::ui::RectTransform> goContent;
    engine::Ref<engine::GameObject> goOverText;
    engine::Ref<engine::ui::RectTransform> goBG;
    bool isSieveOver = true;
    std::vector<engine::Ref<engine::ui::RectTransform>> allPointPos;
    int sieveNumber = 0;
    int random = 0;
    int dur = 0;
    bool isWireless = false;
    float speed = 0.5f;
    float currentHeight = 0;
    bool isOverRewad = false;
    PlayDiceDatas playDiceDatas;
    int playerGold = 0;
    bool isFree = false;
    int goldNumbers = 0;
    bool isAuto = false;
};

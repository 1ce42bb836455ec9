#pragma once
// One cell of the dice board: the coins, role or free throw it gives, and the collected look it
// takes once the piece has taken its reward.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/RewardRecords.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Image;
class Text;
struct Sprite;
}  // namespace engine::ui

class PlayDiceItem : public engine::Component {
public:
    // The collect animation's state.
    static constexpr const char* kCollectState = "In";

    engine::Ref<engine::ui::Image> goldHead;
    engine::Ref<engine::ui::Image> roleHead;
    engine::Ref<engine::ui::Text> goldText;
    engine::Ref<engine::GameObject> goFree;
    engine::Ref<engine::GameObject> goNormal;
    engine::Ref<engine::GameObject> goGet;
    engine::Ref<engine::Animator> getAnimator;
    PlayDiceDatas playDiceDatas;
    // Template: pictures by the names the records and the catalogue give.
    std::function<std::shared_ptr<engine::ui::Sprite>(const std::string&)> spriteOf;

    void Show(const PlayDiceDatas& monopolyDatas);
    void GoldAnimator();
    void GetInit();

private:
    void HidePictures();
};

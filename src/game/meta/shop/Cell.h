#pragma once
// One card of the role carousel: the role's head, whether it is worn or owned, its bonus and its
// new badge. Its look along the carousel (place, size, shade) is its animator's "scroll" state,
// held at the card's place.

#include <string>

#include "engine/core/Ref.h"
#include "game/meta/shop/Context.h"
#include "game/meta/shop/ItemData.h"
#include "game/ui/framework/carousel/CarouselCell.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class Cell : public CarouselCell<ItemData, Context> {
public:
    static const char* const AnimatorHash;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> headImage;
    engine::Ref<engine::GameObject> goCheck;
    engine::Ref<engine::GameObject> goUseImage;
    engine::Ref<engine::GameObject> goAttributeType;
    engine::Ref<engine::ui::Text> attributeText;
    engine::Ref<engine::GameObject> goAttributeNone;
    engine::Ref<engine::GameObject> goAttributeCheck;
    engine::Ref<engine::GameObject> goCrystal;
    engine::Ref<engine::GameObject> goHp;
    engine::Ref<engine::GameObject> goNew;

    std::string id;
    float currentPosition = 0;
    ItemData itemData;

    void UpdateContent(const ItemData& itemData) override;
    void UpdatePosition(float position) override;
    void UpdateCheck();
    void Selected();
    void Unchecked();
    void SetAttributeBg(bool isCheck);

    // The bonus badge's words: "+{0}" of the HP less one, "+{0}%" of the coin bonus; empty for none.
    static std::string AttributeText(const ItemData& itemData);

protected:
    void Start() override;
    void OnEnable() override;

private:
    bool InUse() const;
};

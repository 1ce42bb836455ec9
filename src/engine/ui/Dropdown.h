#pragma once
// A control that shows its chosen option and, when pressed, a list of all of them on top of
// everything, with an invisible cover behind the list that closes it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Image;
class RectTransform;
class Text;
struct Sprite;

class Dropdown : public Selectable, public PointerClickHandler {
public:
    struct Option {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    std::vector<Option> options;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    // The list panel, kept switched off until the dropdown opens, and the object rows go under.
    Ref<RectTransform> list;
    Ref<RectTransform> listContent;
    // One row: a toggle with a label (and an image) somewhere inside.
    Template itemTemplate;
    UiEvent<int> onValueChanged;

    int value() const { return value_; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    void RefreshShownValue();

    void Show();
    void Hide();
    bool isExpanded() const { return expanded_; }

    void OnPointerClick(PointerEventData& e) override;

protected:
    void Start() override { RefreshShownValue(); }
    void OnDisable() override;

private:
    void Set(int v, bool notify);
    void Choose(int index);
    void ClearShown();

    int value_ = 0;
    bool expanded_ = false;
    std::vector<Ref<GameObject>> rows_;
    Ref<GameObject> blocker_;
};

}  // namespace engine::ui

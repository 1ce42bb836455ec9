#pragma once
// The loading view in front of the cat house: a bar fills over a second under a tip about the
// house. On the way in the house opens when the bar is full; on the way out the view only covers
// the return to the home screen.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class BuildLoading : public engine::Component {
public:
    // The tips are texts kFirstTip to kFirstTip + kTipCount - 1 of the text table.
    static constexpr int kFirstTip = 120;
    static constexpr int kTipCount = 4;

    engine::Ref<engine::ui::Image> fillImage;
    engine::Ref<engine::ui::Text> buildLoadText;
    // Seconds to fill the bar.
    float time = 1.0f;
    // The tip shown last; -1 for none.
    int index = -1;

    // `isInit`: the way in, opening the house at the end; otherwise the way out.
    void Show(bool isInit);

    // A tip number other than `last` (any when `last` is none), drawn uniformly.
    static int PickTip(int last);

private:
    void Finish(bool isInit);

    engine::Tween fill_;
};

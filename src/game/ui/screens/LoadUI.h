#pragma once
// The loading spinner that covers the screen while a video is fetched.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine::ui {
class RectTransform;
}

class LoadUI : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> goLoading;

    // Showing brings the spinner in front of its layer.
    void GetGameObject(bool isShow);
    void Show();
    void Hide();
    void TimerHide(float time);

protected:
    void Update() override;

private:
    engine::Routine HideAfter(float time);
};

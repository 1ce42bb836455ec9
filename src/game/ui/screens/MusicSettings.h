#pragma once
// The latency calibration screen: a line sweeps down with a test beat, the player taps on the beat,
// and the offset is stepped by 0.01 within [-1, 1] and stored as "User_Delay_Time".
//
// Incomplete: the steps, the close and the store work; the sweep and the tap mark are still to be
// built.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SongPlayer;
}
namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui

class MusicSettings : public engine::Component {
public:
    engine::Ref<engine::ui::Text> CurDelayText;
    engine::Ref<engine::SongPlayer> MPlayer;
    engine::Ref<engine::ui::RectTransform> MusicLine;
    engine::Ref<engine::ui::RectTransform> AnchorsLine;
    engine::Ref<engine::ui::RectTransform> CtrlNode;
    float CurDelayTime = -0.16f;
    float AdjustmentMusicLength = 0;
    bool snap = false;
    engine::Ref<engine::ui::Button> plusButton;
    engine::Ref<engine::ui::Button> reduceButton;
    engine::Ref<engine::ui::Button> backButton;

    void PlayAdjustment();
    void Plus();
    void Reduce();
    void CloseButtonClick();
    void Unload();
    void ApplySetting();

protected:
    void Start() override;

private:
    void ShowDelay();
};

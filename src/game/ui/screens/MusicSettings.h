#pragma once
// The latency calibration screen: a test beat plays every 3 s while a line sweeps down with it, a
// tap on the screen marks where the line was, and the offset is stepped by 0.01 within [-1, 1] and
// stored as "User_Delay_Time" when the screen closes.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class SongPlayer;
class SongTimeline;
}  // namespace engine
namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui

class MusicSettings : public engine::Component, public engine::ui::PointerDownHandler {
public:
    static constexpr const char* kDelayKey = "User_Delay_Time";
    static constexpr float kDefaultDelay = -0.16f;
    // Where the sweeping line waits while nothing plays: just above the top.
    static constexpr float kParked = 1.1f;

    engine::Ref<engine::ui::Text> CurDelayText;
    engine::Ref<engine::SongPlayer> MPlayer;
    // The test timeline, its clip "Adjustment"; its play head drives the sweep.
    std::shared_ptr<engine::SongTimeline> kore;
    // Vertical anchors: 1 is the top, 0 the bottom.
    engine::Ref<engine::ui::RectTransform> MusicLine;
    engine::Ref<engine::ui::RectTransform> AnchorsLine;
    engine::Ref<engine::ui::RectTransform> CtrlNode;
    // Seconds.
    float CurDelayTime = kDefaultDelay;
    // Frames of the test clip; 0 until the clip is in.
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
    void OnPointerDown(engine::ui::PointerEventData& e) override;

    // The offset as the screen shows it: two decimals, and never "-0.00".
    static std::string DelayText(float seconds);

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Routine Repeat();
    void Step(float seconds);
    void ShowDelay();
    static void PlaceAt(engine::ui::RectTransform* rect, float y);
};

#pragma once
// The lucky bonus: a needle sweeps to and fro over a half dial and the zone under it sets a
// multiple of 500 coins; one press stops it. The outer zones pay the base at once, the inner ones
// three or five times it after a rewarded video. The panel stays up through the video so that its
// claim box can show on the reward; a failed video leaves only the close button.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui

class LuckyBonusUIPanel : public engine::Component {
public:
    static constexpr const char* kAdsType = "AdFailLucky";

    // ---- Template references ----
    // Turned about its z axis.
    engine::Ref<engine::ui::RectTransform> goPointer;
    engine::Ref<engine::ui::Button> goGet;
    engine::Ref<engine::ui::Text> textNumber;
    engine::Ref<engine::GameObject> GoBg_2;
    engine::Ref<engine::ui::Text> textNumber_2;
    engine::Ref<engine::ui::Button> goGet_2;
    engine::Ref<engine::ui::RectTransform> goldRect;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::GameObject> goTap;

    // ---- Settings and state ----
    // Degrees per second.
    float speed = 300;
    int goldNumber = 500;
    // Degrees in [-90, 90]; kept between showings.
    float axisZ = 0;
    int dir = 1;
    bool isMove = false;
    bool isClick = false;
    bool isAd = false;
    int gold = 0;
    bool isAuto = false;

    // A zone of the dial: its multiple of the base and whether it asks for a video.
    struct Zone {
        int multiple = 1;
        bool video = false;
    };
    // Each boundary belongs to the zone above it.
    static Zone ZoneAt(float angle);
    static float ClampAngle(float angle, float min, float max);

    void Show(bool isAuto);
    void Hide();
    // One step of the needle by the frame's scaled time.
    void AutoRotateZRange();
    void SetDataNumber();
    void GetClick();
    void GetClick_2();
    void CloseButtonClick();
    // The video's answers: the claim box, or the tip replayed.
    void PlayVideoRewards();
    void FilailTap();

    int Showing() const { return showing_; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine ClaimLater();
    void ShowClaim();
    // Each showing's callbacks answer only while it lasts.
    int showing_ = 0;
};

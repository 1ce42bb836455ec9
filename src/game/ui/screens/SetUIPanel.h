#pragma once
// The settings pop-up: sound, vibration and effects switches, the language, the steering speed, the
// latency calibration, and two hidden tap counters for the debug tools.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Button;
class Dropdown;
class Slider;
class Text;
}  // namespace engine::ui

class UIToggleRoot;

class SetUIPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Button> voiceButton;
    // [0] while sound is on, [1] while it is off; the same for the two pairs below.
    std::vector<engine::Ref<engine::GameObject>> goVoiceList;
    engine::Ref<engine::ui::Button> shockButton;
    std::vector<engine::Ref<engine::GameObject>> goShockList;
    engine::Ref<engine::ui::Button> postButton;
    std::vector<engine::Ref<engine::GameObject>> goPostList;
    engine::Ref<engine::ui::Button> hideButton;
    engine::Ref<engine::ui::Button> aaDebugButton;
    engine::Ref<engine::ui::Button> musicButton;
    engine::Ref<engine::ui::Dropdown> languageDropdown;
    engine::Ref<engine::ui::Button> debugbutton;
    int aaDebugClickCount = 0;
    int debugNumber = 0;
    // Speeds: 0 = 6, 1 = 9, 2 = 12, 3 = custom.
    engine::Ref<UIToggleRoot> uIToggleRoot;
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Text> sliderText;
    // The slider's next change is the player's; false while code moves the slider.
    bool isUpdate = false;

    void Show();
    void Hide();
    void VoiceUIShow();
    void ShockUIShow();
    void PostUIShow();
    void VoiceButtonClick();
    void ShockButtonClick();
    void PostButtonClick();
    void MusicSettingClick();
    void LanguageTypeDataUpdate(int value);
    void OnAADebugClick();
    void DebugbuttonClick();
    void InitSlider();
    void UIToggleRootData(int index);
    void SliderData(float number);

protected:
    void Start() override;

private:
    // Moves the slider without taking the move for the player's.
    void SetSliderQuietly(float value);
    void ShowSpeed(float value);

    engine::Tween flash_;
};

// The settings pop-up: the steering speed as shown, chosen and saved, the switches, the language as
// the home screen shows it, and the hidden asset-debug counter.

#include <gtest/gtest.h>

#include "engine/store/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/data/DataCfg.h"
#include "game/data/Utilitys.h"
#include "game/ui/UIFixture.h"
#include "game/ui/framework/UIToggleRoot.h"
#include "game/ui/screens/InternalStartPlayUIPanel.h"
#include "game/ui/screens/SetUIPanel.h"

using namespace test;
namespace ui = engine::ui;

namespace {

// Builds the pop-up by hand, with no UI root and no run controller, so a test that needs the home
// screen has to make a root itself.
class SettingsPanel : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        auto& root = ui::RectTransform::Create("SetUIPanel");
        panel = &root.gameObject().AddComponent<SetUIPanel>();
        auto& speeds = ui::RectTransform::Create("uIToggleRoot", &root);
        auto& group = speeds.gameObject().AddComponent<ui::ToggleGroup>();
        // The order fixes the index that Selected() returns: 0 slow, 1 medium, 2 fast, 3 custom.
        for (const char* name : {"Slow", "Medium", "Fast", "Custom"}) {
            auto& toggle = ui::RectTransform::Create(name, &speeds).gameObject().AddComponent<ui::Toggle>();
            toggle.SetGroup(&group);
            toggles.push_back(&toggle);
        }
        // Added after the four toggles are already children of the same object, so they are there
        // for it to find.
        auto& toggleRoot = speeds.gameObject().AddComponent<UIToggleRoot>();
        toggleRoot.toggleType = UIToggleRoot::ToggleType::Radio;
        panel->uIToggleRoot = toggleRoot;
        auto& slider = ui::RectTransform::Create("slider", &root).gameObject().AddComponent<ui::Slider>();
        // The speeds used in the tests lie between 3 and 18. A value outside the range would be
        // clamped by the slider and no longer match the stored one.
        slider.minValue = 3;
        slider.maxValue = 18;
        panel->slider = slider;
        panel->sliderText = ui::RectTransform::Create("sliderText", &root).gameObject().AddComponent<ui::Text>();
        panel->aaDebugButton =
            ui::RectTransform::Create("aaDebugButton", &root).gameObject().AddComponent<ui::Button>();
        // The debug flash is read from this image's colour.
        panel->aaDebugButton->gameObject().AddComponent<ui::Image>();
        // Each switch has two objects, index 0 for "On" and index 1 for "Off", and the panel shows
        // one of them.
        for (auto* list : {&panel->goVoiceList, &panel->goShockList, &panel->goPostList}) {
            *list = {&engine::GameObject::Create("On", &root.transform()),
                     &engine::GameObject::Create("Off", &root.transform())};
        }
        // The pop-up starts closed, so Open() is a real opening.
        root.gameObject().SetActive(false);
    }

    void Open() {
        panel->Show();
        Frame();
    }
    int Selected() const { return panel->uIToggleRoot->GetSelectIndex(); }
    std::string Shown() const { return panel->sliderText->text(); }
    // The player drags the slider to `value`.
    void Drag(float value) { panel->slider->SetValue(value); }

    SetUIPanel* panel = nullptr;
    std::vector<ui::Toggle*> toggles;
};

}  // namespace

TEST_F(SettingsPanel, OpensOnTheStoredSpeedAsAPresetOrTheCustomToggle) {
    struct Case {
        float stored;
        int toggle;
        const char* text;
    };
    // The presets are 6, 9 and 12; other speeds select the custom toggle, index 3. For 7.125 the
    // text has two decimals and reads 7.12, while the slider keeps the full 7.125.
    for (const Case& c : {Case{9, 1, "9.00"}, Case{6, 0, "6.00"}, Case{12, 2, "12.00"}, Case{10.5f, 3, "10.50"},
                          Case{7.125f, 3, "7.12"}}) {
        SCOPED_TRACE(c.stored);
        Store().SlideSpeedData.Set(c.stored);
        Open();
        EXPECT_EQ(Selected(), c.toggle);
        EXPECT_EQ(Shown(), c.text);
        EXPECT_FLOAT_EQ(panel->slider->value(), c.stored);
        // Closes the pop-up so that the next case opens it anew. Closing saves the shown speed,
        // which is why each case stores its own value first.
        panel->Hide();
    }
}

TEST_F(SettingsPanel, APresetMovesTheSliderAndADragSwitchesToCustom) {
    Open();
    // Choosing a preset moves the slider to 12, and that move reports a change just as a drag
    // does. If it were taken for a drag, the selection would jump on to custom.
    toggles[2]->SetIsOn(true);  // the player picks "fast"
    EXPECT_FLOAT_EQ(panel->slider->value(), 12);
    EXPECT_EQ(Shown(), "12.00");
    EXPECT_EQ(Selected(), 2) << "moving the slider for a preset is not a custom speed";

    // The text rounds this to 13.33, and closing saves the text. Saving the slider's value would
    // store 13.3333.
    Drag(13.3333f);
    EXPECT_EQ(Selected(), 3);
    EXPECT_EQ(Shown(), "13.33");
    panel->Hide();
    EXPECT_FLOAT_EQ(Store().SlideSpeedData.Get(), 13.33f) << "the shown number is saved, not the slider's";
}

TEST_F(SettingsPanel, TheFirstDragAfterReopeningCounts) {
    // The slider is already where the stored speed puts it, so opening moves nothing.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        Open();
        // The first round drags to 8.5 and saves it, so the second opens with the slider already
        // there and no change is reported. A panel that waited to ignore one change on opening
        // would then ignore this drag to 9.5.
        Drag(8.5f + static_cast<float>(opening));
        EXPECT_EQ(Shown(), opening == 0 ? "8.50" : "9.50");
        EXPECT_EQ(Selected(), 3);
        panel->Hide();
    }
    // Picking the preset the slider already stands at swallows nothing either.
    Store().SlideSpeedData.Set(9);
    Open();
    // The two presets take the slider from 9 to 6 and back to 9. The drag right after them must
    // still reach the shown text.
    toggles[0]->SetIsOn(true);
    toggles[1]->SetIsOn(true);
    Drag(10);
    EXPECT_EQ(Shown(), "10.00");
}

TEST_F(SettingsPanel, AnUnreadableSpeedTextFallsBackToTheSlider) {
    Open();
    Drag(11.25f);
    // Closing reads the speed back from this text. "fast" is no number, so the slider's 11.25 has
    // to be saved instead.
    panel->sliderText->SetText("fast");
    panel->Hide();
    EXPECT_FLOAT_EQ(Store().SlideSpeedData.Get(), 11.25f);
}

TEST_F(SettingsPanel, TheTwentiethTapFlipsTheAssetDebugFlagAndReopeningStartsTheCountAgain) {
    Open();
    // One tap short of the twenty. If the count lived on through closing, the single tap after
    // reopening would be the twentieth and flip the flag.
    for (int i = 0; i < 19; ++i) panel->OnAADebugClick();
    EXPECT_EQ(engine::Settings::GetInt("Addressables_Debug_Flag", 0), 0);
    panel->Hide();
    Open();
    panel->OnAADebugClick();
    EXPECT_EQ(engine::Settings::GetInt("Addressables_Debug_Flag", 0), 0) << "the count restarts on opening";
    // With the one tap already made since reopening, these make twenty.
    for (int i = 0; i < 19; ++i) panel->OnAADebugClick();
    EXPECT_EQ(engine::Settings::GetInt("Addressables_Debug_Flag", 0), 1);
    // The target flashes green, then fades out of sight.
    for (int i = 0; i < 25; ++i) Frame();
    const ui::Image& image = *panel->aaDebugButton->gameObject().GetComponent<ui::Image>();
    EXPECT_GT(image.color.g, 0.9f);
    EXPECT_LT(image.color.r, 0.3f);
    for (int i = 0; i < 45; ++i) Frame();
    EXPECT_FLOAT_EQ(image.color.a, 0);
    // Twenty more taps without reopening flip the flag back to 0, so the count also starts again
    // after a flip.
    for (int i = 0; i < 20; ++i) panel->OnAADebugClick();
    EXPECT_EQ(engine::Settings::GetInt("Addressables_Debug_Flag", 0), 0);
}

TEST_F(SettingsPanel, SwitchesAreStoredAndShownWithoutARunController) {
    Open();
    panel->ShockButtonClick();
    panel->PostButtonClick();
    // Both settings show their objects the same way, 0 for the first and 1 for the second. After
    // one click shock stands at 1 and shows "Off", while post stands at 0 and shows "On".
    EXPECT_EQ(Store().SetShock.Get(), 1);
    EXPECT_EQ(Store().SetPost.Get(), 0);
    EXPECT_FALSE(panel->goShockList[0]->activeSelf());
    EXPECT_TRUE(panel->goShockList[1]->activeSelf());
    EXPECT_TRUE(panel->goPostList[0]->activeSelf());
    // No run controller exists in this test, so the switches must cope without one and log no
    // error.
    EXPECT_TRUE(errors.empty());
}

TEST_F(SettingsPanel, ALanguageChangeRewritesTheHomeScreensLevelLabel) {
    std::string error;
    // One row of the language table, id 239, with the level label in two languages. {0} is where
    // the level number goes.
    const Json texts = {{"239", {{"id", 239}, {"English", "Lv.{0}"}, {"German", "Stufe {0}"}}}};
    ASSERT_TRUE(DataCfg::ApplyTable("language_table", texts.dump(), &error)) << error;
    Store().PlayLevelNumber.Set(7);
    // The home panel is made switched off, so its label has to be rewritten even while the screen
    // is not showing.
    InternalUIRootUIPanel& root = MakeRoot([](InternalUIRootUIPanel& r) {
        r.internalUIPrefab[1] =
            Bare<InternalStartPlayUIPanel>("InternalStartPlayUIPanel", false, [](InternalStartPlayUIPanel& home) {
                home.lvText = ui::RectTransform::Create("lvText").gameObject().AddComponent<ui::Text>();
            });
    });
    Frame();
    InternalStartPlayUIPanel* home = root.GetInternalStartUIPanel();
    ASSERT_NE(home, nullptr);
    // Fills the label in the first language, so the change to German below has something to
    // replace.
    home->LevelText();
    EXPECT_EQ(home->lvText->text(), "Lv.7");
    Open();
    // Nobody calls LevelText again: the language change itself must reach the home screen through
    // the root.
    panel->LanguageTypeDataUpdate(static_cast<int>(LanguageType::German));
    EXPECT_EQ(home->lvText->text(), "Stufe 7");
    // The language is stored as its enum number, which is 8 for German. Renumbering the enum would
    // change what saved settings mean.
    EXPECT_EQ(Store().LanguageTypeData.Get(), 8);
}

/*
 * Builds the settings panel: a card with three switches, the language list, the steering speed
 * controls and the audio sync button. SettingsPanel creates the root and the card, and the helpers
 * add one kind of control each and pass its references to SetUIPanel. No click or change handlers
 * are attached here; the template only supplies objects, starting looks and ranges. The finished
 * panel is returned switched off.
 */
#include "content/screens/SettingsPanel.h"

#include "content/screens/NamedAfterLabel.h"
#include "content/screens/RunPanelsDialog.h"
#include "content/screens/ScreenPieces.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/ui/framework/TableText.h"
#include "game/ui/framework/UIToggleRoot.h"
#include "game/ui/screens/SetUIPanel.h"

namespace content::screens {

namespace ui = engine::ui;
using engine::Vec2;
namespace palette = kit::palette;

namespace {

// Text ids.
constexpr int kSettings = 223;
constexpr int kSound = 266;
constexpr int kVibration = 267;
constexpr int kEffects = 268;
constexpr int kSteering = 269;
constexpr int kSlow = 270;
constexpr int kMedium = 271;
constexpr int kFast = 272;
constexpr int kCustom = 273;
constexpr int kLanguage = 274;
constexpr int kAudioSync = 275;
constexpr int kOn = 276;
constexpr int kOff = 277;
// The languages' own names, one after the other from English.
constexpr int kFirstLanguageName = 420;
// The names take ids 420 to 432 without a gap. A new language needs the next id and a higher
// count, and the list grows with it.
constexpr int kLanguageCount = 13;
constexpr float kLanguageRow = 74;
// The steering speeds the slider spans, in the role's sideways units.
constexpr float kSlowest = 3;
constexpr float kFastest = 18;

// Centres of the two columns. A 420-wide caption spans -400 to 20 and a 260-wide switch 100 to
// 360, both inside the card's half width of 460.
constexpr float kCaptionX = -190;
constexpr float kControlX = 230;

// A switch row: its caption, and the button with its on and off faces.
void SwitchRow(ui::RectTransform& card, float y, int caption, const char* name, engine::Ref<ui::Button>& button,
               std::vector<engine::Ref<engine::GameObject>>& faces) {
    TableLabel(card, caption, "", {420, 80}, 50, palette::Ink).At(kCaptionX, y);
    auto on = kit::Button(card, name, "On", kit::Mint, {260, 110});
    on.At(kControlX, y);
    LocaliseButton(on.get(), kOn);
    // The button and the faces are handed back through the reference parameters, straight into the
    // panel's fields.
    button = on.get();
    // Dereferenced without a check, so the kit's button must keep a child named "Face".
    auto& onFace = *on.rect().transform().Find("Face");
    // The off face is a second look of the same control.
    auto off = kit::Chip(on.rect(), "Off", kit::Violet, {260, 110});
    Localise(off.get(), kOff);
    // The order is fixed: entry 0 is the on face, entry 1 the off face.
    faces = {&onFace.gameObject(), &off.gameObject()};
}

// The language list: each language under its own name, in the order of the language values. The
// list opens over the middle of the card wherever the control sits.
ui::Dropdown& LanguageChoice(ui::RectTransform& card, Vec2 at) {
    const Vec2 size{300, 110};
    auto& rect = Spot(card, "languageDropdown", size, at);
    auto& back = Picture(rect, kit::Art::Get().Sprite("kit/tab_track"));
    back.type = ui::Image::Type::Sliced;
    // Picture turns touches off, and the control needs them to be opened.
    back.raycastTarget = true;
    auto& dropdown = rect.gameObject().AddComponent<ui::Dropdown>();
    dropdown.targetGraphic = &back;
    dropdown.captionText = kit::Label(rect, "", size - Vec2(40, 20), 44, palette::White).get();
    for (int i = 0; i < kLanguageCount; ++i) {
        // An option's index is its language value, so the loop order must not change. The names
        // are read once, while the panel is being built, and "English" stands in for each one that
        // the table lacks.
        dropdown.options.push_back({TableText::Get(kFirstLanguageName + i, "English"), nullptr});
    }
    // Thirteen rows of 74 plus 20 make 982 units; the 20 pays for the 10-unit inset above and
    // below the content.
    const float height = kLanguageRow * kLanguageCount + 20;
    auto& list = Spot(rect, "List", {420, height});
    // Anchored to the middle of the control's bottom edge. For a control at (230, 60) that is
    // (230, 5) on the card, and the offset of (-230, -60) below brings the list's centre to (0,
    // -55).
    list.SetAnchors({0.5f, 0}, {0.5f, 0});
    list.SetPivot({0.5f, 0.5f});
    // The list's centre sits 55 units under the card's centre.
    list.SetAnchoredPosition({-at.x, -at.y});
    auto& listBack = Picture(list, kit::Art::Get().Sprite("kit/card"));
    listBack.type = ui::Image::Type::Sliced;
    listBack.raycastTarget = true;
    auto& content = Area(list, "Content");
    content.SetOffsetMin({0, 10});
    content.SetOffsetMax({0, -10});
    // The list starts closed. It is switched off only after its content has been built.
    list.gameObject().SetActive(false);
    dropdown.list = list;
    dropdown.listContent = content;
    // The function makes one row each time the template is used, so anything added to a row
    // belongs in here.
    dropdown.itemTemplate = engine::Template("Language", [](engine::Transform* p) -> engine::GameObject& {
        auto& row = PanelRoot(p, "Language");
        row.SetSizeDelta({0, kLanguageRow});
        auto& touch = row.gameObject().AddComponent<ui::Image>();
        // Fully clear, so the row has a graphic for its toggle without hiding the list's card
        // behind it.
        touch.color = {0, 0, 0, 0};
        auto& toggle = row.gameObject().AddComponent<ui::Toggle>();
        toggle.targetGraphic = &touch;
        (void)kit::Label(row, "", {380, kLanguageRow - 10}, 40, palette::Ink);
        row.gameObject().AddComponent<NamedAfterLabel>();
        return row.gameObject();
    });
    return dropdown;
}

// The steering speed: four presets as tabs, the slider and the number it stands at.
void SpeedControls(ui::RectTransform& card, SetUIPanel& panel, float y) {
    TableLabel(card, kSteering, "Steering", {420, 80}, 50, palette::Ink).At(kCaptionX, y);
    // The starting text matches the 9 that the slider is set to below; change them together.
    auto number = kit::Label(card, "9.00", {260, 80}, 54, palette::Violet);
    number.At(kControlX, y);
    panel.sliderText = number.get();

    auto tabs =
        kit::Tabs(card, "uIToggleRoot",
                  {{"Slow", "Slow"}, {"Medium", "Medium"}, {"Fast", "Fast"}, {"Custom", "Custom"}}, 1, {820, 96});
    tabs.At(0, y - 110);
    // Same order as the tabs above, since captions are matched to toggles by position.
    const int captions[] = {kSlow, kMedium, kFast, kCustom};
    int i = 0;
    // Passing true includes toggles that are switched off. The counter moves on even when a toggle
    // has no label, so a missing one does not shift the captions after it.
    for (ui::Toggle* toggle : tabs.gameObject().GetComponentsInChildren<ui::Toggle>(true)) {
        if (auto* label = toggle->gameObject().GetComponentInChildren<ui::Text>(true); label && i < 4) {
            Localise(*label, captions[i]);
        }
        ++i;
    }
    auto& root = tabs.gameObject().AddComponent<UIToggleRoot>();
    root.toggleType = UIToggleRoot::ToggleType::Radio;
    panel.uIToggleRoot = root;

    auto& track = Spot(card, "slider", {720, 44}, {0, y - 230});
    auto& back = Picture(track, kit::Art::Get().Sprite("kit/bar_track"));
    back.type = ui::Image::Type::Sliced;
    // Touches are switched back on so that the track itself can be pressed, not just looked at.
    back.raycastTarget = true;
    auto& fillArea = Area(track, "FillArea");
    fillArea.SetOffsetMin({6, 6});
    fillArea.SetOffsetMax({-6, -6});
    // The fill is created before the handle, so the knob draws over it.
    auto& fill = Area(fillArea, "Fill");
    auto& fillImage = Picture(fill, kit::Art::Get().Sprite("kit/bar_fill", kit::Cyan));
    fillImage.type = ui::Image::Type::Sliced;
    // The handle rides inside the track's ends so that it never hangs off the card.
    auto& handleArea = Area(track, "HandleArea");
    handleArea.SetOffsetMin({36, 0});
    handleArea.SetOffsetMax({-36, 0});
    auto& handle = Area(handleArea, "Handle");
    // The area is as tall as the 44-unit track, so a delta of 32 makes the knob 76 units high.
    handle.SetSizeDelta({76, 32});
    auto& knob = Picture(handle, kit::Art::Get().Sprite("kit/tab_on", kit::Pink));
    knob.type = ui::Image::Type::Sliced;
    auto& slider = track.gameObject().AddComponent<ui::Slider>();
    slider.targetGraphic = &back;
    slider.fillRect = fill;
    slider.handleRect = handle;
    // The range goes in before the value, so that 9 already lies inside it. It stands at (9 - 3) /
    // (18 - 3) = 0.4 of the way along, and setting it without notice runs no change handlers
    // during the build.
    slider.minValue = kSlowest;
    slider.maxValue = kFastest;
    slider.SetValueWithoutNotify(9);
    panel.slider = slider;
}

// A control with nothing to see, for the hidden tap counters; its picture flashes when told to.
engine::Ref<ui::Button> HiddenTarget(ui::RectTransform& card, const char* name, Vec2 anchor) {
    // The pivot equals the anchor, which tucks the 150-unit square into that corner of the card:
    // {0, 1} is the top left, {0, 0} the bottom left.
    auto& rect = Spot(card, name, {150, 150});
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    auto& image = rect.gameObject().AddComponent<ui::Image>();
    image.sprite = kit::Art::Get().Sprite("kit/dot");
    // Alpha 0 hides the dot until its colour is changed.
    image.color = {0, 0, 0, 0};
    auto& button = rect.gameObject().AddComponent<ui::Button>();
    button.targetGraphic = &image;
    return button;
}

}  // namespace

engine::GameObject& SettingsPanel(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "SetUIPanel");
    auto& panel = root.gameObject().AddComponent<SetUIPanel>();
    auto& card = Dialog(root, {920, 1400});
    TableTitle(card, kSettings, "Settings", {700, 130}, 92).At(0, 600);
    // Rows step down by 130 from y = 450 to -70. With switches 110 high that leaves 20 units
    // between neighbours.
    SwitchRow(card, 450, kSound, "voiceButton", panel.voiceButton, panel.goVoiceList);
    SwitchRow(card, 320, kVibration, "shockButton", panel.shockButton, panel.goShockList);
    SwitchRow(card, 190, kEffects, "postButton", panel.postButton, panel.goPostList);
    TableLabel(card, kLanguage, "Language", {420, 80}, 50, palette::Ink).At(kCaptionX, 60);
    panel.languageDropdown = LanguageChoice(card, {kControlX, 60});
    // Takes more height than one row: caption and number at -70, tabs at -180 and the slider at
    // -300, which is why the next button sits as low as -470.
    SpeedControls(card, panel, -70);
    auto sync = kit::Button(card, "musicButton", "Audio sync", kit::Cyan, {560, 140});
    sync.At(0, -470);
    LocaliseButton(sync.get(), kAudioSync);
    panel.musicButton = sync.get();
    panel.aaDebugButton = HiddenTarget(card, "aaDebugButton", {0, 1});
    panel.debugbutton = HiddenTarget(card, "debugbutton", {0, 0});
    auto close = kit::RoundButton(card, "hideButton", "kit/close", 100);
    close.Anchor(1, 1).At(20, 20);
    panel.hideButton = close.get();
    // Unlike the pause and settlement templates, whose roots stay on, this one has to be switched
    // on by whoever shows it.
    root.gameObject().SetActive(false);
    return root.gameObject();
}

}  // namespace content::screens

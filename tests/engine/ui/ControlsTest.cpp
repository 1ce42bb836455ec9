/*
 * Drives a toggle group, a slider, an input field and a dropdown with pushed input events, then
 * checks their values, their callbacks and the graphics bound to them. A test builds its objects
 * under the fixture's canvas, wires the references by hand and calls Step before the first input,
 * so that the components have started. Listeners write into locals of the test body, which shows
 * both what was reported and in which order.
 */
#include "UiFixture.h"
#include "engine/core/Template.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;
using namespace engine::ui;
using engine::ui::testing::UiTest;

namespace {

// The whole string goes in as one text event and is handled within one frame, so filters and
// length limits have to work through it character by character.
void Type(const std::string& text) {
    Input::Push(TextEvent{text});
    Runtime::Get().Frame(1.0 / 60);
}

// Press and release are queued together and consumed in the same frame, so the field has to react
// to the key event, not to a key still held when the frame ends.
void Hit(engine::Key key) {
    Input::Push(KeyEvent{key, true});
    Input::Push(KeyEvent{key, false});
    Runtime::Get().Frame(1.0 / 60);
}

}  // namespace

TEST_F(UiTest, TogglesInAGroupKeepOneOn) {
    RectTransform& tabs = RectTransform::Create("Tabs", canvasRect);
    auto& group = tabs.gameObject().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<int> changes;
    for (int i = 0; i < 3; ++i) {
        // The tabs are 100 wide and 150 apart, which leaves a gap of 50, so a tap on one centre
        // cannot touch a neighbour.
        RectTransform& r = Panel("Tab", {100, 100}, {150.0f * i, 0}, &tabs);
        RectTransform& mark = Panel("Mark", {50, 50}, {}, &r);
        auto& t = r.gameObject().AddComponent<Toggle>();
        t.graphic = mark.gameObject().GetComponent<Image>();
        t.SetGroup(&group);
        // One int holds both index and state: on gives i, off gives -1 - i. Toggle 0 going off is
        // thus -1, which cannot be mistaken for toggle 0 going on, and toggle 2 going off is -3.
        t.onValueChanged.AddListener(t, [&changes, i](bool on) { changes.push_back(on ? i : -1 - i); });
        toggles.push_back(&t);
    }
    Step();
    // Without switching off, the group turns its first toggle on when it starts.
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[0]->graphic->enabled());
    EXPECT_FALSE(toggles[1]->graphic->enabled());

    // Drops whatever was reported during start-up, so that the next check sees the tap alone.
    changes.clear();
    Tap(Centre(RectTransform::Of(toggles[2]->gameObject())));
    // The order is part of the check: the old toggle reports off (-1 - 0 = -1) before the new one
    // reports on (2).
    EXPECT_EQ(changes, (std::vector<int>{-1, 2}));
    EXPECT_EQ(group.GetFirstActiveToggle(), toggles[2]);
    // The one that is on stays on, and says nothing.
    changes.clear();
    Tap(Centre(RectTransform::Of(toggles[2]->gameObject())));
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_TRUE(changes.empty());

    group.allowSwitchOff = true;
    Tap(Centre(RectTransform::Of(toggles[2]->gameObject())));
    EXPECT_FALSE(group.AnyTogglesOn());
    // The silent setter adds nothing to the list, so the -3 from the tap before it remains the
    // single entry.
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes, (std::vector<int>{-3}));
}

TEST_F(UiTest, SliderFollowsThePointerAlongItsBar) {
    RectTransform& bar = Panel("Bar", {400, 40});
    // The slider places fill and handle by moving their anchors inside these stretched areas, so
    // anchor values read as fractions of the bar.
    RectTransform& fillArea = RectTransform::Create("FillArea", &bar);
    fillArea.Stretch();
    RectTransform& fill = Panel("Fill", {0, 0}, {}, &fillArea);
    fill.Stretch();
    RectTransform& handleArea = RectTransform::Create("HandleArea", &bar);
    handleArea.Stretch();
    RectTransform& handle = Panel("Handle", {20, 0}, {}, &handleArea);
    auto& slider = bar.gameObject().AddComponent<Slider>();
    slider.fillRect = fill;
    slider.handleRect = handle;
    slider.maxValue = 10;
    // Starts outside the slider's range of 0 to 10, so a callback that never came cannot pass for
    // a reported value.
    float reported = -1;
    slider.onValueChanged.AddListener(slider, [&](float v) { reported = v; });
    Step();

    // The minimum corner plus half of the bar's height of 40 is the middle of the left edge; an x
    // offset from here is the distance along the bar.
    const Vec2 left = RectTransformUtility::ScreenRect(bar).min() + Vec2(0, 20);
    // 300 of 400 units is 0.75 of the bar, and 0.75 of the range up to 10 is 7.5.
    Press(left + Vec2(300, 0));
    EXPECT_NEAR(slider.value(), 7.5f, 1e-4f);
    EXPECT_NEAR(reported, 7.5f, 1e-4f);
    EXPECT_EQ(fill.anchorMax().x, 0.75f);
    EXPECT_EQ(handle.anchorMin().x, 0.75f);
    MoveTo(left + Vec2(100, 0));
    // The drag goes on after the pointer has left the bar, and a position before its start is held
    // at the minimum.
    MoveTo(left + Vec2(-50, 0));
    Release(left + Vec2(-50, 0));
    EXPECT_EQ(slider.value(), 0.0f);

    slider.wholeNumbers = true;
    slider.SetValue(3.4f);
    EXPECT_EQ(slider.value(), 3.0f);
    slider.direction = Slider::Direction::RightToLeft;
    slider.SetValue(2);
    // Running right to left, the fill grows from the right edge: 2 of 10 is 0.2, so its left
    // anchor stands at 1 - 0.2 = 0.8.
    EXPECT_NEAR(fill.anchorMin().x, 0.8f, 1e-6f);
}

TEST_F(UiTest, InputFieldTakesTypedTextWhileFocused) {
    RectTransform& box = Panel("Name", {400, 80});
    RectTransform& label = RectTransform::Create("Text", &box);
    label.Stretch();
    auto& text = label.gameObject().AddComponent<Text>();
    RectTransform& hint = RectTransform::Create("Placeholder", &box);
    auto& placeholder = hint.gameObject().AddComponent<Text>();
    auto& field = box.gameObject().AddComponent<InputField>();
    field.textComponent = text;
    field.placeholder = placeholder;
    field.characterLimit = 6;
    std::vector<std::string> ended;
    field.onEndEdit.AddListener(field, [&](const std::string& s) { ended.push_back(s); });
    Step();

    // Nothing has the focus yet, so the text is dropped instead of being kept for later.
    Type("ignored");
    EXPECT_EQ(field.text(), "");
    Tap(Centre(box));
    EXPECT_TRUE(field.isFocused());
    Type("Zoë\x01 the cat");  // a control character never gets in; the limit counts characters
    // Without the control character the input is "Zoë the cat", and its first six characters are
    // "Zoë th". That is seven bytes in UTF-8, because ë takes two, so a limit in bytes would cut
    // one letter earlier.
    EXPECT_EQ(field.text(), "Zoë th");
    EXPECT_EQ(text.text(), "Zoë th");
    EXPECT_FALSE(placeholder.enabled());
    Hit(Key::Backspace);
    // After the first Backspace the text is "Zoë t" with the caret at its end; Left moves the
    // caret between the space and the t.
    Hit(Key::Left);
    Hit(Key::Backspace);
    EXPECT_EQ(field.text(), "Zoët");  // the space before the caret went
    Hit(Key::Escape);                 // puts back what it held before the edit
    EXPECT_EQ(field.text(), "");
    EXPECT_FALSE(field.isFocused());
    EXPECT_TRUE(placeholder.enabled());

    field.contentType = InputField::ContentType::IntegerNumber;
    Tap(Centre(box));
    // The leading minus and the digits get in, the letter and the point do not. The five
    // characters that remain are still under the limit of 6.
    Type("-12a3.4");
    EXPECT_EQ(field.text(), "-1234");
    Tap(Centre(box) + Vec2(0, 400));  // a press elsewhere ends the edit
    EXPECT_FALSE(field.isFocused());
    // Both edits reported their end once: the cancelled one with the restored empty text, the
    // second with what was typed.
    EXPECT_EQ(ended, (std::vector<std::string>{"", "-1234"}));
}

TEST_F(UiTest, DropdownListsItsOptionsAboveEverything) {
    RectTransform& box = Panel("Language", {300, 60});
    RectTransform& caption = RectTransform::Create("Caption", &box);
    caption.Stretch();
    auto& captionText = caption.gameObject().AddComponent<Text>();
    // The list is 200 high and centred 150 below the box, so it spans -250 to -50 and stays clear
    // of the box, which ends at -30.
    RectTransform& list = Panel("List", {300, 200}, {0, -150}, &box);
    RectTransform& content = RectTransform::Create("Content", &list);
    content.Stretch();
    // Inactive at first, so no part of the list shows or takes touches before the box is tapped.
    list.gameObject().SetActive(false);

    auto& dropdown = box.gameObject().AddComponent<Dropdown>();
    dropdown.captionText = captionText;
    dropdown.list = list;
    dropdown.listContent = content;
    // The dropdown runs this for its rows, handing in the parent they belong under, and finds the
    // Text in the row to write the option into. The spelled-out return type matters: without it
    // the lambda would return a GameObject by value instead of a reference to the one just made.
    dropdown.itemTemplate = Template("Item", [](Transform* parent) -> GameObject& {
        RectTransform& row = RectTransform::Create("Item", &RectTransform::Of(parent->gameObject()));
        row.SetSizeDelta({300, 50});
        row.gameObject().AddComponent<Image>();
        row.gameObject().AddComponent<Toggle>();
        RectTransform& label = RectTransform::Create("Label", &row);
        label.Stretch();
        label.gameObject().AddComponent<Text>();
        return row.gameObject();
    });
    dropdown.options = {{"English", nullptr}, {"Русский", nullptr}, {"日本語", nullptr}};
    int chosen = -1;
    dropdown.onValueChanged.AddListener(dropdown, [&](int v) { chosen = v; });
    Step();
    // No choice has been made, so the caption shows option 0.
    EXPECT_EQ(captionText.text(), "English");

    Tap(Centre(box));
    ASSERT_TRUE(dropdown.isExpanded());
    // An ASSERT rather than an EXPECT, because the next line takes child 2 and must not run
    // without it.
    ASSERT_EQ(content.transform().childCount(), 3);
    RectTransform& third = RectTransform::Of(content.transform().GetChild(2)->gameObject());
    EXPECT_EQ(third.gameObject().GetComponentInChildren<Text>()->text(), "日本語");
    // The list is on top of the box it hangs from, and of everything else.
    EXPECT_TRUE(EventSystem::Get().Reaches(third.gameObject(), Centre(third)));
    Tap(Centre(third));
    EXPECT_FALSE(dropdown.isExpanded());
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(captionText.text(), "日本語");
    // The rows are counted after one more step. `third` refers to one of them and must not be used
    // from here on.
    Step();
    EXPECT_EQ(content.transform().childCount(), 0);

    // A press beside the open list closes it and changes nothing.
    Tap(Centre(box));
    // Box and list reach 150 to either side of the centre, so a point 400 to the right is outside
    // both.
    Tap(Centre(box) + Vec2(400, 400));
    EXPECT_FALSE(dropdown.isExpanded());
    EXPECT_EQ(dropdown.value(), 2);
}

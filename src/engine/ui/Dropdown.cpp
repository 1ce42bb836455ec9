/*
 * Keeps a chosen index in step with a caption and builds the pop-up list afresh at each opening. A
 * click runs Show, which puts up a cover and one row per option; a row's toggle leads to Choose,
 * which closes the list and sets the value, while the cover's button only closes it. expanded_
 * guards both ends: Show does nothing while it is set, and Hide nothing while it is clear.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

namespace {
// The list and its cover draw above every ordinary canvas.
constexpr int kListOrder = 30000;
}  // namespace

// The index is clamped, so with three options 7 becomes 2, and with no options it is 0. Setting
// the value it already has redraws the caption, as the option's text may have changed, but raises
// no event even with notify.
void Dropdown::Set(int v, bool notify) {
    const int clamped = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    if (clamped == value_) {
        RefreshShownValue();
        return;
    }
    value_ = clamped;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    const Option* shown =
        value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[static_cast<size_t>(value_)] : nullptr;
    if (Text* t = captionText.Get()) t->SetText(shown ? shown->text : std::string());
    if (Image* i = captionImage.Get()) {
        i->sprite = shown ? shown->image : nullptr;
        i->SetEnabled(i->sprite != nullptr);
    }
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (expanded_) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Show() {
    RectTransform* panel = list.Get();
    RectTransform* content = listContent.Get();
    if (expanded_ || !panel || !content || !itemTemplate || !IsInteractable()) return;
    Canvas* own = gameObject().GetComponentInParent<Canvas>();
    if (!own) return;
    Canvas& root = own->drawRoot();
    expanded_ = true;

    // The cover: the whole canvas, invisible, closing the list when pressed.
    RectTransform& cover = RectTransform::Create("Blocker", &root.rectTransform());
    cover.Stretch();
    auto& coverCanvas = cover.gameObject().AddComponent<Canvas>();
    coverCanvas.overrideSorting = true;
    // One below the list, 29999 against 30000, so rows take presses before the cover does.
    coverCanvas.sortingOrder = kListOrder - 1;
    cover.gameObject().AddComponent<Image>().color = Color{0, 0, 0, 0};
    cover.gameObject().AddComponent<Button>().onClick.AddListener(*this, [this] { Hide(); });
    blocker_ = &cover.gameObject();

    auto* panelCanvas = panel->gameObject().GetComponent<Canvas>();
    if (!panelCanvas) panelCanvas = &panel->gameObject().AddComponent<Canvas>();
    panelCanvas->overrideSorting = true;
    panelCanvas->sortingOrder = kListOrder;
    panel->gameObject().SetActive(true);

    float y = 0;
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject& row = itemTemplate.Instantiate(&content->transform());
        rows_.emplace_back(&row);
        RectTransform& rt = RectTransform::Of(row);
        const float height = rt.sizeDelta().y;
        rt.SetAnchors(Vec2(0, 1), Vec2(1, 1));
        rt.SetPivot(Vec2(0.5f, 1));
        rt.SetSizeDelta(Vec2(0, height));
        // Rows hang from the top edge: at height 40 they sit at 0, -40 and -80, and the content
        // ends up 120 tall.
        rt.SetAnchoredPosition(Vec2(0, -y));
        y += height;
        if (Text* label = row.GetComponentInChildren<Text>()) label->SetText(options[i].text);
        if (Toggle* toggle = row.GetComponentInChildren<Toggle>()) {
            // Set before the listener is added and without notifying, so marking the current row
            // does not choose it.
            toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
            const int index = static_cast<int>(i);
            // The bool is ignored: switching the current row off also counts as choosing it, which
            // just closes the list.
            toggle->onValueChanged.AddListener(*this, [this, index](bool) { Choose(index); });
        }
    }
    content->SetAnchors(Vec2(0, 1), Vec2(1, 1));
    content->SetPivot(Vec2(0.5f, 1));
    content->SetSizeDelta(Vec2(content->sizeDelta().x, y));
}

void Dropdown::Choose(int index) {
    // Closing first lets listeners of onValueChanged find the list already shut.
    Hide();
    SetValue(index);
}

void Dropdown::ClearShown() {
    for (Ref<GameObject>& row : rows_) {
        if (row) Destroy(row.Get());
    }
    rows_.clear();
    if (blocker_) Destroy(blocker_.Get());
    blocker_ = nullptr;
}

void Dropdown::Hide() {
    if (!expanded_) return;
    expanded_ = false;
    ClearShown();
    if (RectTransform* panel = list.Get()) panel->gameObject().SetActive(false);
}

void Dropdown::OnDisable() {
    // The cover hangs under the root canvas, not under this object, so it would stay and catch
    // presses if disabling did not close the list.
    Hide();
    Selectable::OnDisable();
}

}  // namespace engine::ui
